/*
 * Runs a repeating forward raycast while enabled and keeps at most one outline lit through
 * `outline`, which carries over from one pass to the next.
 */
#include "allies/combat/TargetOutlineSelector.h"

#include "engine/physics/Collider.h"

namespace QuestEngine {

void TargetOutlineSelector::OnEnable() {
    routine_ = StartRoutine(Detect());
}

void TargetOutlineSelector::OnDisable() {
    StopRoutine(routine_);
    routine_ = {};
}

Engine::Routine TargetOutlineSelector::Detect() {
    const float rate = RateDetectSeconds.value();
    for (;;) {
        // Switched off before the cast, so a miss leaves nothing lit. After a disable and enable,
        // this also clears the outline left lit earlier.
        if (Engine::Outline* lit = outline.get()) lit->SetEnabled(false);
        outline = nullptr;
        const Engine::Transform& self = transform();
        // The range is read again on each pass, unlike the interval, which is fixed when the
        // routine starts.
        if (Engine::Physics::Raycast(self.position(), self.forward(), hit, DetectRange.value(), detectMask)) {
            Engine::Collider* collider = hit.collider.get();
            outline = collider ? collider->entity().GetComponent<Engine::Outline>() : nullptr;
            if (Engine::Outline* found = outline.get()) found->SetEnabled(true);
        }
        co_await Engine::WaitSeconds(rate);
    }
}

void TargetOutlineSelector::Describe(Engine::TypeBuilder<TargetOutlineSelector>& t) {
    t.Base<Engine::Component>();
    ENGINE_FIELD(t, RateDetectSeconds);
    ENGINE_FIELD(t, DetectRange);
    ENGINE_FIELD(t, detectMask);
}

} // namespace QuestEngine
