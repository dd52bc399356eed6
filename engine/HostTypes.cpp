/*
 * Fills the shared type registry with the host's types by calling each area's registration in
 * turn, core first.
 */
#include "engine/HostTypes.h"

#include "engine/core/RegisterCore.h"
#include "engine/media/RegisterMedia.h"
#include "engine/navigation/RegisterNavigation.h"
#include "engine/packages/RegisterPackages.h"
#include "engine/physics/RegisterPhysics.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/services/RegisterServices.h"
#include "engine/tween/RegisterTween.h"
#include "engine/ui/RegisterUi.h"

namespace Engine {

void RegisterHostTypes() {
    TypeRegistry& registry = TypeRegistry::Instance();
    // A registry that already knows `Object` is taken as filled, so a repeated call leaves before
    // any area registers again.
    if (registry.Find<Object>()) return;
    RegisterCore(registry);
    RegisterTween(registry);
    RegisterMedia(registry);
    RegisterUi(registry);
    RegisterPhysics(registry);
    RegisterNavigation(registry);
    RegisterPackages(registry);
    RegisterServices(registry);
}

} // namespace Engine
