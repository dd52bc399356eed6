/*
 * Keeps a list of notifications in memory and mirrors it to a JSON file, without showing any of
 * them. Construction reads the file back, and from then on the list in memory leads: a scheduled
 * entry or a cancellation causes the whole file to be written anew. Channels are not stored, so
 * Initialize has to supply at least one in each run before Schedule accepts anything. When loading
 * or storing fails, the error is logged and the schedule in memory carries on.
 */
#include "engine/services/StoredLocalNotifications.h"

#include "engine/log/Log.h"
#include "engine/prefs/internal/DamagedFile.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace fs = std::filesystem;

namespace Engine {
namespace {

constexpr const char* kFileName = "notifications.json";

// FromJson takes the time from deliveryTicks alone; the text in deliveryTime is not read back.
// Without a time both are written as null rather than left out, because FromJson throws when the
// deliveryTicks key is absent.
nlohmann::json ToJson(const LocalNotification& n) {
    nlohmann::json j{{"id", n.id}, {"channel", n.channel}, {"title", n.title}, {"body", n.body}};
    j["deliveryTime"] = n.deliveryTime ? nlohmann::json(n.deliveryTime->ToString("o")) : nlohmann::json();
    j["deliveryTicks"] = n.deliveryTime ? nlohmann::json(n.deliveryTime->Ticks()) : nlohmann::json();
    return j;
}

// Throws nlohmann::json exceptions or std::runtime_error on a malformed entry.
LocalNotification FromJson(const nlohmann::json& j) {
    LocalNotification n;
    n.id = j.at("id").get<int>();
    n.channel = j.at("channel").get<std::string>();
    n.title = j.at("title").get<std::string>();
    n.body = j.at("body").get<std::string>();
    const nlohmann::json& ticks = j.at("deliveryTicks");
    if (!ticks.is_null()) {
        n.deliveryTime = DateTime::FromTicks(ticks.get<int64_t>(), DateTimeKind::Local);
        if (!n.deliveryTime) throw std::runtime_error("deliveryTicks out of range");
    }
    // Schedule counts ids from 1 and returns 0 for a refusal, so a stored id of 0 or less is
    // treated as damage.
    if (n.id <= 0) throw std::runtime_error("id must be positive");
    return n;
}

// The sort in Read and the search in Schedule must use this same order. An entry without a time
// counts as -1 and comes before tick 0; at equal times the smaller id goes first.
bool Earlier(const LocalNotification& a, const LocalNotification& b) {
    const int64_t ta = a.deliveryTime ? a.deliveryTime->Ticks() : -1;
    const int64_t tb = b.deliveryTime ? b.deliveryTime->Ticks() : -1;
    return ta != tb ? ta < tb : a.id < b.id;
}

} // namespace

StoredLocalNotifications::StoredLocalNotifications(std::string dataDirectory)
    : dataDirectory_(std::move(dataDirectory)) {
    Load();
}

std::string StoredLocalNotifications::FilePath() const {
    return dataDirectory_.empty() ? std::string() : (fs::path(dataDirectory_) / kFileName).string();
}

StoredLocalNotifications::Listing StoredLocalNotifications::Read(const std::string& dataDirectory) {
    Listing listing;
    if (dataDirectory.empty()) return listing;
    const fs::path path = fs::path(dataDirectory) / kFileName;
    std::error_code error;
    if (!fs::exists(path, error)) return listing;
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    if (!file) {
        listing.error = "cannot read " + path.string();
        return listing;
    }
    try {
        const nlohmann::json root = nlohmann::json::parse(text.str());
        for (const nlohmann::json& entry : root.at("notifications"))
            listing.notifications.push_back(FromJson(entry));
    } catch (const std::exception& e) {
        // One bad entry drops the entries read before it too, so a caller gets either the full
        // schedule or an error.
        listing.notifications.clear();
        listing.error = path.string() + " is damaged: " + e.what();
    }
    std::sort(listing.notifications.begin(), listing.notifications.end(), Earlier);
    return listing;
}

void StoredLocalNotifications::Load() {
    Listing listing = Read(dataDirectory_);
    if (!listing.error.empty()) {
        // Moved before anything is stored, because the rename in Store would replace the file.
        // pending_ stays empty and nextId_ stays 1.
        const MovedFile moved = MoveDamagedFileAside(FilePath(), std::chrono::system_clock::now());
        Log::Error("Scheduled notifications: " + listing.error + "; " +
                   (moved.moved ? "kept as " + moved.path + ", starting with none."
                                : "it could not be moved aside (" + moved.error + "); starting with none."));
        return;
    }
    pending_ = std::move(listing.notifications);
    // Numbering continues after the largest stored id: with 3 and 7 on file, the next is 8.
    for (const LocalNotification& n : pending_)
        nextId_ = std::max(nextId_, n.id + 1);
}

void StoredLocalNotifications::Store() const {
    if (dataDirectory_.empty()) return;
    nlohmann::json list = nlohmann::json::array();
    for (const LocalNotification& n : pending_)
        list.push_back(ToJson(n));
    const nlohmann::json root{{"notifications", list}};
    const fs::path path = FilePath();
    const fs::path temporary = path.string() + ".tmp";
    std::error_code error;
    fs::create_directories(path.parent_path(), error);
    {
        std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
        // Invalid UTF-8 in a text is replaced; with the default handler dump would throw.
        file << root.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
        // Pushes out buffered bytes so that a full disk is noticed by the test below, while the
        // old file is still in place.
        file.flush();
        if (!file) {
            Log::Error("Scheduled notifications cannot be written to " + temporary.string() + ".");
            return;
        }
    }
    // A rename replaces the file in one step: a crash leaves either the old or the new schedule.
    fs::rename(temporary, path, error);
    if (error)
        Log::Error("Scheduled notifications cannot be stored in " + path.string() + ": " + error.message());
}

void StoredLocalNotifications::Initialize(std::vector<NotificationChannel> channels) {
    if (channels.empty())
        Log::Warning("Local notifications initialised without a channel; nothing can be scheduled.");
    channels_ = std::move(channels);
}

std::optional<LocalNotification> StoredLocalNotifications::CreateNotification() {
    if (channels_.empty()) return std::nullopt;
    LocalNotification notification;
    notification.channel = channels_.front().id;
    return notification;
}

int StoredLocalNotifications::Schedule(LocalNotification notification) {
    if (channels_.empty()) {
        Log::Warning("Notification \"" + notification.title +
                     "\" not scheduled: local notifications are not initialised.");
        return 0;
    }
    const bool knownChannel =
        std::any_of(channels_.begin(), channels_.end(),
                    [&](const NotificationChannel& c) { return c.id == notification.channel; });
    if (!knownChannel) {
        Log::Warning("Notification \"" + notification.title + "\" not scheduled: no channel \"" +
                     notification.channel + "\".");
        return 0;
    }
    notification.id = nextId_++;
    // pending_ is already sorted, so inserting here keeps it so. With entries at ticks 100 and
    // 200, a new one at 100 lands between them, since its id is the larger.
    const auto position = std::upper_bound(pending_.begin(), pending_.end(), notification, Earlier);
    pending_.insert(position, notification);
    Store();
    return notification.id;
}

// nextId_ keeps its value, so cancelled ids are not handed out again during this run.
void StoredLocalNotifications::CancelAll() {
    pending_.clear();
    Store();
}

} // namespace Engine
