#pragma once

#include "engine/core/Scene.h"
#include "engine/events/Delegate.h"

#include <memory>
#include <string>

namespace Engine {

/// A scene loading in the background. It is built in the frame after the request (progress 0.9) and
/// replaces the active scene at the end of the first frame in which `allowSceneActivation` holds;
/// then `isDone` is true, progress is 1, and `completed` is raised.
class SceneLoadOperation {
public:
    explicit SceneLoadOperation(std::string sceneName) : sceneName_(std::move(sceneName)) {}

    [[nodiscard]] const std::string& sceneName() const { return sceneName_; }
    /// 0 to 0.9 while loading, 0.9 while waiting for activation, 1 when done.
    [[nodiscard]] float progress() const { return progress_; }
    [[nodiscard]] bool isDone() const { return done_; }
    /// False when the scene could not be built (the errors are in the log); `isDone` is then true.
    [[nodiscard]] bool succeeded() const { return succeeded_; }
    [[nodiscard]] bool allowSceneActivation() const { return allowActivation_; }
    void SetAllowSceneActivation(bool allow) { allowActivation_ = allow; }

    Delegate<void(SceneLoadOperation&)> completed;

private:
    friend class Runtime;
    std::string sceneName_;
    std::unique_ptr<Scene> built_;
    float progress_ = 0;
    bool requested_ = false;
    bool done_ = false;
    bool succeeded_ = false;
    bool allowActivation_ = true;
};

} // namespace Engine
