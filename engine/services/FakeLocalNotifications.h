#pragma once

#include "engine/services/LocalNotifications.h"

namespace Engine {

/// Local notifications for tests: records channels and scheduled notifications; `supported` false
/// plays a device without notification support (CreateNotification gives none).
class FakeLocalNotifications final : public LocalNotifications {
public:
    bool supported = true;

    void Initialize(std::vector<NotificationChannel> channels) override { channels_ = std::move(channels); }
    [[nodiscard]] bool initialized() const override { return !channels_.empty(); }
    [[nodiscard]] std::optional<LocalNotification> CreateNotification() override {
        if (!supported || channels_.empty()) return std::nullopt;
        LocalNotification notification;
        notification.channel = channels_.front().id;
        return notification;
    }
    int Schedule(LocalNotification notification) override {
        if (!initialized()) return 0;
        notification.id = static_cast<int>(scheduled_.size()) + 1;
        scheduled_.push_back(std::move(notification));
        return scheduled_.back().id;
    }
    [[nodiscard]] std::vector<LocalNotification> Pending() const override { return scheduled_; }
    void CancelAll() override { scheduled_.clear(); }

    [[nodiscard]] const std::vector<NotificationChannel>& channels() const { return channels_; }
    /// Every notification scheduled, in the order of the calls.
    [[nodiscard]] const std::vector<LocalNotification>& scheduled() const { return scheduled_; }

private:
    std::vector<NotificationChannel> channels_;
    std::vector<LocalNotification> scheduled_;
};

} // namespace Engine
