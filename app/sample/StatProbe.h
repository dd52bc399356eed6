#pragma once

#include "engine/core/Entity.h"
#include "engine/object/Ref.h"

namespace QuestEngine {
class StatType;
}

namespace Sample {

/// Writes its stat's value and maximum to the log every `interval` seconds, so that a run shows the
/// stat changing.
class StatProbe final : public Engine::Component {
public:
    Engine::Ref<QuestEngine::StatType> stat;
    float interval = 2;
    static void Describe(Engine::TypeBuilder<StatProbe>& t);

protected:
    void Start() override;

private:
    Engine::Routine ReportLoop();
};

} // namespace Sample
