#pragma once

#include <string_view>

namespace GameCore {

/// The class name of a scene event type as debug lines show it ("SceneEventInt").
///
/// The game's scene event classes are aliases of `Engine::SceneEvent<Args...>`, so the alias name is not
/// part of the type: every alias names itself once, right after its declaration, with
/// `GAMECORE_SCENE_EVENT_NAME(Ns::SceneEventX)` at global scope. Listing an unnamed scene event does not
/// compile, so no line ever shows a wrong class name.
template <class Event>
struct SceneEventName {
    static_assert(sizeof(Event) == 0, "name this scene event with GAMECORE_SCENE_EVENT_NAME(Alias)");
};

namespace detail {
/// The last component of a qualified C++ name ("QuestEngine::SceneEventITask" -> "SceneEventITask").
constexpr std::string_view UnqualifiedName(std::string_view name) {
    const size_t colon = name.rfind(':');
    return colon == std::string_view::npos ? name : name.substr(colon + 1);
}
} // namespace detail

} // namespace GameCore

/// Names a scene event alias for debug lines; use at global scope with the qualified alias.
#define GAMECORE_SCENE_EVENT_NAME(Alias)                                                                     \
    template <>                                                                                              \
    struct GameCore::SceneEventName<Alias> {                                                                 \
        static constexpr std::string_view value = GameCore::detail::UnqualifiedName(#Alias);                 \
    }
