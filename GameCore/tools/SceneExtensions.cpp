/*
 * Gives scene code a delayed call, distance and nearest-transform queries, and a rename that
 * appends the instance id. The two nearest-transform overloads share one search: the one taking
 * references turns them into raw pointers and hands those to the other.
 */
#include "GameCore/tools/SceneExtensions.h"

#include "GameCore/tools/StringExtensions.h"
#include "GameCore/tools/Tools.h"
#include "engine/math/Vector3.h"
#include "engine/text/Format.h"

namespace GameCore::SceneExtensions {

Engine::RoutineHandle DelayAction(Engine::Component& component, float seconds, std::function<void()> action) {
    return Tools::DelayAction(component, seconds, std::move(action));
}

float DistanceTo(const Engine::Transform& a, const Engine::Transform& b) {
    return Engine::Vector3::Distance(a.position(), b.position());
}

Engine::Transform* FindNearWith(const std::vector<Engine::Transform*>& list,
                                const Engine::Transform* target) {
    if (!target) return nullptr;
    const Engine::Vector3 position = target->position();
    Engine::Transform* nearest = nullptr;
    // This 0 is never compared: the first usable candidate is taken because nearest is still null.
    // Distances 5, 3, 3 pick the second element.
    float nearestDistance = 0;
    for (Engine::Transform* candidate : list) {
        if (!candidate || candidate->IsRetired()) continue;
        const float distance = Engine::Vector3::Distance(candidate->position(), position);
        // Strictly closer only: an equal distance keeps the earlier element.
        if (!nearest || distance < nearestDistance) nearest = candidate, nearestDistance = distance;
    }
    return nearest;
}

Engine::Transform* FindNearWith(const std::vector<Engine::Ref<Engine::Transform>>& list,
                                const Engine::Transform* target) {
    std::vector<Engine::Transform*> live;
    live.reserve(list.size());
    // Order is kept so that ties resolve alike in both overloads; an empty reference goes in as
    // null and is skipped by the search.
    for (const Engine::Ref<Engine::Transform>& entry : list)
        live.push_back(entry.get());
    return FindNearWith(live, target);
}

void ReNameWithID(Engine::Object& object, std::string_view newName) {
    const std::string base =
        StringExtensions::IsNullOrWhitespace(newName) ? object.name() : std::string(newName);
    // No separator is inserted, so "Wolf" with id -1234 gives "Wolf-1234". Calling again without a
    // name appends the id once more.
    object.SetName(Engine::Format("{0}{1}", base, object.instanceId()));
}

} // namespace GameCore::SceneExtensions
