#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

/// The project file (`project.json` at the content root).
struct ProjectSettings {
    std::string productName = "AnimalWorld";
    std::string applicationIdentifier = "com.animalworld.game";
    std::string version = "1.0";
    std::vector<std::string> scenes;             ///< scene names in build order
    std::vector<std::string> tags;               ///< tags beyond the built-in ones
    std::array<std::string, 32> layers;          ///< layer names by number; empty for unused
    float fixedTimestep = 0.02f;                 ///< seconds
    std::map<std::string, std::string> settings; ///< keys, addresses and switches

    /// The layer number of a name, or none.
    [[nodiscard]] std::optional<int> LayerIndex(std::string_view name) const;
    /// Whether a tag is built in or listed.
    [[nodiscard]] bool HasTag(std::string_view tag) const;
    /// A setting, or `fallback` when absent.
    [[nodiscard]] std::string Setting(std::string_view key, std::string_view fallback = {}) const;
    /// Position of a scene in the build list, or -1.
    [[nodiscard]] int SceneIndex(std::string_view name) const;
};

/// The range of `fixedTimestep`, in seconds.
inline constexpr double kMinFixedTimestep = 0.0001;
inline constexpr double kMaxFixedTimestep = 1.0;

/// The tags every project has.
inline constexpr std::array<const char*, 7> kBuiltInTags = {
    "Untagged", "Respawn", "Finish", "EditorOnly", "MainCamera", "Player", "GameController"};

} // namespace Engine
