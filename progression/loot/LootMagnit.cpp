/*
 * Keeps a list of objects being pulled: the trigger handler adds to `loots`, and Update moves or
 * retires the entries every frame.
 */
#include "progression/loot/LootMagnit.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

#include <algorithm>

namespace QuestEngine {

void LootMagnit::OnLootTriggererd(Engine::Entity* entity) {
    Engine::Ref<MaginitableObject> object(entity ? entity->GetComponent<MaginitableObject>() : nullptr);
    if (object && std::find(loots.begin(), loots.end(), object) != loots.end()) return;
    loots.push_back(object);
}

void LootMagnit::Update() {
    const Engine::Vector3 magnet = transform().position();
    // At speed 10 and a frame of 0.02 s the step is 0.2: an object 0.25 away ends up 0.05 away,
    // inside a `stopDistance` of 0.1, and is dropped on the next frame.
    const float step = speed * Engine::Time::deltaTime();
    for (const Engine::Ref<MaginitableObject>& entry : loots) {
        MaginitableObject* object = entry.get();
        if (!object || Engine::Vector3::Distance(object->transform().position(), magnet) <= stopDistance) {
            // Only noted here, because erasing from `loots` inside the loop would invalidate its
            // iterators.
            moveComletedObjects.push_back(entry);
            continue;
        }
        // An object that declines the pull stays in the list and moves once UseMagnite returns
        // true.
        if (object->UseMagnite())
            object->transform().SetPosition(
                Engine::Vector3::MoveTowards(object->transform().position(), magnet, step));
    }
    for (const Engine::Ref<MaginitableObject>& done : moveComletedObjects)
        std::erase(loots, done);
    moveComletedObjects.clear();
}

void LootMagnit::Describe(Engine::TypeBuilder<LootMagnit>& t) {
    t.Base<Engine::Component>();
    ENGINE_FIELD(t, stopDistance);
    ENGINE_FIELD(t, speed);
    ENGINE_FIELD(t, loots);
    t.Operation<Engine::Entity*>("OnLootTriggererd", &LootMagnit::OnLootTriggererd);
}

} // namespace QuestEngine
