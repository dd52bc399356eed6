#pragma once

#include "engine/core/Component.h"
#include "engine/core/internal/InlineVector.h"
#include "engine/object/Object.h"
#include "engine/object/Ref.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Engine {

class Scene;
class Transform;
template <class T>
class TypeBuilder;

/// A node of the scene: a name, a tag, a layer, an active flag, one transform, an ordered list of
/// components and child entities, all owned by it.
class Entity final : public Object {
public:
    /// A new active entity at the root of the active scene (or of no scene when none is loaded).
    static Entity* Create(std::string name = "GameObject");
    /// A new entity under `parent` (null: root of the active scene).
    static Entity* Create(std::string name, Entity* parent);
    /// A new entity under `parent` (null: root of the active scene) whose transform is a `T`, a
    /// registered transform type: `Entity::CreateWith<RectTransform>("Icon", canvas)` for UI built in
    /// code.
    template <class T>
    static Entity* CreateWith(std::string name, Entity* parent = nullptr) {
        static_assert(std::is_base_of_v<Transform, T>);
        return CreateWithTransform(std::move(name), parent, std::make_unique<T>());
    }

    ~Entity() override;

    // Entities keep slabs of their own (see ComponentHeap), so the walks over a scene stream.
    static void* operator new(std::size_t size);
    static void operator delete(void* block, std::size_t size) noexcept;

    [[nodiscard]] Transform& transform() const { return *transform_; }
    [[nodiscard]] Entity* parent() const { return parent_; }
    [[nodiscard]] Scene* scene() const { return scene_; }

    [[nodiscard]] const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    [[nodiscard]] bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    /// 0..31; names come from the project settings.
    [[nodiscard]] int layer() const { return layer_; }
    void SetLayer(int layer);

    [[nodiscard]] bool activeSelf() const { return activeSelf_; }
    /// Active itself, its parents active, and part of a scene (templates never are).
    [[nodiscard]] bool activeInHierarchy() const { return activeInHierarchy_; }
    /// Activates or deactivates; hooks of the subtree run before this returns.
    void SetActive(bool active);

    // Components, in order. The transform is not in this list but is found by GetComponent<Transform>.

    [[nodiscard]] size_t componentCount() const { return components_.size(); }
    [[nodiscard]] Component& componentAt(size_t index) const { return *components_[index]; }

    /// Adds a new component at the end; on an active entity it gets `Awake` and `OnEnable` at once.
    template <class T>
    T* AddComponent();
    /// Adds a component created elsewhere (by the content loader or a factory), taking ownership.
    Component* AddComponent(std::unique_ptr<Component> component);

    /// The first component that is a `T` (a class or an interface), in component order.
    template <class T>
    [[nodiscard]] T* GetComponent() const;
    template <class T>
    [[nodiscard]] std::vector<T*> GetComponents() const;
    /// Depth-first pre-order over this entity and its descendants; active ones only unless asked.
    template <class T>
    [[nodiscard]] T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    [[nodiscard]] std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    /// This entity, then its parents up to the root.
    template <class T>
    [[nodiscard]] T* GetComponentInParent(bool includeInactive = false) const;

    /// Type-erased form of the lookups: the first component for which `isA` holds.
    [[nodiscard]] Component* FindComponent(bool (*isA)(const Component*)) const;
    /// A stamp that grows whenever a component is added to or destroyed on any entity. A lookup kept
    /// with the stamp it was made at still gives what it would give now while the stamp is unchanged.
    [[nodiscard]] static uint64_t componentsVersion() { return componentsVersion_; }

    // Children, in sibling order.

