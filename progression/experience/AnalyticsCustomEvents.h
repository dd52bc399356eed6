#pragma once

#include "GameCore/variables/IntVariable.h"
#include "engine/core/Component.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeBuilder.h"

namespace QuestEngine {

/// Reports level-ups to the analytics service.
class AnalyticsCustomEvents : public Engine::Component {
public:
    /// Sends "On Level Up" with "Player Level" and "Task Count" (missing variables read 0, logged).
    void OnLevelUp();

    Engine::Ref<GameCore::IntVariable> _playerLevel;
    Engine::Ref<GameCore::IntVariable> _taskCount; ///< tasks done, counted by authored wiring

    static void Describe(Engine::TypeBuilder<AnalyticsCustomEvents>& t);
};

} // namespace QuestEngine
