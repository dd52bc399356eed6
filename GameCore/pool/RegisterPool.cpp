/*
 * Makes the pool, its settings and the transform components known to the type registry, each under
 * a fixed string name. It is one function that runs straight through and keeps no state of its
 * own; the registry passed in receives everything.
 */
#include "GameCore/pool/RegisterPool.h"

#include "GameCore/pool/AutoPushTimer.h"
#include "GameCore/pool/Interractor.h"
#include "GameCore/pool/Pool.h"
#include "GameCore/pool/PoolComponentHelper.h"
#include "GameCore/pool/PoolVariable.h"
#include "GameCore/pool/PoolVariableSetter.h"
#include "GameCore/pool/RectTransformObject.h"
#include "GameCore/pool/Rotator.h"
#include "GameCore/pool/TransformGroup.h"
#include "engine/reflect/TypeRegistry.h"

namespace GameCore {

// Only the enumeration is checked for an earlier registration, and names already present for it
// are left untouched. The type registrations that follow run unconditionally on each call.
void RegisterPool(Engine::TypeRegistry& registry) {
    // The rotator's space names the host's enumeration; register its names unless the host did.
    if (!registry.FindEnum(typeid(Engine::Space)))
        registry.RegisterEnum<Engine::Space>(
            "Engine.Space", {{"World", Engine::Space::World}, {"Self", Engine::Space::Self}});
    // The string is independent of the C++ identifier, so renaming a class does not change its
    // registered name. `TransformObject` comes ahead of the types here that name it as their base,
    // such as `RectTransformObject` and `Rotator`.
    registry.Register<TransformObject>("GameCore.TransformObject");
    registry.Register<RectTransformObject>("GameCore.RectTransformObject");
    registry.Register<TransformGroup>("GameCore.TransformGroup");
    registry.Register<Rotator>("GameCore.Rotator");
    registry.Register<Interractor>("GameCore.Interractor");
    registry.Register<SpawnedObject>("GameCore.SpawnedObject");
    // The entry record is listed before `PoolSettingsData`, whose `Settings` list is made of such
    // records.
    registry.Register<PoolSetteings>("GameCore.PoolSetteings");
    registry.Register<PoolSettingsData>("GameCore.PoolSettingsData");
    registry.Register<PoolData>("GameCore.PoolData");
    registry.Register<Pool>("GameCore.Pool");
    registry.Register<PoolVariable>("GameCore.PoolVariable");
    registry.Register<PoolVariableSetter>("GameCore.PoolVariableSetter");
    registry.Register<AutoPushTimer>("GameCore.AutoPushTimer");
    registry.Register<PoolComponentHelper>("GameCore.PoolComponentHelper");
}

} // namespace GameCore