    [[nodiscard]] size_t childCount() const { return children_.size(); }
    [[nodiscard]] Entity& childAt(size_t index) const { return *children_[index]; }
    /// Moves this entity under `parent` (null: the scene root). `worldPositionStays` keeps the world pose;
    /// otherwise the local pose is kept. Activation state follows the new parent.
    void SetParent(Entity* parent, bool worldPositionStays = true);
    [[nodiscard]] int siblingIndex() const;
    void SetSiblingIndex(int index);
    [[nodiscard]] bool IsChildOf(const Entity& ancestor) const;
    /// The first child with this name, or a path "a/b/c" of names.
    [[nodiscard]] Entity* Find(std::string_view path) const;

    /// The first active entity with the tag in the active scene, depth-first pre-order.
    static Entity* FindWithTag(std::string_view tag);
    static std::vector<Entity*> FindGameObjectsWithTag(std::string_view tag);
    /// The first active entity of this name in the active scene.
    static Entity* FindByName(std::string_view name);

    static void Describe(TypeBuilder<Entity>& t);

private:
    friend class Lifecycle;
    friend class Scene;
    friend class Runtime;
    friend class ContentLoader;
    friend class EntityCloner;
    friend class Transform;

    Entity(std::string name, std::unique_ptr<Transform> transform);
    static Entity* CreateDetached(std::string name, std::unique_ptr<Transform> transform);
    static Entity* CreateWithTransform(std::string name, Entity* parent,
                                       std::unique_ptr<Transform> transform);
    /// Sets the parent link alone (no hierarchy lists, no hooks), with the transform's copy of it.
    void SetParentLink(Entity* parent);
    void AttachComponent(Component& component);
    /// Initialises and runs hooks for a component just added.
    void OnComponentAdded(Component& component);
    void FinishCreation(Entity* parent);

    static inline uint64_t componentsVersion_ = 0;
    std::unique_ptr<Transform> transform_;
    // Most entities have one or two components: those live inside the entity itself.
    InlineVector<std::unique_ptr<Component>, 2> components_;
    std::vector<std::unique_ptr<Entity>> children_;
    Entity* parent_ = nullptr;
    Scene* scene_ = nullptr;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool destroyed_ = false;
};

template <class T>
T* Entity::AddComponent() {
    auto component = std::make_unique<T>();
    T* raw = component.get();
    AddComponent(std::move(component));
    return raw;
}

template <class T>
T* Entity::GetComponent() const {
    if constexpr (std::is_base_of_v<Transform, T>) {
        return dynamic_cast<T*>(transform_.get());
    } else {
        for (const auto& component : components_)
            if (auto* found = dynamic_cast<T*>(component.get()); found && !component->destroyed_)
                return found;
        return nullptr;
    }
}

template <class T>
std::vector<T*> Entity::GetComponents() const {
    std::vector<T*> found;
    if constexpr (std::is_base_of_v<Transform, T>) {
        if (auto* t = dynamic_cast<T*>(transform_.get())) found.push_back(t);
    } else {
        for (const auto& component : components_)
            if (auto* c = dynamic_cast<T*>(component.get()); c && !component->destroyed_) found.push_back(c);
    }
    return found;
}

template <class T>
T* Entity::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* found = GetComponent<T>()) return found;
    for (const auto& child : children_)
        if (T* found = child->GetComponentInChildren<T>(includeInactive)) return found;
    return nullptr;
}

template <class T>
std::vector<T*> Entity::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    if (!includeInactive && !activeInHierarchy_) return found;
    for (T* c : GetComponents<T>())
        found.push_back(c);
    for (const auto& child : children_)
        for (T* c : child->GetComponentsInChildren<T>(includeInactive))
            found.push_back(c);
    return found;
}

template <class T>
T* Entity::GetComponentInParent(bool includeInactive) const {
    for (const Entity* e = this; e; e = e->parent_)
        if (includeInactive || e->activeInHierarchy_)
            if (T* found = e->GetComponent<T>()) return found;
    return nullptr;
}

template <class T>
T* Component::GetComponent() const {
    return entity_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return entity_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return entity_->GetComponentInParent<T>(includeInactive);
}

} // namespace Engine

#include "engine/core/Transform.h"
