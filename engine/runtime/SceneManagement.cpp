/*
 * Replaces the active scene, either at once or through queued operations that ProcessSceneLoads
 * moves forward one stage per call. Both ways build the new scene first and only then call
 * ActivateScene, so a failed build leaves the current scene running. ActivateScene unloads the old
 * scene, installs the new one, activates its roots, then runs the load hooks and last the systems.
 * Hooks and systems can call back into the runtime during these walks, so the loops go by index or
 * over a copy.
 */
#include "engine/core/internal/Lifecycle.h"
#include "engine/log/Log.h"
#include "engine/runtime/Content.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/SceneLoadOperation.h"

#include <algorithm>

namespace Engine {

namespace {
void LogSceneErrors(const std::vector<ContentError>& errors) {
    for (const ContentError& e : errors)
        Log::Error(e.ToString());
}

// An index outside the list gives an empty name, which both callers report as an error. With 3
// scenes, 0 to 2 are valid; -1 and 3 are not.
std::string SceneNameAt(const ProjectSettings& project, int buildIndex) {
    if (buildIndex < 0 || buildIndex >= static_cast<int>(project.scenes.size())) return {};
    return project.scenes[static_cast<size_t>(buildIndex)];
}
} // namespace

bool Runtime::LoadScene(std::string_view name) {
    Lifecycle::BusyScope busy;
    std::vector<ContentError> errors;
    std::unique_ptr<Scene> scene = content_->BuildScene(name, errors);
    if (!scene) {
        LogSceneErrors(errors);
        Log::Error("Scene '" + std::string(name) + "' could not be loaded; the current scene stays.");
        return false;
    }
    ActivateScene(std::move(scene));
    return true;
}

bool Runtime::LoadScene(int buildIndex) {
    const std::string name = SceneNameAt(project(), buildIndex);
    if (name.empty()) {
        Log::Error("Scene with build index " + std::to_string(buildIndex) +
                   " is not in the build list of project.json.");
        return false;
    }
    return LoadScene(name);
}

std::shared_ptr<SceneLoadOperation> Runtime::LoadSceneAsync(std::string_view name) {
    auto operation = std::make_shared<SceneLoadOperation>(std::string(name));
    // Nothing is built here. The queue shares ownership, so the load goes on even if the caller
    // drops the handle.
    sceneLoads_.push_back(operation);
    return operation;
}

std::shared_ptr<SceneLoadOperation> Runtime::LoadSceneAsync(int buildIndex) {
    const std::string name = SceneNameAt(project(), buildIndex);
    if (name.empty()) {
        Log::Error("Scene with build index " + std::to_string(buildIndex) +
                   " is not in the build list of project.json.");
        // This operation never enters the queue: it is returned already done, with `succeeded`
        // false, and `completed` is not raised for it.
        auto failed = std::make_shared<SceneLoadOperation>("");
        failed->done_ = true;
        failed->progress_ = 1;
        return failed;
    }
    return LoadSceneAsync(name);
}

void Runtime::ProcessSceneLoads() {
    // A request is built at the end of the frame after it was made, and activated at the end of the
    // first frame in which activation is allowed.
    std::vector<std::shared_ptr<SceneLoadOperation>> loads = sceneLoads_;
    // The walk is over a copy because finished loads are erased from sceneLoads_ and callbacks may
    // request more. The copy also keeps each operation alive through its `completed` call; new
    // requests wait for the next call.
    for (auto& op : loads) {
        if (!op->requested_) {
            op->requested_ = true;
            op->progress_ = 0.1f;
            continue;
        }
        if (!op->built_ && !op->done_) {
            std::vector<ContentError> errors;
            op->built_ = content_->BuildScene(op->sceneName_, errors);
            if (!op->built_) {
                LogSceneErrors(errors);
                Log::Error("Scene '" + op->sceneName_ + "' could not be loaded; the current scene stays.");
                op->done_ = true;
                op->progress_ = 1;
                std::erase(sceneLoads_, op);
                op->completed.Invoke(*op);
                continue;
            }
            op->progress_ = 0.9f;
        }
        // A scene built just above falls through to here, so progress goes 0, 0.1, then 1 in two
        // calls when activation is allowed. Otherwise built_ is kept and later calls skip the
        // build.
        if (op->built_ && op->allowActivation_) {
            ActivateScene(std::move(op->built_));
            op->done_ = true;
            op->succeeded_ = true;
            op->progress_ = 1;
            std::erase(sceneLoads_, op);
            op->completed.Invoke(*op);
        }
    }
}

void Runtime::UnloadActiveScene() {
    if (!scene_) return;
    Lifecycle::BusyScope busy;
    for (size_t i = 0; i < systems_.size(); ++i)
        systems_[i].second->SceneUnloading(*scene_);
    // The whole scene leaves live first (OnDisable), then every entity is destroyed (OnDestroy).
    scene_->live_ = false;
    // Hooks may add roots as the walks go, so the list is read afresh at every step.
    for (size_t i = 0; i < scene_->roots_.size(); ++i) {
        Lifecycle::PrefetchAhead(i, scene_->roots_);
        Lifecycle::RefreshActivation(*scene_->roots_[i]);
    }
    for (size_t i = 0; i < scene_->roots_.size(); ++i) {
        Lifecycle::PrefetchAhead(i, scene_->roots_);
        Lifecycle::DestroyEntity(*scene_->roots_[i]);
    }
    CollectGarbage();
    // Ownership moves to graveyard_, so the memory of the entities outlasts this call and clear()
    // drops only emptied slots.
    for (auto& root : scene_->roots_)
        graveyard_.push_back(std::move(root));
    scene_->roots_.clear();
}

void Runtime::ActivateScene(std::unique_ptr<Scene> scene) {
    Lifecycle::BusyScope busy;
    // Must come before scene_ is moved away, since the unload works on scene_.
    UnloadActiveScene();
    // The old scene's entities are retired but their memory lives until the end of the frame.
    retiredScenes_.push_back(std::move(scene_));
    scene_ = std::move(scene);
    content_->EnablePendingAssets();
    scene_->live_ = true;
    for (size_t i = 0; i < scene_->roots_.size(); ++i) {
        Lifecycle::PrefetchAhead(i, scene_->roots_);
        Lifecycle::RefreshActivation(*scene_->roots_[i]);
    }
    for (SceneLoadHook hook : SceneLoadHooks())
        hook(*this, *scene_);
    for (size_t i = 0; i < systems_.size(); ++i)
        systems_[i].second->SceneLoaded(*scene_);
}

std::vector<Runtime::SceneLoadHook>& Runtime::SceneLoadHooks() {
    // Made on first use, so hooks can be registered during static initialisation in whatever order
    // the files run.
    static std::vector<SceneLoadHook> hooks;
    return hooks;
}

void Runtime::AddSceneLoadHook(SceneLoadHook hook) {
    std::vector<SceneLoadHook>& hooks = SceneLoadHooks();
    // A hook added twice still runs once per load, at its first position.
    if (std::find(hooks.begin(), hooks.end(), hook) == hooks.end()) hooks.push_back(hook);
}

} // namespace Engine
