#pragma once

#include "GameCore/conditions/ACondition.h"
#include "engine/services/Application.h"

namespace GameCore {

/// True while the platform reaches the internet exactly in the authored way.
class InternetReachabilityCondition : public ACondition {
public:
    [[nodiscard]] bool Value() override;

    Engine::NetworkReachability _networkRechability = Engine::NetworkReachability::NotReachable;

    static void Describe(Engine::TypeBuilder<InternetReachabilityCondition>& t) {
        t.Base<ACondition>();
        ENGINE_FIELD(t, _networkRechability);
    }
};

} // namespace GameCore
