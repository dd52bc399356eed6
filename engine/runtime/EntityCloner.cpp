/*
 * Cloning takes two passes. The first walks the original tree recursively, builds an empty
 * counterpart for each live entity, transform and component, and records every original and its
 * copy in a shared context. The second copies the registered fields pair by pair, looking up
 * references in that context. Instantiate then sets a pose if one was given and hands the detached
 * copy to FinishCreation, so the fields are already filled in by then.
 */
#include "engine/core/Entity.h"
#include "engine/core/internal/Lifecycle.h"
#include "engine/log/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/internal/FieldCodec.h"

namespace Engine {

/// Deep copies of entity trees for Instantiate: every registered field is copied, and references
/// that point into the copied tree are remapped to the copies.
class EntityCloner {
public:
    static Entity* Clone(const Entity& original);
    /// Copies every registered field of `from` into `to` (both of `type`).
    static void CopyFields(const TypeInfo& type, Object& from, Object& to, CloneContext& context);

private:
    static Entity* CloneStructure(const Entity& original, CloneContext& context,
                                  std::vector<std::pair<Object*, Object*>>& pairs);
};

namespace {
// Falls back to a plain Transform when the original's type is unregistered, has no factory or is
// the base type itself.
std::unique_ptr<Transform> NewTransformLike(const Transform& original) {
    const TypeInfo* type = TypeRegistry::Instance().Find(original.typeName());
    if (type && type->createObject && type->name != "Engine.Transform")
        return std::unique_ptr<Transform>(static_cast<Transform*>(type->createObject()));
    return std::make_unique<Transform>();
}
} // namespace

void EntityCloner::CopyFields(const TypeInfo& type, Object& from, Object& to, CloneContext& context) {
    // Each TypeInfo lists only its own fields, so the walk up the base chain is what brings in the
    // inherited ones.
    for (const TypeInfo* t = &type; t; t = t->base)
        for (const FieldInfo& field : t->fields)
            detail::CloneField(*field.descriptor, field.access(&from), field.access(&to), context);
}

Entity* EntityCloner::CloneStructure(const Entity& original, CloneContext& context,
                                     std::vector<std::pair<Object*, Object*>>& pairs) {
    Entity* copy = Entity::CreateDetached(original.name(), NewTransformLike(original.transform()));
    // The entity itself is never added to pairs, so the field pass doesn't reach it and its own
    // state is copied by hand here.
    copy->tag_ = original.tag_;
    copy->layer_ = original.layer_;
    copy->activeSelf_ = original.activeSelf_;
    context.Map(&original, copy);
    context.Map(&original.transform(), &copy->transform());
    pairs.emplace_back(&original.transform(), &copy->transform());
    for (const auto& component : original.components_) {
        // Destroyed components and children may still sit in their lists until a sweep removes
        // them.
        if (component->destroyed_) continue;
        const TypeInfo* type = TypeRegistry::Instance().Find(component->typeName());
        if (!type || !type->createObject) {
            Log::Error("Instantiate skipped a component of unregistered type " +
                           std::string(component->typeName()) +
                           "; register the type so that it can be copied.",
                       &original);
            continue;
        }
        auto clone = std::unique_ptr<Component>(static_cast<Component*>(type->createObject()));
        clone->enabled_ = component->enabled_;
        Component* raw = clone.get();
        copy->components_.push_back(std::move(clone));
        copy->AttachComponent(*raw);
        context.Map(component.get(), raw);
        pairs.emplace_back(component.get(), raw);
    }
    for (const auto& child : original.children_) {
        if (child->destroyed_) continue;
        Entity* childCopy = CloneStructure(*child, context, pairs);
        childCopy->SetParentLink(copy);
        // The child list takes ownership of the copy here; until then it is held only by a raw
        // pointer.
        copy->children_.emplace_back(childCopy);
    }
    return copy;
}

Entity* EntityCloner::Clone(const Entity& original) {
    CloneContext context;
    std::vector<std::pair<Object*, Object*>> pairs;
    Entity* copy = CloneStructure(original, context, pairs);
    // This must wait until the whole tree is mapped: a field of the first entity may refer to a
    // component of its last child.
    for (auto& [from, to] : pairs)
        if (const TypeInfo* type = TypeRegistry::Instance().Find(from->typeName()))
            CopyFields(*type, *from, *to, context);
    // Only the root gets the suffix; descendants keep their original names.
    copy->SetName(original.name() + "(Clone)");
    return copy;
}

Component* Runtime::MatchingComponent(const Component& original, const Entity& copy) {
    if (&original == &original.entity().transform()) return &copy.transform();
    // Retired components are not copied, so count only the live ones before the original.
    size_t index = 0;
    const Entity& source = original.entity();
    // With a retired A followed by live B and C, a search for C counts only B and gives index 1,
    // C's place in a copy holding B and C.
    for (size_t i = 0; i < source.componentCount() && &source.componentAt(i) != &original; ++i)
        if (!source.componentAt(i).IsRetired()) ++index;
    return index < copy.componentCount() ? &copy.componentAt(index) : nullptr;
}

Entity* Runtime::Instantiate(const Entity& original, Entity* parent) {
    Lifecycle::BusyScope busy;
    Entity* copy = EntityCloner::Clone(original);
    copy->FinishCreation(parent);
    return copy;
}

Entity* Runtime::Instantiate(const Entity& original, const Vector3& position, const Quaternion& rotation,
                             Entity* parent) {
    Lifecycle::BusyScope busy;
    Entity* copy = EntityCloner::Clone(original);
    // The pose is set before the copy joins the hierarchy, so its hooks see it in place.
    if (parent) {
        // The parent is linked just while the pose is set, so the setters can take it into
        // account. The link is then cleared because FinishCreation receives the parent itself.
        copy->SetParentLink(parent);
        copy->transform_->SetPosition(position);
        copy->transform_->SetRotation(rotation);
        copy->SetParentLink(nullptr);
    } else {
        copy->transform_->SetPosition(position);
        copy->transform_->SetRotation(rotation);
    }
    copy->FinishCreation(parent);
    return copy;
}

} // namespace Engine
