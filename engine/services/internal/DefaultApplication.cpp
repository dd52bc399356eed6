/*
 * Supplies an application's identity, language and network state, and records the addresses it
 * asks to open. The constructor reads the project settings once and fixes the language for good,
 * while reachability is stored only if a setting names it and is otherwise probed at each call. An
 * address is recorded and logged before the flag read at construction decides whether a detached
 * process gets it.
 */
#include "engine/services/internal/DefaultApplication.h"

#include "engine/log/Log.h"
#include "engine/runtime/ProjectSettings.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Engine {
namespace {

SystemLanguage EnvironmentLanguage() {
    // The first variable that is set and not empty wins, so an empty LC_ALL falls through to
    // LC_MESSAGES.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = std::getenv(variable); value && *value)
            return SystemLanguageFromLocale(value);
    return SystemLanguage::English; // no locale set: the C locale
}

bool AnyNetworkInterfaceUp() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return false;
    bool up = false;
    for (const ifaddrs* entry = list; entry && !up; entry = entry->ifa_next) {
        const unsigned flags = entry->ifa_flags;
        // An entry may carry a null address, hence the first test. The loop ends at the first
        // match, as one usable interface is enough.
        up = entry->ifa_addr && (flags & IFF_UP) && (flags & IFF_RUNNING) && !(flags & IFF_LOOPBACK);
    }
    freeifaddrs(list);
    return up;
}

// Starts xdg-open detached: the intermediate child exits at once and is reaped here, so the opener
// never becomes a zombie of the game. Only async-signal-safe calls run between fork and exec.
void StartSystemOpener(const std::string& address) {
    // execvp takes pointers to mutable characters, and both strings are built before the fork
    // because the children must not allocate.
    char program[] = "xdg-open";
    std::string argument = address;
    char* argv[] = {program, argument.data(), nullptr};
    const pid_t child = fork();
    if (child < 0) {
        Log::Error(std::string("Could not start the system opener: ") + std::strerror(errno));
        return;
    }
    if (child == 0) {
        // The grandchild is orphaned when its parent exits, so the system adopts and reaps it.
        // execvp returns only on failure, and that path also ends at _exit, which skips the game's
        // exit handlers and stream flushing.
        if (fork() == 0) {
            // A session of its own detaches the opener from the game's terminal and its signals.
            setsid();
            execvp(program, argv);
        }
        _exit(0);
    }
    int status = 0;
    // Waits only for the short-lived intermediate child, so the opener's run time does not hold up
    // the caller.
    waitpid(child, &status, 0);
}

} // namespace

DefaultApplication::DefaultApplication(const ProjectSettings& project)
    : identifier_(project.applicationIdentifier), productName_(project.productName) {
    const std::string language = project.Setting("systemLanguage");
    if (language.empty()) {
        language_ = EnvironmentLanguage();
    } else if (auto parsed = ParseSystemLanguage(language)) {
        language_ = *parsed;
    } else {
        Log::Warning("The setting \"systemLanguage\" names no language: \"" + language +
                     "\"; using the environment's locale.");
        language_ = EnvironmentLanguage();
    }

    const std::string reachability = project.Setting("internetReachability");
    if (reachability == "NotReachable")
        reachability_ = NetworkReachability::NotReachable;
    else if (reachability == "ReachableViaCarrierDataNetwork")
        reachability_ = NetworkReachability::ReachableViaCarrierDataNetwork;
    else if (reachability == "ReachableViaLocalAreaNetwork")
        reachability_ = NetworkReachability::ReachableViaLocalAreaNetwork;
    else if (!reachability.empty())
        Log::Warning("The setting \"internetReachability\" is not a reachability: \"" + reachability +
                     "\" (NotReachable, ReachableViaCarrierDataNetwork or ReachableViaLocalAreaNetwork); "
                     "probing the network instead.");

    // Only the exact text "true" turns this on; "True" or "1" leaves it off.
    handToSystem_ = project.Setting("openAddresses") == "true";
}

NetworkReachability DefaultApplication::internetReachability() const {
    if (reachability_) return *reachability_;
    return AnyNetworkInterfaceUp() ? NetworkReachability::ReachableViaLocalAreaNetwork
                                   : NetworkReachability::NotReachable;
}

void DefaultApplication::Open(const std::string& address) {
    opened_.push_back(address);
    if (!handToSystem_) {
        Log::Info("Open address: " + address +
                  " (not handed to the system: the setting \"openAddresses\" is off)");
        return;
    }
    Log::Info("Open address: " + address);
    StartSystemOpener(address);
}

} // namespace Engine
