#pragma once

#include "GameCore/references/FloatReference.h"
#include "engine/core/Component.h"
#include "engine/packages/Outline.h"
#include "engine/physics/Physics.h"

namespace QuestEngine {

/// Lights the outline of whatever is straight ahead: while enabled, every `RateDetectSeconds` (read
/// when enabled) it turns the lit outline off, casts a ray of `DetectRange` along its forward
/// direction on `detectMask` and lights the outline of the collider hit, if it has one. Disabling
/// stops the checks and leaves the current outline lit.
class TargetOutlineSelector : public Engine::Component {
public:
    [[nodiscard]] Engine::Outline* litOutline() const { return outline.get(); }

    GameCore::FloatReference RateDetectSeconds{1.0f}; ///< seconds between checks
    GameCore::FloatReference DetectRange{10.0f};      ///< metres
    int detectMask = Engine::Physics::DefaultRaycastLayers;

    static void Describe(Engine::TypeBuilder<TargetOutlineSelector>& t);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Routine Detect();

    Engine::RaycastHit hit;
    Engine::Ref<Engine::Outline> outline;
    Engine::RoutineHandle routine_;
};

} // namespace QuestEngine
