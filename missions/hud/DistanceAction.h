#pragma once

#include "GameCore/events/SceneEventBool.h"
#include "GameCore/events/SceneEventVoid.h"
#include "GameCore/references/FloatReference.h"
#include "GameCore/references/TransformReference.h"
#include "engine/core/Component.h"
#include "engine/reflect/TypeBuilder.h"

namespace QuestEngine {

/// Every frame: raises `_on` with whether `_target` is nearer than `_distance`, then `_in` when it is
/// and `_out` when it is not, whether or not that changed. Without a target it waits (and says so once).
class DistanceAction : public Engine::Component {
public:
    GameCore::TransformReference _target;
    GameCore::FloatReference _distance; // metres
    GameCore::SceneEventBool _on;
    GameCore::SceneEventVoid _in;
    GameCore::SceneEventVoid _out;

    static void Describe(Engine::TypeBuilder<DistanceAction>& t);

protected:
    void Update() override;

private:
    bool reportedNoTarget_ = false;
};

} // namespace QuestEngine
