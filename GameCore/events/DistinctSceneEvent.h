#pragma once

#include "GameCore/tools/DebugStringExtensions.h"
#include "engine/events/SceneEvent.h"
#include "engine/reflect/FieldTraits.h"

#include <optional>
#include <string>

namespace GameCore {

/// A scene event class of the same shape as another one but a type of its own, so that each of the two
/// names can name itself for debug lines (`GAMECORE_SCENE_EVENT_NAME`). `Tag` only tells them apart.
template <class Tag, class... Args>
class DistinctSceneEvent : public Engine::SceneEvent<Args...> {};

namespace DebugStringExtensions {

/// The wiring of a distinct scene event, under its own class name (see the SceneEvent overload).
template <class Tag, class... Args>
[[nodiscard]] std::string Log(const DistinctSceneEvent<Tag, Args...>& sceneEvent,
                              const std::optional<std::string>& argument = std::nullopt) {
    return detail::SceneEventListing(SceneEventName<DistinctSceneEvent<Tag, Args...>>::value,
                                     detail::WiredTargets(sceneEvent), argument);
}

/// The per-target lines of a distinct scene event, under its own class name (see the SceneEvent overload).
template <class Tag, class... Args>
const DistinctSceneEvent<Tag, Args...>& LogRet(const DistinctSceneEvent<Tag, Args...>& sceneEvent, bool debug,
                                               const std::optional<std::string>& argument = std::nullopt) {
    if (debug)
        detail::LogSceneEventTargets(SceneEventName<DistinctSceneEvent<Tag, Args...>>::value,
                                     detail::WiredTargets(sceneEvent), argument);
    return sceneEvent;
}

} // namespace DebugStringExtensions

} // namespace GameCore

/// Content reads, clones and dumps a distinct scene event as the scene event it extends.
template <class Tag, class... Args>
struct Engine::FieldTraits<GameCore::DistinctSceneEvent<Tag, Args...>>
    : Engine::FieldTraits<Engine::SceneEvent<Args...>> {};
