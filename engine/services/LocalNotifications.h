#pragma once

#include "engine/text/DateTime.h"

#include <optional>
#include <string>
#include <vector>

namespace Engine {

/// A channel that notifications are posted on (a category the player can switch off).
struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
};

/// A local notification to deliver at a moment of the device's local time.
struct LocalNotification {
    int id = 0; ///< given by Schedule
    std::string channel;
    std::string title;
    std::string body;
    std::optional<DateTime> deliveryTime; ///< local time; none: deliver at once
};

/// The device's local notifications: channels are set up once, then notifications are made, filled
/// in and scheduled.
class LocalNotifications {
public:
    virtual ~LocalNotifications() = default;

    /// Sets up the channels (replacing earlier ones); scheduling is possible from then on.
    virtual void Initialize(std::vector<NotificationChannel> channels) = 0;
    [[nodiscard]] virtual bool initialized() const = 0;
    /// A new notification on the first channel, or none when the device has no notification support
    /// or the service is not initialised.
    [[nodiscard]] virtual std::optional<LocalNotification> CreateNotification() = 0;
    /// Queues `notification` for delivery and returns its id, or 0 when it was refused (logged).
    virtual int Schedule(LocalNotification notification) = 0;
    /// The scheduled notifications, in order of delivery time.
    [[nodiscard]] virtual std::vector<LocalNotification> Pending() const = 0;
    /// Removes every scheduled notification.
    virtual void CancelAll() = 0;
};

} // namespace Engine
