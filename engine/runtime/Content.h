#pragma once

#include "engine/reflect/ContentContext.h"
#include "engine/runtime/ProjectSettings.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Asset;
class Entity;
class JsonBlockPool;
class Runtime;
class Scene;

/// The content of a project: its settings, and the assets, templates and scenes of its files, loaded
/// on first use and kept for the run.
///
/// Files below the content root: `project.json`; `*.asset.json` (one data asset, named by its file
/// name without extensions); `*.template.json` (an entity tree to instantiate); `*.scene.json`; any
/// other file below `Resources/` is a text asset. A content path is the file's path from the root
/// without extensions ("Resources/Data/Player/Coins").
class Content {
public:
    enum class Kind { Asset, Template, Scene, Text };

    struct File {
        std::string path; ///< relative to the root, with extensions
        Kind kind = Kind::Asset;
    };

    /// Indexes the files under `root` (empty: no content) and reads `project.json`; problems are logged.
    Content(Runtime& runtime, std::string root);
    ~Content();

    [[nodiscard]] const ProjectSettings& project() const { return project_; }
    [[nodiscard]] const std::string& root() const { return root_; }
    /// Errors of `project.json` and of the file index.
    [[nodiscard]] const std::vector<ContentError>& projectErrors() const { return projectErrors_; }

    /// The asset at a content path, loading it (and what it refers to) on first use; null when there is
    /// none or its file has errors (they are logged, or reported to `context` when given).
    Asset* LoadAsset(std::string_view path, LoadContext* context = nullptr);
    /// The root entity of a template, loaded on first use; it never becomes active.
    Entity* LoadTemplate(std::string_view path, LoadContext* context = nullptr);
    /// Builds a scene (not yet active); null when it is unknown or has errors, which go to `errors`.
    std::unique_ptr<Scene> BuildScene(std::string_view name, std::vector<ContentError>& errors);
    /// Every asset below a folder (a content path prefix), in name order.
    std::vector<Asset*> LoadAll(std::string_view folder);

    /// Loads every file strictly without running hooks and returns every error, for `animalworld check`.
    std::vector<ContentError> CheckAll();

    [[nodiscard]] const std::map<std::string, File>& files() const { return files_; }
    /// The content path of a scene name, or empty.
    [[nodiscard]] std::string ScenePath(std::string_view name) const;

    /// Disables and destroys every loaded asset and template (runtime shut-down).
    void Shutdown();

    /// Runs OnValidate, Awake and OnEnable on assets loaded since the last call, in load order.
    void EnablePendingAssets();

private:
    friend class ContentLoader;

    void Index();
    void ReadProject();
    /// "A -> B -> A" when the template at `path` is being loaded already and only templates lie between
    /// (it would contain itself), else empty.
    [[nodiscard]] std::string TemplateCycle(std::string_view path) const;

    Runtime& runtime_;
    std::string root_;
    ProjectSettings project_;
    std::vector<ContentError> projectErrors_;
    std::map<std::string, File> files_; // content path -> file
    std::map<std::string, std::unique_ptr<Asset>, std::less<>> assets_;
    std::vector<Asset*> loadOrder_;
    std::vector<Asset*> pendingEnable_;
    std::map<std::string, std::unique_ptr<Entity>, std::less<>> templates_;
    std::map<std::string, Entity*, std::less<>> building_; // templates whose fields are being read
    std::map<std::string, std::vector<ContentError>, std::less<>> failed_;
    int loadDepth_ = 0;
    std::vector<std::string> loading_;      // content paths of the files being read, outermost first
    std::unique_ptr<JsonBlockPool> blocks_; // memory of finished loads, for the next ones
};

/// Loads data assets by resource path, as game code expects: paths are relative to `Resources/`.
namespace Resources {
/// The asset at "Resources/<path>" if it is a `T`, the same instance every time; null otherwise.
Asset* LoadAsset(std::string_view path);
template <class T>
T* Load(std::string_view path) {
    return dynamic_cast<T*>(LoadAsset(path));
}
/// Every `T` below "Resources/<folder>", in name order.
std::vector<Asset*> LoadAllAssets(std::string_view folder);
template <class T>
std::vector<T*> LoadAll(std::string_view folder) {
    std::vector<T*> found;
    for (Asset* asset : LoadAllAssets(folder))
        if (T* t = dynamic_cast<T*>(asset)) found.push_back(t);
    return found;
}
} // namespace Resources

} // namespace Engine
