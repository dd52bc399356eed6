/*
 * Gives each action type the string name it is registered under. The names are literals, so
 * renaming a class leaves its registered name as it was. EnumActionSelector has no entry because
 * it is a template; only concrete selectors derived from it can be registered.
 */
#include "GameCore/actions/RegisterActions.h"

#include "GameCore/actions/AddForceInRandomDirection.h"
#include "GameCore/actions/AddForceToObjectDirection.h"
#include "GameCore/actions/AddForeceByVector.h"
#include "GameCore/actions/EntityActivator.h"
#include "GameCore/actions/ListAction.h"
#include "GameCore/actions/PlayAudodestructSoundAction.h"
#include "GameCore/actions/RepaeatAction.h"
#include "GameCore/actions/RepeatWhileAction.h"
#include "GameCore/actions/SpawnAction.h"
#include "GameCore/actions/TestAction.h"
#include "GameCore/actions/TypeAction.h"
#include "engine/reflect/TypeRegistry.h"

namespace GameCore {

void RegisterActions(Engine::TypeRegistry& registry) {
    // Must stay first: the types from here down to PlayAudodestructSoundAction derive from it,
    // directly or through AddForceAction.
    registry.Register<GameAction>("GameCore.GameAction");
    // Has to precede the three push actions that name it as their base.
    registry.Register<AddForceAction>("GameCore.AddForceAction");
    registry.Register<AddForceInRandomDirection>("GameCore.AddForceInRandomDirection");
    registry.Register<AddForceToObjectDirection>("GameCore.AddForceToObjectDirection");
    registry.Register<AddForeceByVector>("GameCore.AddForeceByVector");
    registry.Register<EntityActivator>("GameCore.EntityActivator");
    registry.Register<ListAction>("GameCore.ListAction");
    registry.Register<RepaeatAction>("GameCore.RepaeatAction");
    registry.Register<RepeatWhileAction>("GameCore.RepeatWhileAction");
    registry.Register<SpawnAction>("GameCore.SpawnAction");
    registry.Register<PlayAudodestructSoundAction>("GameCore.PlayAudodestructSoundAction");
    // TypeAction is a plain struct without a base and TestAction is a component, so neither
    // depends on the GameAction entries above.
    registry.Register<TypeAction>("GameCore.TypeAction");
    registry.Register<TestAction>("GameCore.TestAction");
}

} // namespace GameCore
