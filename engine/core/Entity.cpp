/*
 * Builds the entity tree and keeps its links in step. An entity in the tree is owned by one list,
 * its parent's children or its scene's roots, and creation, reparenting and reordering hand that
 * `unique_ptr` over. The parent link is held twice, on the entity and on its transform, and
 * `SetParentLink` writes both. Changes to the tree end with a `Lifecycle` refresh, so hooks meet
 * finished links. Searches by tag or name walk the active part of the active scene.
 */
#include "engine/core/Entity.h"

#include "engine/core/EntityWorld.h"
#include "engine/core/Scene.h"
#include "engine/core/internal/ComponentHeap.h"
#include "engine/core/internal/Lifecycle.h"
#include "engine/log/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/reflect/TypeRegistry.h"

#include <algorithm>
#include <cassert>
#include <typeindex>

namespace Engine {

Entity::Entity(std::string name, std::unique_ptr<Transform> transform) : transform_(std::move(transform)) {
    SetName(std::move(name));
    SetTypeName("Engine.Entity");
    // The transform is kept apart from `components_`, so its links are set here and not in
    // `AttachComponent`; its own transform is itself.
    transform_->entity_ = this;
    transform_->transform_ = transform_.get();
    transform_->SetTypeName(transform_->typeName() == "Engine.Object" ? "Engine.Transform"
                                                                      : transform_->typeName());
}

Entity::~Entity() = default;

void* Entity::operator new(std::size_t size) {
    return ComponentHeap::Allocate(size, ComponentHeap::Pool::Entities);
}
void Entity::operator delete(void* block, std::size_t size) noexcept {
    // The pool must be the one `operator new` took the block from.
    ComponentHeap::Free(block, size, ComponentHeap::Pool::Entities);
}

// The result belongs to no list yet: the caller must place it, as `FinishCreation` does, or delete
// it.
Entity* Entity::CreateDetached(std::string name, std::unique_ptr<Transform> transform) {
    if (!transform) transform = std::make_unique<Transform>();
    return new Entity(std::move(name), std::move(transform));
}

Entity* Entity::Create(std::string name) {
    return Create(std::move(name), nullptr);
}

Entity* Entity::Create(std::string name, Entity* parent) {
    Entity* entity = CreateDetached(std::move(name), nullptr);
    entity->FinishCreation(parent);
    return entity;
}

Entity* Entity::CreateWithTransform(std::string name, Entity* parent, std::unique_ptr<Transform> transform) {
    const Transform& given = *transform; // the dynamic type, read without side effects
    // A type the registry does not know keeps its default name, which the constructor then turns
    // into `Engine.Transform`.
    if (const TypeInfo* type = TypeRegistry::Instance().Find(std::type_index(typeid(given))))
        transform->SetTypeName(type->name);
    Entity* entity = CreateDetached(std::move(name), std::move(transform));
    entity->FinishCreation(parent);
    return entity;
}

void Entity::FinishCreation(Entity* parent) {
    if (parent) {
        SetParentLink(parent);
        scene_ = parent->scene_;
        // From here the parent's list owns the entity, and the pointer `Create` returns is only a
        // view of it.
        parent->children_.emplace_back(this);
    } else {
        Scene& scene = EntityWorld::Current().activeScene();
        scene_ = &scene;
        scene.roots_.emplace_back(this);
    }
    // Comes last because activation can run hooks, which may read the parent, the scene or the
    // siblings.
    Lifecycle::RefreshActivation(*this);
}

void Entity::SetLayer(int layer) {
    if (layer < 0 || layer > 31) {
        Log::Error("A layer must be between 0 and 31; " + std::to_string(layer) + " was given.", this);
        return;
    }
    layer_ = layer;
}

void Entity::SetActive(bool active) {
    if (activeSelf_ == active || destroyed_) return;
    activeSelf_ = active;
    Lifecycle::RefreshActivation(*this);
}

Component* Entity::AddComponent(std::unique_ptr<Component> component) {
    // Taken before the move, which leaves `component` empty.
    Component* raw = component.get();
    components_.push_back(std::move(component));
    AttachComponent(*raw);
    OnComponentAdded(*raw);
    return raw;
}

void Entity::SetParentLink(Entity* parent) {
    parent_ = parent;
    transform_->parent_ = parent ? parent->transform_.get() : nullptr;
}

void Entity::AttachComponent(Component& component) {
    component.entity_ = this;
    component.transform_ = transform_.get();
    ++componentsVersion_;
    // Only a default name is replaced, looked up by the component's dynamic type, so a name set
    // earlier stays.
    if (component.typeName() == "Engine.Object")
        if (const TypeInfo* type = TypeRegistry::Instance().Find(typeid(component)))
            component.SetTypeName(type->name);
}

void Entity::OnComponentAdded(Component& component) {
    if (activeInHierarchy_) Lifecycle::RefreshComponent(component);
}

// The transform is tried first, then the components in list order, so the earliest match wins.
// Destroyed components can still be in the list and are passed over.
Component* Entity::FindComponent(bool (*isA)(const Component*)) const {
    if (isA(transform_.get())) return transform_.get();
    for (const auto& component : components_)
        if (!component->destroyed_ && isA(component.get())) return component.get();
    return nullptr;
}

void Entity::SetParent(Entity* parent, bool worldPositionStays) {
    if (parent == parent_ || destroyed_) return;
    // Such a link would close a loop, and walks up the parents, as in `IsChildOf`, would not end.
    if (parent && (parent == this || parent->IsChildOf(*this))) {
        Log::Error("An entity cannot become a child of itself or of its own descendant.", this);
        return;
    }
    // World values must be read before the link changes, as they depend on the old parent.
    const Vector3 worldPosition = transform_->position();
    const Quaternion worldRotation = transform_->rotation();
    const Vector3 worldScale = transform_->lossyScale();

    std::vector<std::unique_ptr<Entity>>& from = parent_ ? parent_->children_ : scene_->roots_;
    auto it = std::find_if(from.begin(), from.end(), [this](const auto& e) { return e.get() == this; });
    assert(it != from.end());
    // Ownership is moved out before the erase, which would otherwise delete this entity.
    std::unique_ptr<Entity> self = std::move(*it);
    from.erase(it);

    SetParentLink(parent);
    transform_->Touch();
    // Without a parent the entity goes to the active scene, which need not be the one it left.
    Scene* scene = parent ? parent->scene_ : &EntityWorld::Current().activeScene();
    std::vector<std::unique_ptr<Entity>>& to = parent ? parent->children_ : scene->roots_;
    to.push_back(std::move(self));
    // The whole subtree takes the new scene; an explicit stack keeps deep trees off the call
    // stack.
    std::vector<Entity*> stack{this};
    while (!stack.empty()) {
        Entity* e = stack.back();
        stack.pop_back();
        e->scene_ = scene;
        for (auto& child : e->children_)
            stack.push_back(child.get());
    }

    if (worldPositionStays) {
        transform_->SetPosition(worldPosition);
        transform_->SetRotation(worldRotation);
        const Vector3 parentScale = parent ? parent->transform_->lossyScale() : Vector3::one();
        // A world scale of 6 under a parent scale of 2 gives a local 3. On an axis where the
        // parent's scale is 0 the world value is kept, avoiding a division by zero.
        auto divide = [](float a, float b) { return b != 0 ? a / b : a; };
        transform_->SetLocalScale(Vector3(divide(worldScale.x, parentScale.x),
                                          divide(worldScale.y, parentScale.y),
                                          divide(worldScale.z, parentScale.z)));
    }
    // The new parent may differ in activity from the old one, so this runs even though the
    // entity's own flag is unchanged.
    Lifecycle::RefreshActivation(*this);
}

int Entity::siblingIndex() const {
    const std::vector<std::unique_ptr<Entity>>& list = parent_ ? parent_->children_ : scene_->roots_;
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return static_cast<int>(i);
    return 0;
}

void Entity::SetSiblingIndex(int index) {
    // A detached entity is in no list, so it has no order to change.
    if (!scene_ && !parent_) return;
    std::vector<std::unique_ptr<Entity>>& list = parent_ ? parent_->children_ : scene_->roots_;
    const int current = siblingIndex();
    // In a list of four, 9 becomes 3 and -1 becomes 0.
    const int target = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
    if (current == target) return;
    std::unique_ptr<Entity> self = std::move(list[current]);
    list.erase(list.begin() + current);
    // The target is the final position, counted after the removal: moving A from 0 to 2 in A B C D
    // leaves B C D, then gives B C A D.
    list.insert(list.begin() + target, std::move(self));
}

// Starts at the entity itself, so an entity counts as its own child.
bool Entity::IsChildOf(const Entity& ancestor) const {
    for (const Entity* e = this; e; e = e->parent_)
        if (e == &ancestor) return true;
    return false;
}

// Follows one child name per step, inactive children included. It takes the first child that
// matches and does not go back: for "A/B" a second A is not tried when the first has no B. An
// empty path gives this entity.
Entity* Entity::Find(std::string_view path) const {
    const Entity* current = this;
    while (!path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const Entity* next = nullptr;
        for (const auto& child : current->children_)
            if (!child->destroyed_ && child->name() == part) {
                next = child.get();
                break;
            }
        if (!next) return nullptr;
        current = next;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return const_cast<Entity*>(current);
}

namespace {
template <class Visit>
bool WalkActive(Entity& entity, Visit& visit) {
    // An inactive entity cuts off its whole subtree, as nothing below it can be active.
    if (!entity.activeInHierarchy()) return false;
    // True from the visitor ends the walk, passed up through each level to `WalkScene`.
    if (visit(entity)) return true;
    for (size_t i = 0; i < entity.childCount(); ++i)
        if (WalkActive(entity.childAt(i), visit)) return true;
    return false;
}

template <class Visit>
void WalkScene(Visit visit) {
    EntityWorld* runtime = EntityWorld::TryCurrent();
    if (!runtime) return;
    Scene& scene = runtime->activeScene();
    for (size_t i = 0; i < scene.rootCount(); ++i)
        if (WalkActive(scene.rootAt(i), visit)) return;
}
} // namespace

Entity* Entity::FindWithTag(std::string_view tag) {
    Entity* found = nullptr;
    WalkScene([&](Entity& e) {
        if (e.tag() != tag) return false;
        found = &e;
        return true;
    });
    return found;
}

std::vector<Entity*> Entity::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<Entity*> found;
    WalkScene([&](Entity& e) {
        if (e.tag() == tag) found.push_back(&e);
        // False keeps the walk going, so all active matches are collected, parents before their
        // children.
        return false;
    });
    return found;
}

Entity* Entity::FindByName(std::string_view name) {
    Entity* found = nullptr;
    WalkScene([&](Entity& e) {
        if (e.name() != name) return false;
        found = &e;
        return true;
    });
    return found;
}

Scene::~Scene() = default;

std::vector<Entity*> Scene::GetRootGameObjects() const {
    std::vector<Entity*> roots;
    roots.reserve(roots_.size());
    constexpr size_t kAhead = 16; // a large scene's entities are cold; each step reads one flag
    for (size_t i = 0; i < roots_.size(); ++i) {
        // Asks for the flag 16 entities ahead, so it may be in the cache when the loop gets there;
        // the check keeps the index inside the list.
        if (i + kAhead < roots_.size()) __builtin_prefetch(&roots_[i + kAhead]->destroyed_);
        // Inactive roots are included, unlike in the searches above; only destroyed ones are left
        // out.
        if (!roots_[i]->destroyed_) roots.push_back(roots_[i].get());
    }
    return roots;
}

void Entity::Describe(TypeBuilder<Entity>& t) {
    t.Base<Object>();
    t.Operation("SetActive", &Entity::SetActive);
    t.Operation("SetTag", &Entity::SetTag);
}

} // namespace Engine
