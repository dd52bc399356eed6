/*
 * Keeps a list of transforms spaced evenly under the group's own transform. Adding and removing
 * both end in a re-alignment, which also purges entries whose object is gone. Between alignments
 * the list may still hold such entries, so lookups can return null and the count includes them.
 */
#include "GameCore/pool/TransformGroup.h"

#include "engine/runtime/Runtime.h"

#include <algorithm>
#include <cmath>

namespace GameCore {

void TransformGroup::Add(Engine::Transform* member) {
    if (!member) return;
    if (!Contains(member)) Objects.emplace_back(member);
    // Keeping the world pose preserves the member's world rotation and scale; the position of a
    // listed member is then overwritten by `Align`.
    member->SetParent(&transform(), true);
    Align();
}

bool TransformGroup::Contains(const Engine::Transform* member) const {
    if (!member) return false;
    return std::any_of(Objects.begin(), Objects.end(), [&](const Engine::Ref<Engine::Transform>& ref) {
        const Engine::Transform* t = ref.get();
        // A reference whose object is gone is null here and must be skipped before its name is
        // read.
        return t && (t == member || t->name() == member->name());
    });
}

void TransformGroup::Remove(Engine::Transform* member) {
    if (!member) return;
    // Unlike `Contains`, this matches the exact transform and not the name, so a namesake stays in
    // the list.
    const auto it = std::find(Objects.begin(), Objects.end(), Engine::Ref<Engine::Transform>(member));
    // Erasing the entry before the destroy call lets `Align` close the gap regardless of when
    // references to the destroyed entity turn null.
    if (it != Objects.end()) Objects.erase(it);
    Engine::Destroy(&member->entity());
    Align();
}

Engine::Transform* TransformGroup::GetAt(int index) const {
    if (index < 0 || index >= Count()) return nullptr;
    return Objects[static_cast<size_t>(index)].get();
}

Engine::Transform* TransformGroup::operator[](int index) const {
    // For an empty group the clamp range would be 0 to −1, which `std::clamp` does not permit.
    if (Objects.empty()) return nullptr;
    // With three members, index 7 gives member 2 and index −1 gives member 0.
    return GetAt(std::clamp(index, 0, Count() - 1));
}

Engine::Bounds TransformGroup::rawBounds() const {
    // Three members with `Space` (−2, 0, 0) give a size of (6, 0, 0); the absolute value keeps
    // sizes from going negative.
    const float n = static_cast<float>(Count());
    return Engine::Bounds(Engine::Vector3::zero(),
                          {n * std::fabs(Space.x), n * std::fabs(Space.y), n * std::fabs(Space.z)});
}

void TransformGroup::Align() {
    // Purging first makes each dereference below valid and the indices contiguous. For A, a
    // destroyed entry and C with `Space` (2, 0, 0), C becomes member 1 and moves to (2, 0, 0), not
    // (4, 0, 0).
    std::erase_if(Objects, [](const Engine::Ref<Engine::Transform>& ref) { return !ref; });
    for (size_t i = 0; i < Objects.size(); ++i)
        Objects[i]->SetLocalPosition(Space * static_cast<float>(i));
}

void TransformGroup::Describe(Engine::TypeBuilder<TransformGroup>& t) {
    t.Base<TransformObject>();
    ENGINE_FIELD(t, Objects);
    ENGINE_FIELD(t, Space);
    // The casts choose between the transform and entity overloads, since the bare name of an
    // overloaded method is ambiguous here.
    t.Operation<Engine::Transform*>(
        "Add", static_cast<void (TransformGroup::*)(Engine::Transform*)>(&TransformGroup::Add));
    t.Operation<Engine::Entity*>(
        "Add", static_cast<void (TransformGroup::*)(Engine::Entity*)>(&TransformGroup::Add));
    t.Operation<Engine::Transform*>(
        "Remove", static_cast<void (TransformGroup::*)(Engine::Transform*)>(&TransformGroup::Remove));
    t.Operation<Engine::Entity*>(
        "Remove", static_cast<void (TransformGroup::*)(Engine::Entity*)>(&TransformGroup::Remove));
    t.Operation("Align", &TransformGroup::Align);
}

} // namespace GameCore
