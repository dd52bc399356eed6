#pragma once

#include "GameCore/tools/SceneEventName.h"
#include "GameCore/tools/StringExtensions.h"
#include "engine/events/SceneEvent.h"
#include "engine/log/Log.h"
#include "engine/object/Object.h"
#include "engine/reflect/TypeRegistry.h"

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

/// Debug-line builders in the colours of `DebugLogSettings` (its defaults when the asset is absent).
namespace GameCore::DebugStringExtensions {

/// A component name: ToColor with ComponentColor.
[[nodiscard]] std::string mb(std::string_view text);
/// A data asset or event name: ToColor with AssetColor.
[[nodiscard]] std::string so(std::string_view text);
/// An action word or method name: ToColor with ActionColor.
[[nodiscard]] std::string a(std::string_view text);
/// Error text: ToColor with ErrorColor.
[[nodiscard]] std::string err(std::string_view text);
/// Warning text: ToColor with WarningColor.
[[nodiscard]] std::string warn(std::string_view text);

namespace detail {
/// The authored targets of an event as (target or null, method name), in authored order.
struct WiredTarget {
    const Engine::Object* target;
    const std::string& method;
};
template <class... Args>
std::vector<WiredTarget> WiredTargets(const Engine::SceneEvent<Args...>& sceneEvent) {
    std::vector<WiredTarget> targets;
    for (int i = 0; i < sceneEvent.GetPersistentEventCount(); ++i)
        targets.push_back({sceneEvent.GetPersistentTarget(i), sceneEvent.GetPersistentMethodName(i)});
    return targets;
}
std::string SceneEventListing(std::string_view className, const std::vector<WiredTarget>& targets,
                              const std::optional<std::string>& argument);
void LogSceneEventTargets(std::string_view className, const std::vector<WiredTarget>& targets,
                          const std::optional<std::string>& argument);
std::string CollectionHeader(std::string_view count, std::string_view elementType);
std::string ShortTypeName(std::type_index type);
void WriteCollection(const std::string& text);
} // namespace detail

/// The wiring of a scene event: a(class name) + ":" + red(argument, when given) + "\n", then for each
/// authored target black(target name) + ": " + mb(target class) + "." + a(method) + " \n". A destroyed
/// or missing target shows as "null". The caller writes the text.
template <class... Args>
[[nodiscard]] std::string Log(const Engine::SceneEvent<Args...>& sceneEvent,
                              const std::optional<std::string>& argument = std::nullopt) {
    return detail::SceneEventListing(SceneEventName<Engine::SceneEvent<Args...>>::value,
                                     detail::WiredTargets(sceneEvent), argument);
}

/// When `debug` is set, logs per authored target (with the target as context)
/// a(class + "<" + class without "SceneEvent" + ">") + " : " + mb(target name) + "." + black(target class)
/// + "." + a(method) + "(" + red(argument, when given) + ")". Returns the event, to chain an Invoke.
template <class... Args>
const Engine::SceneEvent<Args...>& LogRet(const Engine::SceneEvent<Args...>& sceneEvent, bool debug,
                                          const std::optional<std::string>& argument = std::nullopt) {
    if (debug)
        detail::LogSceneEventTargets(SceneEventName<Engine::SceneEvent<Args...>>::value,
                                     detail::WiredTargets(sceneEvent), argument);
    return sceneEvent;
}

/// The text of a collection: its count (or "Null" without one) + " items " + element type + "\n------\n",
/// then each element's text + "\n". Logged when `showInConsole` is set; returned in any case.
template <class T>
std::string Log(const std::vector<T>* collection, bool showInConsole) {
    std::string text = detail::CollectionHeader(collection ? std::to_string(collection->size()) : "Null",
                                                detail::ShortTypeName(typeid(std::remove_pointer_t<T>)));
    if (collection)
        for (const T& element : *collection)
            text += Engine::Format("{0}", element) + "\n";
    if (showInConsole) detail::WriteCollection(text);
    return text;
}

} // namespace GameCore::DebugStringExtensions
