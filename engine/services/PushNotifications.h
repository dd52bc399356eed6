#pragma once

#include <string>

namespace Engine {

/// The push-notification service adapter.
class PushNotifications {
public:
    virtual ~PushNotifications() = default;
    /// Registers the device with the push service; `consent` to receive pushes.
    virtual void Initialize(bool consent) = 0;
    [[nodiscard]] virtual bool initialized() const = 0;
    /// Sends `message` to the push service (a debug push); ignored before Initialize.
    virtual void Send(const std::string& message) = 0;
};

} // namespace Engine
