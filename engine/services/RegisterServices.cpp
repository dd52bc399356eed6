/*
 * Builds the name tables through which the type registry knows the service enumerations; the
 * language names come from SystemLanguageName, the reachability names are spelled out here.
 */
#include "engine/services/RegisterServices.h"

#include "engine/reflect/TypeRegistry.h"
#include "engine/services/Application.h"

#include <string>
#include <utility>
#include <vector>

namespace Engine {

void RegisterServices(TypeRegistry& registry) {
    std::vector<std::pair<std::string, SystemLanguage>> languages;
    // Needs the enumerators to run from 0 without gaps and Unknown to be the last: one placed
    // after it would not be registered.
    for (int i = 0; i <= static_cast<int>(SystemLanguage::Unknown); ++i) {
        const auto language = static_cast<SystemLanguage>(i);
        languages.emplace_back(std::string(SystemLanguageName(language)), language);
    }
    registry.RegisterEnum<SystemLanguage>("Engine.SystemLanguage", std::move(languages));
    registry.RegisterEnum<NetworkReachability>(
        "Engine.NetworkReachability",
        {{"NotReachable", NetworkReachability::NotReachable},
         {"ReachableViaCarrierDataNetwork", NetworkReachability::ReachableViaCarrierDataNetwork},
         {"ReachableViaLocalAreaNetwork", NetworkReachability::ReachableViaLocalAreaNetwork}});
}

} // namespace Engine
