/*
 * Tests scheduled notifications that outlive the service by being kept in notifications.json in a
 * data folder. A restart is played by opening a second service on the same folder, and the static
 * Read looks at the file without any service. Initialize has to come before notifications are
 * created or scheduled, and an id of 0 means that scheduling was refused.
 */
#include "engine/services/StoredLocalNotifications.h"

#include "RuntimeFixture.h"
#include "engine/services/FakeLocalNotifications.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

using namespace Engine;
using namespace Engine::Testing;

namespace {

class StoredNotifications : public RuntimeFixture {
public:
    TempDir dir;
    std::vector<NotificationChannel> channels{
        {"Default Notification Channel", "Mobile Notifications", "Mobile Notifications"}};

    // Creates, fills in and schedules one notification. Returns its id, or 0 if the service would
    // not create one, as happens before Initialize.
    static int Schedule(LocalNotifications& service, std::string title, std::optional<DateTime> time) {
        std::optional<LocalNotification> notification = service.CreateNotification();
        if (!notification) return 0;
        notification->title = std::move(title);
        notification->body = "Come back";
        notification->deliveryTime = time;
        return service.Schedule(*notification);
    }
};

TEST_F(StoredNotifications, KeepsTheScheduleInTheDataFolderInDeliveryOrder) {
    {
        StoredLocalNotifications service(dir.path().string());
        EXPECT_EQ(service.CreateNotification(), std::nullopt); // not initialised yet
        service.Initialize(channels);
        EXPECT_EQ(Schedule(service, "Tomorrow", DateTime(2026, 1, 2, 22, 0, 0)), 1);
        // Scheduled second but due first, so it gets id 2 and yet comes first in Pending.
        EXPECT_EQ(Schedule(service, "Tonight", DateTime(2026, 1, 1, 19, 0, 0)), 2);
    }
    StoredLocalNotifications reopened(dir.path().string());
    reopened.Initialize(channels);
    // The next id is 3 because the ids stored by the first service are taken into account;
    // starting again at 1 would give two notifications the same id.
    EXPECT_EQ(Schedule(reopened, "Later", DateTime(2026, 1, 3, 9, 0, 0)), 3); // ids go on
    const std::vector<LocalNotification> pending = reopened.Pending();
    ASSERT_EQ(pending.size(), 3u);
    EXPECT_EQ(pending[0].title, "Tonight");
    // The helper sets no channel, so this name was filled in by the service.
    EXPECT_EQ(pending[0].channel, "Default Notification Channel");
    EXPECT_EQ(pending[0].deliveryTime, DateTime(2026, 1, 1, 19, 0, 0));
    EXPECT_EQ(pending[1].title, "Tomorrow");
    EXPECT_EQ(pending[2].title, "Later");
    EXPECT_EQ(StoredLocalNotifications::Read(dir.path().string()).notifications.size(), 3u);

    reopened.CancelAll();
    EXPECT_TRUE(StoredLocalNotifications::Read(dir.path().string()).notifications.empty());
}

TEST_F(StoredNotifications, RefusesWhatItCannotDeliver) {
    StoredLocalNotifications service(dir.path().string());
    LocalNotification early;
    early.title = "Too early";
    EXPECT_EQ(service.Schedule(early), 0);
    EXPECT_TRUE(log().Contains("not initialised"));

    service.Initialize(channels);
    LocalNotification stray;
    stray.channel = "Elsewhere";
    EXPECT_EQ(service.Schedule(stray), 0);
    EXPECT_TRUE(log().Contains("no channel \"Elsewhere\""));
    EXPECT_TRUE(service.Pending().empty());
}

TEST_F(StoredNotifications, MovesADamagedFileAsideAndStartsEmpty) {
    // This is valid JSON with an id of the wrong type, so a wrong structure counts as damage just
    // as broken syntax would.
    dir.Write("notifications.json", "{\"notifications\": [{\"id\": \"one\"}]}");
    StoredLocalNotifications service(dir.path().string());
    EXPECT_TRUE(service.Pending().empty());
    EXPECT_TRUE(log().Contains("is damaged"));
    int kept = 0;
    // Adds 1 for each file name with the prefix. The damaged file must be kept exactly once under
    // its new name.
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
        kept += entry.path().filename().string().starts_with("notifications.json.damaged-");
    EXPECT_EQ(kept, 1);

    service.Initialize(channels);
    // Nothing is taken over from the damaged file, so ids start at 1 again. A missing delivery
    // time is accepted.
    EXPECT_EQ(Schedule(service, "Fresh", std::nullopt), 1);
    EXPECT_EQ(StoredLocalNotifications::Read(dir.path().string()).notifications.size(), 1u);
}

TEST_F(StoredNotifications, WithoutADataFolderKeepsNothingOnDisk) {
    StoredLocalNotifications service("");
    service.Initialize(channels);
    EXPECT_EQ(Schedule(service, "In memory", std::nullopt), 1);
    EXPECT_EQ(service.Pending().size(), 1u);
    EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

TEST(FakeLocalNotifications, PlaysADeviceWithoutSupport) {
    FakeLocalNotifications fake;
    fake.Initialize({{"Default Notification Channel", "Mobile Notifications", "Mobile Notifications"}});
    fake.supported = false;
    EXPECT_EQ(fake.CreateNotification(), std::nullopt);
    fake.supported = true;
    ASSERT_TRUE(fake.CreateNotification().has_value());
    // Ids are given out by Schedule, not by CreateNotification: the earlier creations, refused or
    // not, leave the first id at 1.
    EXPECT_EQ(fake.Schedule(*fake.CreateNotification()), 1);
    EXPECT_EQ(fake.scheduled().size(), 1u);
}

} // namespace
