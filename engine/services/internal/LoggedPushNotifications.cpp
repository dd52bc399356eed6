/*
 * Writes push registration and messages to the log, where Initialize must come first: until it has
 * run, a message is only mentioned in a warning as not sent.
 */
#include "engine/services/internal/LoggedPushNotifications.h"

#include "engine/log/Log.h"

namespace Engine {

void LoggedPushNotifications::Initialize(bool consent) {
    initialized_ = true;
    Log::Info(std::string("Push notifications: registered (no push service on this platform), consent ") +
              (consent ? "given" : "refused"));
}

void LoggedPushNotifications::Send(const std::string& message) {
    if (!initialized_) {
        Log::Warning("Push notifications: \"" + message + "\" not sent, the adapter is not initialised.");
        return;
    }
    Log::Info("Push notifications: " + message);
}

} // namespace Engine
