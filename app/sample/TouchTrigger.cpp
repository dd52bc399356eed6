/*
 * Filters trigger contacts by tag and forwards the other entity to scene events.
 */
#include "sample/TouchTrigger.h"

#include "engine/core/Entity.h"
#include "engine/physics/Collider.h"

namespace Sample {

using namespace Engine;

void TouchTrigger::Describe(TypeBuilder<TouchTrigger>& t) {
    t.Base<Component>();
    ENGINE_FIELD(t, tag);
    ENGINE_FIELD(t, onEnter);
    ENGINE_FIELD(t, onExit);
}

void TouchTrigger::OnTriggerEnter(Collider& other) {
    // Entities with another tag are ignored. Enter and exit compare separately, against the tag as
    // it is at that moment.
    if (other.entity().CompareTag(tag)) onEnter.Invoke(&other.entity());
}

void TouchTrigger::OnTriggerExit(Collider& other) {
    if (other.entity().CompareTag(tag)) onExit.Invoke(&other.entity());
}

} // namespace Sample
