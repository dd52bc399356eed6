#pragma once

#include "engine/core/Component.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "missions/controllers/NeedMission.h"
#include "missions/needs/ANeed.h"

#include <vector>

namespace QuestEngine {

/// One kind of need of the player, paired with the `NeedMission` that serves it (on the same entity).
/// The need controller asks `isSatisfied` (there is a need to serve) and, for the first that answers
/// yes, `PrepareMission()` fills the mission in before it starts. Nothing is kept between answers.
class NeedsAggregator : public Engine::Component {
public:
    /// There is a need of this kind now.
    [[nodiscard]] virtual bool isSatisfied() = 0;
    /// Fills `_mission`'s tasks with the numbers and targets of the need.
    virtual void PrepareMission() = 0;
    /// The mission this aggregator fills in.
    [[nodiscard]] AMission* Mission() const { return _mission.get(); }

    /// An unset `_mission` becomes the `NeedMission` on the aggregator's own entity.
    void OnValidate() override;

    static void Describe(Engine::TypeBuilder<NeedsAggregator>& t);

    Engine::Ref<NeedMission> _mission;
    std::vector<Engine::Ref<ANeed>> _needs;
};

} // namespace QuestEngine
