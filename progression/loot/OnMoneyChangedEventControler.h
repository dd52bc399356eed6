#pragma once

#include "GameCore/events/SceneEventInt.h"
#include "GameCore/variables/IntVariable.h"
#include "engine/core/Component.h"
#include "engine/events/Delegate.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeBuilder.h"

namespace QuestEngine {

/// Reports every change of a balance as the difference to the value before (+25 coins, -100 coins),
/// for floating numbers next to the counter.
class OnMoneyChangedEventControler : public Engine::Component {
public:
    Engine::Ref<GameCore::IntVariable> _money;
    GameCore::SceneEventInt _OnChanged;
    int currentValue = 0;

    static void Describe(Engine::TypeBuilder<OnMoneyChangedEventControler>& t);

protected:
    /// Remembers the balance and starts hearing its changes.
    void Start() override;
    void OnDestroy() override;

private:
    void OnMoneyChanged(int value);

    Engine::DelegateToken subscription_{};
    bool subscribed_ = false;
};

} // namespace QuestEngine
