/*
 * Indexes the files below a content root by their path without extensions, then turns them into
 * assets, template entities and scenes on request. A load of an asset or template looks through
 * the finished and failed ones before a ContentLoader parses the file, and that can lead to nested
 * loads, which loading_ and loadDepth_ keep track of. Loaded assets wait in pendingEnable_ until
 * the outermost load is over, so their hooks don't run on half-read content. The constructor fills
 * the index and the settings that the loads rely on.
 */
#include "engine/runtime/Content.h"

#include "engine/core/Asset.h"
#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "engine/core/TextAsset.h"
#include "engine/core/internal/Lifecycle.h"
#include "engine/log/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/internal/ContentLoader.h"
#include "engine/runtime/internal/JsonBlockPool.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

namespace fs = std::filesystem;

namespace Engine {

namespace {

// "Resources/Data/Coins.asset.json" -> "Resources/Data/Coins"; the name is the last part.
std::string StripExtensions(const std::string& relative) {
    // The dot is searched for after the last slash, so dots in folder names stay:
    // "Resources/v1.2/Coins.asset.json" gives "Resources/v1.2/Coins".
    const size_t slash = relative.rfind('/');
    const size_t dot = relative.find('.', slash == std::string::npos ? 0 : slash + 1);
    return dot == std::string::npos ? relative : relative.substr(0, dot);
}

std::string NameOf(std::string_view contentPath) {
    const size_t slash = contentPath.rfind('/');
    return std::string(slash == std::string_view::npos ? contentPath : contentPath.substr(slash + 1));
}

bool EndsWith(std::string_view text, std::string_view suffix) {
    return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

void LogErrors(const std::vector<ContentError>& errors) {
    for (const ContentError& e : errors)
        Log::Error(e.ToString());
}

} // namespace

std::optional<int> ProjectSettings::LayerIndex(std::string_view name) const {
    // Unnamed slots are passed over, so an empty name gives no index rather than the first free
    // slot.
    for (size_t i = 0; i < layers.size(); ++i)
        if (!layers[i].empty() && layers[i] == name) return static_cast<int>(i);
    return std::nullopt;
}

bool ProjectSettings::HasTag(std::string_view tag) const {
    for (const char* builtIn : kBuiltInTags)
        if (tag == builtIn) return true;
    return std::find(tags.begin(), tags.end(), tag) != tags.end();
}

std::string ProjectSettings::Setting(std::string_view key, std::string_view fallback) const {
    auto it = settings.find(std::string(key));
    return it == settings.end() ? std::string(fallback) : it->second;
}

// A scene that has a file but is not in the project's list gets -1, and BuildScene hands that to
// the Scene.
int ProjectSettings::SceneIndex(std::string_view name) const {
    for (size_t i = 0; i < scenes.size(); ++i)
        if (scenes[i] == name) return static_cast<int>(i);
    return -1;
}

Content::Content(Runtime& runtime, std::string root)
    : runtime_(runtime), root_(std::move(root)), blocks_(std::make_unique<JsonBlockPool>()) {
    // These names hold unless the project file has a layer list of its own, so they are set before
    // it is read.
    project_.layers[0] = "Default";
    project_.layers[1] = "TransparentFX";
    project_.layers[2] = "Ignore Raycast";
    project_.layers[4] = "Water";
    project_.layers[5] = "UI";
    if (root_.empty()) return;
    // The index comes first because ReadProject checks the listed scene names against it.
    Index();
    ReadProject();
    LogErrors(projectErrors_);
}

Content::~Content() = default;

void Content::Index() {
    std::error_code ec;
    if (!fs::is_directory(root_, ec)) {
        projectErrors_.push_back({root_, "$", "the content folder does not exist"});
        return;
    }
    // Opening and advancing with an error code ends the walk on a failure there instead of
    // throwing.
    for (auto it = fs::recursive_directory_iterator(root_, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        if (!it->is_regular_file()) continue;
        const std::string relative = fs::relative(it->path(), root_).generic_string();
        if (relative == "project.json") continue;
        Kind kind;
        // Suffixes are tested before the folder, so "Resources/Data/Coins.asset.json" is a data
        // asset and not text.
        if (EndsWith(relative, ".asset.json"))
            kind = Kind::Asset;
        else if (EndsWith(relative, ".template.json"))
            kind = Kind::Template;
        else if (EndsWith(relative, ".scene.json"))
            kind = Kind::Scene;
        else if (relative.starts_with("Resources/"))
            kind = Kind::Text;
        else
            continue;
        const std::string path = StripExtensions(relative);
        // emplace keeps the file met first. Coins.asset.json and Coins.template.json in one folder
        // share a path, so the second is reported and stays out of the index.
        auto [existing, added] = files_.emplace(path, File{relative, kind});
        if (!added)
            projectErrors_.push_back(
                {relative, "$",
                 "another file has the same content path '" + path + "': " + existing->second.path});
    }
}

// Members are read one by one: a bad value is reported and left out while the others still take
// effect. Only a file that does not parse, or whose root is not an object, ends the reading early.
void Content::ReadProject() {
    ContentLoader loader(*this, "project.json");
    if (!loader.Parse()) {
        projectErrors_.insert(projectErrors_.end(), loader.errors().begin(), loader.errors().end());
        return;
    }
    const ContentJson& json = loader.json();
    std::vector<ContentError>& errors = projectErrors_;
    auto error = [&](const std::string& path, const std::string& message) {
        errors.push_back({"project.json", path, message});
    };
    if (!json.is_object()) return error("$", "the project file holds one object");
    auto readString = [&](const char* key, std::string& out) {
        if (!json.contains(key)) return;
        if (json[key].is_string())
            out = json[key].get<std::string>();
        else
            error(std::string("$.") + key, "expected a string");
    };
    auto readStrings = [&](const char* key, std::vector<std::string>& out) {
        if (!json.contains(key)) return;
        if (!json[key].is_array()) return error(std::string("$.") + key, "expected a list of strings");
        for (size_t i = 0; i < json[key].size(); ++i) {
            if (json[key][i].is_string())
                out.push_back(json[key][i].get<std::string>());
            else
                error(std::string("$.") + key + "[" + std::to_string(i) + "]", "expected a string");
        }
    };
    for (const auto& [key, value] : json.items()) {
        static const std::set<std::string> known = {
            "productName", "applicationIdentifier", "version", "scenes", "tags",
            "layers",      "fixedTimestep",         "settings"};
        if (!known.contains(CopyText(key)))
            error("$." + CopyText(key), "unknown member '" + CopyText(key) + "' of the project");
    }
    readString("productName", project_.productName);
    readString("applicationIdentifier", project_.applicationIdentifier);
    readString("version", project_.version);
    readStrings("scenes", project_.scenes);
    readStrings("tags", project_.tags);
    std::vector<std::string> layers;
    readStrings("layers", layers);
    if (layers.size() > 32) error("$.layers", "a project has 32 layers at most");
    // A given list replaces all 32 slots: two names fill slots 0 and 1 and blank 2 to 31, built-in
    // names included. Entries past the 32nd are dropped. A missing or empty list leaves the
    // built-in names.
    if (!layers.empty())
        for (size_t i = 0; i < 32; ++i)
            project_.layers[i] = i < layers.size() ? layers[i] : std::string();
    if (json.contains("fixedTimestep")) {
        // Shorter steps make a frame run thousands of them; longer ones are not a simulation step.
        const double step = json["fixedTimestep"].is_number() ? json["fixedTimestep"].get<double>() : 0;
        // A value that is not a number was turned into 0, which is below the range, so it ends in
        // the same error.
        if (step >= kMinFixedTimestep && step <= kMaxFixedTimestep)
            project_.fixedTimestep = static_cast<float>(step);
        else
            error("$.fixedTimestep",
                  "expected a number of seconds from 0.0001 to 1, found " + DumpText(json["fixedTimestep"]));
    }
    if (json.contains("settings")) {
        if (!json["settings"].is_object())
            error("$.settings", "expected an object of settings");
        else
            for (const auto& [key, value] : json["settings"].items()) {
                // Settings are stored as text, so strings are taken as they are and numbers and
                // bools as DumpText writes them.
                if (value.is_string())
                    project_.settings[CopyText(key)] = value.get<std::string>();
                else if (value.is_primitive())
                    project_.settings[CopyText(key)] = DumpText(value);
                else
                    error("$.settings." + CopyText(key), "a setting is a string, a number or a bool");
            }
    }
    for (size_t i = 0; i < project_.scenes.size(); ++i)
        if (ScenePath(project_.scenes[i]).empty())
            error("$.scenes[" + std::to_string(i) + "]",
                  "no scene file named '" + project_.scenes[i] + ".scene.json'");
}

// The folder plays no part in a scene's name. If two scene files share a name, the first in path
// order is taken, since files_ is sorted.
std::string Content::ScenePath(std::string_view name) const {
    for (const auto& [path, file] : files_)
        if (file.kind == Kind::Scene && NameOf(path) == name) return path;
    return {};
}

Asset* Content::LoadAsset(std::string_view path, LoadContext* context) {
    if (auto it = assets_.find(path); it != assets_.end()) return it->second.get();
    // A failed file is not read again. Its stored errors go to the context, so each file that
    // refers to it can report them; without a context the result is just null.
    if (auto failed = failed_.find(path); failed != failed_.end()) {
        if (context) context->Absorb(failed->second);
        return nullptr;
    }
    auto file = files_.find(std::string(path));
    if (file == files_.end() || (file->second.kind != Kind::Asset && file->second.kind != Kind::Text))
        return nullptr;

    // While this entry stands, TemplateCycle can see the file, and a depth above 0 holds back the
    // hooks of assets loaded inside it.
    ++loadDepth_;
    loading_.emplace_back(path);
    ContentLoader loader(*this, file->second.path);
    const std::string key(path);
    if (file->second.kind == Kind::Text) {
        std::ifstream in(root_ + "/" + file->second.path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        auto textAsset = std::make_unique<TextAsset>();
        textAsset->SetTypeName("Engine.TextAsset");
        textAsset->SetText(text.str());
        textAsset->SetName(NameOf(path));
        textAsset->assetPath_ = key;
        assets_.emplace(key, std::move(textAsset));
    } else if (loader.Parse()) {
        // The loader hands the asset over through the callback, so it is in assets_ before this
        // load ends and assets that refer to each other get the same instance.
        loader.LoadAsset(key, NameOf(path),
                         [&](std::unique_ptr<Asset> early) { assets_.emplace(key, std::move(early)); });
    }
    loading_.pop_back();
    --loadDepth_;

    Asset* loaded = nullptr;
    if (loader.HasErrors()) {
        if (auto it = assets_.find(key); it != assets_.end()) assets_.erase(it);
        // Remembering the errors also means they are logged once at most, as later calls stop at
        // the check above.
        failed_.emplace(key, loader.errors());
        if (context)
            context->Absorb(loader.errors());
        else
            LogErrors(loader.errors());
    } else if (auto it = assets_.find(key); it != assets_.end()) {
        loaded = it->second.get();
        // A nested asset gets here before the one that refers to it, so both lists hold
        // dependencies first. In a circle, the asset asked for first comes last.
        loadOrder_.push_back(loaded);
        pendingEnable_.push_back(loaded);
    }
    // With a context the assets stay queued until a later EnablePendingAssets, or until CheckAll
    // drops them.
    if (loadDepth_ == 0 && !context) EnablePendingAssets();
    return loaded;
}

void Content::EnablePendingAssets() {
    std::vector<Asset*> pending;
    // The queue is emptied before any hook runs. A hook may load another asset, which queues it
    // and calls this method again, so the list being walked must not change.
    pending.swap(pendingEnable_);
    // The whole batch is validated before the first Awake, so a waking asset can use another one
    // of the batch in its validated state.
    for (Asset* asset : pending)
        asset->OnValidate();
    for (Asset* asset : pending) {
        asset->Awake();
        asset->enabled_ = true;
        asset->OnEnable();
    }
}

Entity* Content::LoadTemplate(std::string_view path, LoadContext* context) {
    if (auto it = templates_.find(path); it != templates_.end()) return it->second.get();
    // Content that refers to a template still being read gets its unfinished root from here, which
    // lets circles through assets resolve.
    if (auto it = building_.find(path); it != building_.end()) return it->second;
    if (auto failed = failed_.find(path); failed != failed_.end()) {
        if (context) context->Absorb(failed->second);
        return nullptr;
    }
    auto file = files_.find(std::string(path));
    if (file == files_.end() || file->second.kind != Kind::Template) return nullptr;
    ++loadDepth_;
    loading_.emplace_back(path);
    ContentLoader loader(*this, file->second.path);
    std::unique_ptr<Entity> root;
    const std::string key(path);
    if (loader.Parse()) root = loader.LoadTemplate([&](Entity& built) { building_.emplace(key, &built); });
    // The entry is a bare pointer that is good only during the load, so it goes on success and
    // failure alike. From then on templates_ owns a finished root.
    building_.erase(key);
    loading_.pop_back();
    --loadDepth_;
    if (!root) {
        failed_.emplace(std::string(path), loader.errors());
        if (context)
            context->Absorb(loader.errors());
        else
            LogErrors(loader.errors());
        return nullptr;
    }
    Entity* raw = root.get();
    templates_.emplace(std::string(path), std::move(root));
    if (loadDepth_ == 0 && !context) EnablePendingAssets();
    return raw;
}

// Each call builds a new scene; nothing is cached. Errors are returned and not logged, and assets
// loaded on the way stay queued until EnablePendingAssets runs.
std::unique_ptr<Scene> Content::BuildScene(std::string_view name, std::vector<ContentError>& errors) {
    const std::string path = ScenePath(name);
    if (path.empty()) {
        errors.push_back({std::string(name), "$", "no scene named '" + std::string(name) + "'"});
        return nullptr;
    }
    auto scene = std::make_unique<Scene>(std::string(name), project_.SceneIndex(name));
    scene->live_ = false;
    ++loadDepth_;
    loading_.push_back(path);
    ContentLoader loader(*this, files_.at(path).path);
    const bool ok = loader.Parse() && loader.LoadScene(*scene);
    loading_.pop_back();
    --loadDepth_;
    if (!ok) {
        errors = loader.errors();
        Lifecycle::BusyScope busy;
        // Reset by hand so that the partly built scene is destroyed while busy still exists; at
        // the return, busy would go first.
        scene.reset();
        return nullptr;
    }
    return scene;
}

std::string Content::TemplateCycle(std::string_view path) const {
    // Starting at the path itself leaves out the files that led to the circle: with Main, A and B
    // being read, asking for A gives "A -> B -> A".
    const auto start = std::find(loading_.begin(), loading_.end(), path);
    if (start == loading_.end()) return {};
    std::string cycle;
    for (auto it = start; it != loading_.end(); ++it) {
        // Through an asset the circle is fine: the template is handed out early, like an asset.
        if (files_.at(*it).kind != Kind::Template) return {};
        cycle += *it + " -> ";
    }
    return cycle + std::string(path);
}

std::vector<Asset*> Content::LoadAll(std::string_view folder) {
    std::string prefix(folder);
    // The slash makes the prefix end at a folder: "Resources/Data" finds "Resources/Data/Coins"
    // but not "Resources/Database/Coins". An empty folder finds everything.
    if (!prefix.empty() && prefix.back() != '/') prefix += '/';
    std::vector<std::pair<std::string, std::string>> found; // name, path
    for (const auto& [path, file] : files_)
        if ((file.kind == Kind::Asset || file.kind == Kind::Text) && path.starts_with(prefix))
            found.emplace_back(NameOf(path), path);
    // Pairs compare by name and then by path, so equal names in different folders keep a fixed
    // order. Loading follows that order too, and files that fail are left out.
    std::sort(found.begin(), found.end());
    std::vector<Asset*> assets;
    for (const auto& [name, path] : found)
        if (Asset* asset = LoadAsset(path)) assets.push_back(asset);
    return assets;
}

std::vector<ContentError> Content::CheckAll() {
    std::vector<ContentError> errors = projectErrors_;
    // Errors are told apart by their text. A broken file passes the same errors to every file that
    // refers to it, and they should be listed once.
    std::set<std::string> seen;
    for (const ContentError& e : errors)
        seen.insert(e.ToString());
    auto add = [&](const std::vector<ContentError>& more) {
        for (const ContentError& e : more)
            if (seen.insert(e.ToString()).second) errors.push_back(e);
    };
    for (const auto& [path, file] : files_) {
        // Each file gets its own context to collect errors. Passing it also keeps LoadAsset and
        // LoadTemplate from logging and from running hooks.
        ContentLoader context(*this, file.path);
        switch (file.kind) {
        case Kind::Asset:
        case Kind::Text:
            LoadAsset(path, &context);
            break;
        case Kind::Template:
            LoadTemplate(path, &context);
            break;
        case Kind::Scene: {
            std::vector<ContentError> sceneErrors;
            // The scene is dropped at once, as only its errors are wanted.
            BuildScene(NameOf(path), sceneErrors);
            add(sceneErrors);
            break;
        }
        }
        add(context.errors());
    }
    // Checking builds objects but runs no hooks.
    pendingEnable_.clear();
    return errors;
}

void Content::Shutdown() {
    // Reverse load order shuts down an asset before the ones it loaded. Assets that were never
    // enabled get neither hook, and clearing enabled_ first keeps the hooks from running twice.
    for (auto it = loadOrder_.rbegin(); it != loadOrder_.rend(); ++it) {
        Asset& asset = **it;
        if (asset.enabled_) {
            asset.enabled_ = false;
            asset.OnDisable();
            asset.OnDestroy();
        }
    }
    // Objects are freed after the last hook, so OnDisable and OnDestroy can still reach other
    // assets.
    templates_.clear();
    loadOrder_.clear();
    assets_.clear();
}

// "Data/Coins" becomes "Resources/Data/Coins". No context is passed, so errors are logged, and
// outside another load the asset is enabled before it is returned.
Asset* Resources::LoadAsset(std::string_view path) {
    return Runtime::Current().content().LoadAsset("Resources/" + std::string(path));
}

std::vector<Asset*> Resources::LoadAllAssets(std::string_view folder) {
    return Runtime::Current().content().LoadAll("Resources/" + std::string(folder));
}

} // namespace Engine
