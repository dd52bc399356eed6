/*
 * Turns a pop request by key into a call on the pool variable and drops the returned instance. The
 * parent is read at each pop, and a missing variable is logged with the key.
 */
#include "GameCore/pool/PoolComponentHelper.h"

#include "GameCore/pool/PoolVariable.h"
#include "engine/log/Log.h"

namespace GameCore {

void PoolComponentHelper::Pop(std::string key) {
    if (key.empty()) return;
    PoolVariable* variable = pool.get();
    if (!variable) {
        Engine::Log::Error(ToString() + ".Pop(\"" + key + "\"): no pool variable is set. Set 'pool'.", this);
        return;
    }
    (void)variable->Pop(key, parent.value());
}

void PoolComponentHelper::Describe(Engine::TypeBuilder<PoolComponentHelper>& t) {
    t.Base<TransformObject>();
    ENGINE_FIELD(t, pool);
    ENGINE_FIELD(t, parent);
    t.Operation<std::string>("Pop", &PoolComponentHelper::Pop);
}

} // namespace GameCore
