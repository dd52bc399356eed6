#pragma once

namespace Engine {
class Entity;
}

namespace QuestEngine {

/// Collects the targets that enter and leave an attacker's reach or sight.
class ITargetCollector {
public:
    virtual ~ITargetCollector() = default;
    virtual void AddTarget(Engine::Entity* target) = 0;
    virtual void RemoveTarget(Engine::Entity* target) = 0;
};

} // namespace QuestEngine
