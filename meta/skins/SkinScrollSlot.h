#pragma once

#include "engine/core/Component.h"
#include "engine/core/Entity.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Label.h"
#include "engine/ui/RichLabel.h"
#include "engine/ui/Toggle.h"
#include "meta/skins/GameEventSkinData.h"
#include "meta/skins/SkinData.h"

namespace QuestEngine {

/// One line of the skin shop: the skin's name, its price while not bought, whether it is worn, a
/// favourite, highlighted.
class SkinScrollSlot : public Engine::Component {
public:
    /// Shows `skin` from now on.
    void Init(SkinData* skin);
    /// Worn switch = `selected`; favourite switch = favourite and not bought; highlight = `highlighted`;
    /// name and price ("<sprite name=coin>" + price, shown only while not bought).
    void UpdateView(bool selected, bool highlighted);
    /// Raises `_onHigthligth` with the slot's skin (wired to the slot's button).
    void HigthLigth();

    [[nodiscard]] SkinData* Data() const { return _data.get(); }

    Engine::Ref<SkinData> _data;
    Engine::Ref<Engine::Label> _name;
    Engine::Ref<Engine::RichLabel> _price;
    Engine::Ref<Engine::Toggle> _enabled;
    Engine::Ref<Engine::Toggle> _favorite;
    Engine::Ref<Engine::Entity> _highlight;
    SceneEventSkinData _onHigthligth;

    static void Describe(Engine::TypeBuilder<SkinScrollSlot>& t);
};

} // namespace QuestEngine
