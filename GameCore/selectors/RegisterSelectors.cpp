/*
 * Enters the selector types, their entry types and the scene clock into the type registry. The
 * registered names are string literals, so renaming a C++ class leaves its registered name as it
 * was.
 */
#include "GameCore/selectors/RegisterSelectors.h"

#include "GameCore/selectors/ASelectorAsset.h"
#include "GameCore/selectors/SceneTime.h"
#include "GameCore/selectors/Selectors.h"
#include "GameCore/selectors/StringSceneEventSelector.h"
#include "GameCore/selectors/StringStringSelector.h"
#include "GameCore/selectors/Vector2ActionSelector.h"
#include "engine/core/Asset.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/reflect/TypeRegistry.h"

namespace GameCore {

void RegisterSelectors(Engine::TypeRegistry& registry) {
    // ASelectorAsset declares no Describe of its own, so its base type is stated here through a
    // builder; the calls below pass just a name.
    Engine::TypeBuilder<ASelectorAsset>(registry.Register<ASelectorAsset>("GameCore.ASelectorAsset"),
                                        registry)
        .Base<Engine::Asset>();
    registry.Register<StringStringTypeData>("GameCore.StringStringTypeData");
    registry.Register<StringStringSelector>("GameCore.StringStringSelector");
    registry.Register<Vector2SceneEventTypeData>("GameCore.Vector2SceneEventTypeData");
    registry.Register<Vector2ActionSelector>("GameCore.Vector2ActionSelector");
    registry.Register<StringSceneEventTypeData>("GameCore.StringSceneEventTypeData");
    registry.Register<StringSceneEventSelector>("GameCore.StringSceneEventSelector");
    registry.Register<Selectors>("GameCore.Selectors");
    registry.Register<SceneTime>("GameCore.SceneTime");
}

} // namespace GameCore
