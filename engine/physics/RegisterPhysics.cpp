/*
 * Enters the physics enums and component types into the type registry under their "Engine." names.
 * The component types bring their own Describe functions, which list their fields, while the enums
 * have their names and values spelled out here.
 */
#include "engine/physics/RegisterPhysics.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/Terrain.h"
#include "engine/reflect/TypeRegistry.h"

namespace Engine {

void RegisterPhysics(TypeRegistry& registry) {
    // Each name is paired with its enumerator rather than its position, which matters because the
    // values have a gap: Acceleration is 5, not 3.
    registry.RegisterEnum<ForceMode>("Engine.ForceMode", {{"Force", ForceMode::Force},
                                                          {"Impulse", ForceMode::Impulse},
                                                          {"VelocityChange", ForceMode::VelocityChange},
                                                          {"Acceleration", ForceMode::Acceleration}});
    registry.RegisterEnum<QueryTriggerInteraction>("Engine.QueryTriggerInteraction",
                                                   {{"UseGlobal", QueryTriggerInteraction::UseGlobal},
                                                    {"Ignore", QueryTriggerInteraction::Ignore},
                                                    {"Collide", QueryTriggerInteraction::Collide}});
    // Collider is abstract but is registered too, since the four collider kinds below name it as
    // their base in Describe.
    registry.Register<Collider>("Engine.Collider");
    registry.Register<SphereCollider>("Engine.SphereCollider");
    registry.Register<BoxCollider>("Engine.BoxCollider");
    registry.Register<CapsuleCollider>("Engine.CapsuleCollider");
    registry.Register<TerrainCollider>("Engine.TerrainCollider");
    registry.Register<Rigidbody>("Engine.Rigidbody");
    registry.Register<Terrain>("Engine.Terrain");
}

} // namespace Engine
