/*
 * Hands the one shared type registry to each area's registration function in turn. The areas run
 * in a fixed sequence, because a type that names a base in its Describe relies on that base being
 * registered earlier.
 */
#include "GameCore/GameCoreTypes.h"

#include "GameCore/actions/RegisterActions.h"
#include "GameCore/binders/RegisterBinders.h"
#include "GameCore/components/RegisterComponents.h"
#include "GameCore/conditions/RegisterConditions.h"
#include "GameCore/events/RegisterEvents.h"
#include "GameCore/localization/RegisterLocalization.h"
#include "GameCore/pool/RegisterPool.h"
#include "GameCore/references/RegisterReferences.h"
#include "GameCore/selectors/RegisterSelectors.h"
#include "GameCore/tools/RegisterTools.h"
#include "GameCore/tweens/RegisterTweens.h"
#include "GameCore/variables/RegisterVariables.h"
#include "engine/reflect/TypeRegistry.h"

namespace GameCore {

void RegisterGameCoreTypes() {
    Engine::TypeRegistry& registry = Engine::TypeRegistry::Instance();
    // Place a new area's call after the areas whose types its own types derive from; within an
    // area, its own function keeps the order.
    RegisterVariables(registry);
    RegisterEvents(registry);
    RegisterReferences(registry);
    RegisterSelectors(registry);
    RegisterLocalization(registry);
    RegisterTools(registry);
    RegisterConditions(registry);
    RegisterPool(registry);
    RegisterActions(registry);
    RegisterTweens(registry);
    RegisterBinders(registry);
    RegisterComponents(registry);
}

} // namespace GameCore
