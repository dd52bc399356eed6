#pragma once

#include "engine/services/LocalNotifications.h"

#include <string>

namespace Engine {

/// Local notifications of a desktop run: nothing pops up; the schedule is kept in
/// "<data folder>/notifications.json" (in memory when the run has no data folder), where
/// `animalworld notifications` lists it. Each change rewrites the file in one atomic step; a damaged
/// file is moved aside (kept), logged, and the schedule starts empty.
class StoredLocalNotifications final : public LocalNotifications {
public:
    /// `dataDirectory` empty: keep nothing on disk.
    explicit StoredLocalNotifications(std::string dataDirectory);

    void Initialize(std::vector<NotificationChannel> channels) override;
    [[nodiscard]] bool initialized() const override { return !channels_.empty(); }
    [[nodiscard]] std::optional<LocalNotification> CreateNotification() override;
    int Schedule(LocalNotification notification) override;
    [[nodiscard]] std::vector<LocalNotification> Pending() const override { return pending_; }
    void CancelAll() override;

    [[nodiscard]] const std::vector<NotificationChannel>& channels() const { return channels_; }

    /// The schedule kept in `dataDirectory` (empty when there is none); an unreadable file gives an
    /// error text instead. Reads only: used by the command line.
    struct Listing {
        std::vector<LocalNotification> notifications;
        std::string error;
    };
    [[nodiscard]] static Listing Read(const std::string& dataDirectory);

private:
    void Load();
    void Store() const;
    [[nodiscard]] std::string FilePath() const;

    std::string dataDirectory_;
    std::vector<NotificationChannel> channels_;
    std::vector<LocalNotification> pending_; // sorted by delivery time (none first), then id
    int nextId_ = 1;
};

} // namespace Engine
