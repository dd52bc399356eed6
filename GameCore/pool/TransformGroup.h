#pragma once

#include "GameCore/pool/TransformObject.h"
#include "engine/math/Bounds.h"

#include <vector>

namespace GameCore {

/// Lays out member transforms in a row: member i sits at local position `Space` × i under the group.
class TransformGroup : public TransformObject {
public:
    /// Appends `member` (unless `Contains` holds), makes it a child of the group and re-aligns.
    void Add(Engine::Transform* member);
    void Add(Engine::Entity* member) { Add(member ? &member->transform() : nullptr); }
    /// Whether `member` is in the list, or a member has the same name.
    [[nodiscard]] bool Contains(const Engine::Transform* member) const;
    [[nodiscard]] bool Contains(const Engine::Entity* member) const {
        return Contains(member ? &member->transform() : nullptr);
    }
    /// Takes `member` out of the list when present, destroys its entity (also when it was not a member)
    /// and re-aligns.
    void Remove(Engine::Transform* member);
    void Remove(Engine::Entity* member) { Remove(member ? &member->transform() : nullptr); }
    /// Member `index`; null outside 0 … Count − 1 or when the member was destroyed.
    [[nodiscard]] Engine::Transform* GetAt(int index) const;
    /// Member `index` clamped into 0 … Count − 1; null for an empty group.
    [[nodiscard]] Engine::Transform* operator[](int index) const;
    [[nodiscard]] int Count() const { return static_cast<int>(Objects.size()); }
    /// Bounds centred at the origin, `Count` × |`Space`| in size per axis.
    [[nodiscard]] Engine::Bounds rawBounds() const;
    /// Drops members destroyed elsewhere, then puts member i at local position `Space` × i.
    void Align();

    /// Member `index`'s component of type T, or null.
    template <class T>
    [[nodiscard]] T* GetAt(int index) const {
        Engine::Transform* member = GetAt(index);
        return member ? member->GetComponent<T>() : nullptr;
    }
    /// Member `index`'s transform as a T (a rect transform, say), or null when it is not one.
    template <class T>
    [[nodiscard]] T* AsAt(int index) const {
        return dynamic_cast<T*>(GetAt(index));
    }
    /// Adds a T to member `index`'s entity and returns it; null without such a member.
    template <class T>
    T* AddAt(int index) {
        Engine::Transform* member = GetAt(index);
        return member ? member->entity().AddComponent<T>() : nullptr;
    }

    std::vector<Engine::Ref<Engine::Transform>> Objects;
    Engine::Vector3 Space; ///< offset between consecutive members, local units

    static void Describe(Engine::TypeBuilder<TransformGroup>& t);
};

} // namespace GameCore
