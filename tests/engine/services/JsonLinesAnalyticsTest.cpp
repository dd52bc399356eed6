/*
 * Checks that analytics events are written as one JSON object per line in the data folder, and
 * that the default services can be swapped for recording fakes. The file tests write through the
 * service and then parse the file back with nlohmann::json. The services test makes its calls
 * through the Services accessors, first against the defaults and then against fakes handed to
 * ServiceRegistry.
 */
#include "engine/services/internal/JsonLinesAnalytics.h"

#include "RuntimeFixture.h"
#include "engine/services/FakeAnalytics.h"
#include "engine/services/FakePushNotifications.h"
#include "engine/services/FakeShare.h"
#include "engine/services/ServiceRegistry.h"
#include "engine/services/internal/LoggedPushNotifications.h"
#include "engine/services/internal/LoggedShare.h"

#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace Engine;
using namespace Engine::Testing;

namespace {

using JsonLinesAnalyticsFixture = RuntimeFixture;

TEST_F(JsonLinesAnalyticsFixture, AppendsOneJsonLinePerEvent) {
    TempDir dir;
    JsonLinesAnalytics analytics(dir.path().string());
    analytics.ReportEvent("Refil", {{"Stat", std::string("Hunger")}, {"By", std::string("Ads")}});
    analytics.ReportEvent("On Level Up", {{"Player Level", int64_t{4}}, {"Task Count", int64_t{12}}});
    JsonLinesAnalytics reopened(dir.path().string()); // appends, never truncates
    // The key and the value with \xff and \xfe are not valid UTF-8, which nlohmann::json refuses
    // both to dump by default and to parse. The line must still be written in a parseable form,
    // with both entries kept.
    reopened.ReportEvent("Daily Reward",
                         {{"Days Passed", int64_t{2}}, {"Bad \xff", std::string("text \xfe")}});

    std::ifstream file(dir.path() / "analytics.jsonl");
    std::vector<nlohmann::json> lines;
    // A malformed line makes parse throw, which fails the test.
    for (std::string line; std::getline(file, line);)
        lines.push_back(nlohmann::json::parse(line));
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]["event"], "Refil");
    // JSON objects compare by key, so the order in which the values were reported does not matter.
    EXPECT_EQ(lines[0]["values"], (nlohmann::json{{"By", "Ads"}, {"Stat", "Hunger"}}));
    EXPECT_EQ(lines[1]["values"]["Player Level"], 4);
    EXPECT_EQ(lines[0]["time"], clock().Now().ToString("o")); // the device clock
    EXPECT_EQ(lines[2]["values"].size(), 2u);
}

TEST_F(JsonLinesAnalyticsFixture, WithoutADataFolderOnlyCounts) {
    JsonLinesAnalytics analytics("");
    analytics.ReportEvent("On Skin Buyed", {{"Name", std::string("Fox")}});
    EXPECT_EQ(analytics.eventCount(), 1u);
    EXPECT_EQ(analytics.path(), "");
}

using PlatformServices = RuntimeFixture;

TEST_F(PlatformServices, DefaultsLogWhatTheyCannotDoAndFakesRecord) {
    EXPECT_FALSE(Services::Share().ShareText("https://play.example.com/store/apps/details?id=x"));
    EXPECT_TRUE(log().Contains("no share sheet"));
    Services::Push().Send("too early");
    EXPECT_TRUE(log().Contains("not initialised"));
    Services::Push().Initialize(true);
    EXPECT_TRUE(Services::Push().initialized());

    ServiceRegistry& registry = runtime().System<ServiceRegistry>();
    auto share = std::make_unique<FakeShare>();
    auto analytics = std::make_unique<FakeAnalytics>();
    auto push = std::make_unique<FakePushNotifications>();
    // The references are taken before the moves below empty the pointers; they are used to read
    // the fakes while the registry owns them.
    FakeShare& fakeShare = *share;
    FakeAnalytics& fakeAnalytics = *analytics;
    FakePushNotifications& fakePush = *push;
    registry.SetShare(std::move(share));
    registry.SetAnalytics(std::move(analytics));
    registry.SetPush(std::move(push));

    EXPECT_TRUE(Services::Share().ShareText("link"));
    Services::Analytics().ReportEvent("On Gift Pickuped", {{"Gift", std::string("Bone")}});
    Services::Push().Send("ignored before Initialize");
    Services::Push().Initialize(false);
    // Refused consent does not block sending: "hello" is recorded after Initialize(false), while
    // the text sent before Initialize is dropped.
    Services::Push().Send("hello");
    EXPECT_EQ(fakeShare.sharedTexts(), std::vector<std::string>{"link"});
    ASSERT_EQ(fakeAnalytics.events().size(), 1u);
    EXPECT_EQ(std::get<std::string>(fakeAnalytics.events()[0].values.at("Gift")), "Bone");
    EXPECT_EQ(fakePush.consent(), false);
    EXPECT_EQ(fakePush.sent(), std::vector<std::string>{"hello"});
}

} // namespace
