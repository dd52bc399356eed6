#pragma once

#include "engine/core/Entity.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {

/// A loaded scene: its root entities, owned by it, in order.
class Scene {
public:
    Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    [[nodiscard]] const std::string& name() const { return name_; }
    /// Position in the project's build list, or -1.
    [[nodiscard]] int buildIndex() const { return buildIndex_; }
    [[nodiscard]] size_t rootCount() const { return roots_.size(); }
    [[nodiscard]] Entity& rootAt(size_t index) const { return *roots_[index]; }
    [[nodiscard]] std::vector<Entity*> GetRootGameObjects() const;

private:
    friend class Entity;
    friend class Runtime;
    friend class Lifecycle;
    friend class ContentLoader;
    friend class Content;
    friend bool SceneIsLive(const Scene& scene);

    std::string name_;
    int buildIndex_;
    bool live_ = true; // false while it is being built or unloaded: its entities are not active
    std::vector<std::unique_ptr<Entity>> roots_;
};

/// Whether a scene's entities may be active (false while it is being built or unloaded).
inline bool SceneIsLive(const Scene& scene) {
    return scene.live_;
}

} // namespace Engine
