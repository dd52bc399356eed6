/*
 * Compares the application service's reachability with the authored value at each call.
 */
#include "GameCore/conditions/InternetReachabilityCondition.h"

#include "engine/services/ServiceRegistry.h"

namespace GameCore {

bool InternetReachabilityCondition::Value() {
    return Engine::Services::Application().internetReachability() == _networkRechability;
}

} // namespace GameCore
