/*
 * Enters the UI types in the registry under their "Engine." names, in an order that follows their
 * inheritance.
 */
#include "engine/ui/RegisterUi.h"

#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichLabel.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

namespace Engine {

void RegisterUi(TypeRegistry& registry) {
    // Bases before the types deriving from them.
    registry.Register<RectTransform>("Engine.RectTransform");
    // Must stay ahead of RichLabel, which names Graphic as its base when it is described.
    registry.Register<Graphic>("Engine.Graphic");
    registry.Register<Image>("Engine.Image");
    registry.Register<Label>("Engine.Label");
    registry.Register<RichLabel>("Engine.RichLabel");
    registry.Register<CanvasGroup>("Engine.CanvasGroup");
    // Must stay ahead of Toggle and Slider, which both describe Selectable as their base.
    registry.Register<Selectable>("Engine.Selectable");
    registry.Register<Button>("Engine.Button");
    registry.Register<Toggle>("Engine.Toggle");
    registry.Register<Slider>("Engine.Slider");
    // Describes Component as its base, so its place does not depend on the widgets above.
    registry.Register<ScrollRect>("Engine.ScrollRect");
}

} // namespace Engine
