#pragma once

#include "GameCore/events/SceneEventVoid.h"
#include "GameCore/references/FloatReference.h"
#include "engine/core/Component.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"

namespace QuestEngine {

/// A cooldown on the button of its entity: while cooling the button is not interactable and `fill`
/// empties from 1 to 0 over `cdTime` seconds. Idle or cooling; starting while cooling does nothing.
class CD_Button : public Engine::Component {
public:
    /// Starts the cooldown unless one is running; a `cdTime` of 0 or less ends it on the next frame.
    void StartCD();

    [[nodiscard]] bool Started() const { return started; }

    Engine::Ref<Engine::Selectable> selectable; ///< found on the entity when created
    Engine::Ref<Engine::Image> fill;
    GameCore::FloatReference cdTime{1.0f}; ///< seconds
    GameCore::SceneEventVoid OnStartCD;
    GameCore::SceneEventVoid OnEndCD;

    static void Describe(Engine::TypeBuilder<CD_Button>& t);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void EndCD();

    bool started = false;
    Engine::Tween tween_;
};

} // namespace QuestEngine
