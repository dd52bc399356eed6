/*
 * Builds the coloured text of debug lines about scene events and collections. The colour functions
 * look up the settings on each call and pass the chosen colour to ToColor. The scene event
 * functions receive targets already gathered by the header's templates: one returns a single
 * listing, the other logs a line per target. The collection helpers supply the heading, the
 * element type name and the log write for the templated Log.
 */
#include "GameCore/tools/DebugStringExtensions.h"

#include "GameCore/tools/DebugLogSettings.h"
#include "engine/core/Component.h"
#include "engine/core/Entity.h"

#include <string>
#include <unordered_map>

namespace GameCore::DebugStringExtensions {

namespace {

using StringExtensions::ToColor;

// The settings asset is optional: without it the colours are the fields' defaults, and nothing is logged
// (a log line from inside a log-line builder would interleave with the caller's own lines).
const DebugLogSettings* Settings() {
    // While the asset is absent nothing is cached, so with a current runtime every coloured piece
    // of text tries the load again.
    return DebugLogSettings::TryInstance();
}

constexpr std::string_view SceneEventPrefix = "SceneEvent";

// A component goes by the name of its entity, as in the editor's listing.
std::string TargetName(const Engine::Object* target) {
    if (!target) return "null";
    // The cast tells components from other objects at run time; anything else, such as an asset,
    // goes by its own name.
    if (const auto* component = dynamic_cast<const Engine::Component*>(target))
        return component->entity().name();
    return target->name();
}
std::string TargetClass(const Engine::Object* target) {
    return target ? std::string(target->shortTypeName()) : "null";
}

} // namespace

std::string mb(std::string_view text) {
    const DebugLogSettings* settings = Settings();
    return ToColor(text, settings ? settings->ComponentColor : DebugLogSettings::DefaultComponentColor);
}
std::string so(std::string_view text) {
    const DebugLogSettings* settings = Settings();
    return ToColor(text, settings ? settings->AssetColor : DebugLogSettings::DefaultAssetColor);
}
std::string a(std::string_view text) {
    const DebugLogSettings* settings = Settings();
    return ToColor(text, settings ? settings->ActionColor : DebugLogSettings::DefaultActionColor);
}
std::string err(std::string_view text) {
    const DebugLogSettings* settings = Settings();
    return ToColor(text, settings ? settings->ErrorColor : DebugLogSettings::DefaultErrorColor);
}
std::string warn(std::string_view text) {
    const DebugLogSettings* settings = Settings();
    return ToColor(text, settings ? settings->WarningColor : DebugLogSettings::DefaultWarningColor);
}

namespace detail {

std::string SceneEventListing(std::string_view className, const std::vector<WiredTarget>& targets,
                              const std::optional<std::string>& argument) {
    // Without an argument the colon is followed directly by the line break; without targets this
    // first line is the whole result.
    std::string text =
        a(className) + ":" + (argument ? StringExtensions::red(*argument) : std::string()) + "\n";
    for (const WiredTarget& wired : targets)
        text += StringExtensions::black(TargetName(wired.target)) + ": " + mb(TargetClass(wired.target)) +
                "." + a(wired.method) + " \n";
    return text;
}

void LogSceneEventTargets(std::string_view className, const std::vector<WiredTarget>& targets,
                          const std::optional<std::string>& argument) {
    std::string_view payload = className;
    // "SceneEventInt" leaves "Int", so the head reads "SceneEventInt<Int>"; a name lacking the
    // prefix is repeated whole between the brackets.
    if (payload.starts_with(SceneEventPrefix)) payload.remove_prefix(SceneEventPrefix.size());
    // The head and the argument text are the same for every target, so they are built once before
    // the loop.
    const std::string head = a(std::string(className) + "<" + std::string(payload) + ">") + " : ";
    const std::string argumentText = argument ? StringExtensions::red(*argument) : std::string();
    for (const WiredTarget& wired : targets)
        Engine::Log::Info(head + mb(TargetName(wired.target)) + "." +
                              StringExtensions::black(TargetClass(wired.target)) + "." + a(wired.method) +
                              "(" + argumentText + ")",
                          wired.target);
}

// The count arrives as text because a null collection passes "Null" in place of a number.
std::string CollectionHeader(std::string_view count, std::string_view elementType) {
    return std::string(count) + " items " + std::string(elementType) + "\n------\n";
}

std::string ShortTypeName(std::type_index type) {
    // The framework's names for the built-in element types.
    static const std::unordered_map<std::type_index, std::string> builtIn{
        {typeid(bool), "Boolean"},  {typeid(int), "Int32"},          {typeid(float), "Single"},
        {typeid(double), "Double"}, {typeid(std::string), "String"}, {typeid(long long), "Int64"}};
    // The built-in names take precedence over the registry, so int shows as "Int32" whatever is
    // registered for it.
    if (auto found = builtIn.find(type); found != builtIn.end()) return found->second;
    std::string name = Engine::TypeRegistry::Instance().NameOf(type);
    const size_t dot = name.rfind('.');
    // Keeps what follows the last dot, so "A.B.C" becomes "C".
    return dot == std::string::npos ? name : name.substr(dot + 1);
}

void WriteCollection(const std::string& text) {
    Engine::Log::Info(text);
}

} // namespace detail

} // namespace GameCore::DebugStringExtensions
