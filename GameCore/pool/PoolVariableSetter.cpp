/*
 * Writes the pool component found on the same entity into a shared variable on enable and clears
 * that variable on disable. Users of the variable therefore reach the pool without a link to this
 * entity.
 */
#include "GameCore/pool/PoolVariableSetter.h"

#include "GameCore/pool/PoolVariable.h"
#include "engine/log/Log.h"

namespace GameCore {

void PoolVariableSetter::OnEnable() {
    PoolVariable* target = variable.get();
    if (!target) {
        Engine::Log::Error(ToString() + ": no variable is set, so the pool is not published. Set 'variable'.",
                           this);
        return;
    }
    target->SetValue(GetComponent<Pool>());
}

void PoolVariableSetter::OnDisable() {
    // The cast picks the `Pool*` overload; a bare `nullptr` would fit the `PoolVariable*` one
    // equally well and not compile.
    if (PoolVariable* target = variable.get()) target->SetValue(static_cast<Pool*>(nullptr));
}

void PoolVariableSetter::Describe(Engine::TypeBuilder<PoolVariableSetter>& t) {
    t.Base<Engine::Component>();
    ENGINE_FIELD(t, variable);
}

} // namespace GameCore
