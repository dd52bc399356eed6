#pragma once

#include "GameCore/references/RuntimeSet.h"
#include "allies/combat/ITargetCollector.h"
#include "engine/core/Component.h"
#include "engine/core/Transform.h"

#include <functional>

namespace QuestEngine {

/// Collects the `T` components of the entities that enter into a shared runtime set, once each, and
/// removes them when they leave. Entities without a `T` are ignored.
template <class T>
class ATargetCollector : public Engine::Component, public ITargetCollector {
public:
    /// The set the targets are collected into.
    [[nodiscard]] virtual GameCore::RuntimeSet<T*>& targets() = 0;

    void AddTarget(Engine::Transform* target) {
        if (target) AddTarget(&target->entity());
    }
    void RemoveTarget(Engine::Transform* target) {
        if (target) RemoveTarget(&target->entity());
    }
    /// Collects the entity's `T` unless one of the entity is collected already.
    void AddTarget(Engine::Entity* target) override {
        if (!target || FindTarget(*target)) return;
        if (T* component = target->GetComponent<T>()) OnAddTarget(component);
    }
    /// Removes the entity's collected `T`, if any.
    void RemoveTarget(Engine::Entity* target) override {
        if (!target) return;
        if (T* member = FindTarget(*target)) OnRemoveTarget(member);
    }
    /// Calls `action` for each collected target (a walk of the set).
    void ForEach(const std::function<void(T*)>& action) { targets().ForEach(action); }

protected:
    virtual void OnAddTarget(T* target) { targets().Add(target); }
    virtual void OnRemoveTarget(T* target) { targets().Remove(target); }

    /// The first collected target that still exists and belongs to `entity`.
    [[nodiscard]] T* FindTarget(const Engine::Entity& entity) {
        for (T* member : targets().ToArray())
            if (member && &member->entity() == &entity) return member;
        return nullptr;
    }

    template <class S>
    static void DescribeCollector(Engine::TypeBuilder<S>& t) {
        t.template Base<Engine::Component>();
        t.template Operation<Engine::Transform*>("AddTarget", &ATargetCollector::AddTarget);
        t.template Operation<Engine::Transform*>("RemoveTarget", &ATargetCollector::RemoveTarget);
        t.template Operation<Engine::Entity*>("AddTarget", &ATargetCollector::AddTarget);
        t.template Operation<Engine::Entity*>("RemoveTarget", &ATargetCollector::RemoveTarget);
    }
};

} // namespace QuestEngine
