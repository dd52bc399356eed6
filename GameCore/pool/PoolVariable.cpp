/*
 * Forwards push and pop calls to whichever pool the variable references at that moment, so callers
 * hold the variable and not the pool. The pool is looked up on each call and may be absent. A push
 * without one is dropped silently, while a pop logs an error and returns null.
 */
#include "GameCore/pool/PoolVariable.h"

namespace GameCore {

void PoolVariable::SetValue(PoolVariable* other) {
    if (!other) {
        Engine::Log::Error("PoolVariable.SetValue: no variable to copy from; the value stays as it is.",
                           this);
        return;
    }
    // `value()` yields a `Pool*`, so this resolves to the inherited overload and does not call
    // itself again.
    SetValue(other->value());
}

void PoolVariable::Push(SpawnedObject* spawnedObject) {
    if (Pool* pool = value()) pool->Despawn(spawnedObject);
}

SpawnedObject* PoolVariable::Pop(const std::string& key, Engine::Transform* parent) {
    Pool* pool = value();
    if (!pool) {
        Engine::Log::Error(ToString() + ".Pop(\"" + key +
                               "\"): no pool is referenced, so nothing is popped. Is the pool's "
                               "PoolVariableSetter enabled?",
                           this);
        return nullptr;
    }
    return pool->Pop(key, parent);
}

void PoolVariable::Describe(Engine::TypeBuilder<PoolVariable>& t) {
    DescribeCommon(t);
    ENGINE_FIELD(t, onValueChanged);
    // Both overloads share one name; the explicit template argument selects which one is meant by
    // its parameter type.
    t.Operation<Pool*>("SetValue", &PoolVariable::SetValue);
    t.Operation<PoolVariable*>("SetValue", &PoolVariable::SetValue);
    t.Operation<SpawnedObject*>("Push", &PoolVariable::Push);
}

} // namespace GameCore
