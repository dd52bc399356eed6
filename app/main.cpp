// animalworld: runs the sample world headless, checks content, and edits the saved preferences.

#include "GameCore/variables/IntVariable.h"
#include "RegisterAllTypes.h"
#include "app/bot/Bot.h"
#include "app/bot/RunRecorder.h"
#include "app/bot/Snapshot.h"
#include "engine/core/Entity.h"
#include "engine/log/Log.h"
#include "engine/prefs/PrefsFile.h"
#include "engine/runtime/Content.h"
#include "engine/runtime/Runtime.h"
#include "engine/services/StoredLocalNotifications.h"
#include "engine/text/Format.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fmt/core.h>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace Engine;

namespace {

// Exit code for bad arguments, distinct from the 1 that the commands return when their work fails.
constexpr int kUsageError = 2;
// Game time advances by this fixed step whatever the real time, so a run goes as fast as the
// machine allows.
constexpr float kFrameSeconds = 1.0f / 60.0f;
// The longest run the frame counter can hold: INT_MAX frames of 1/60 s.
constexpr double kMaxRunSeconds = 2147483647.0 / 60.0;

/// A whole decimal 32-bit integer: no blanks, no sign other than a leading '-', nothing after it.
std::optional<int> ParseInt(const std::string& text) {
    // from_chars ignores the locale and stops at the first character it cannot use. "12x"
    // therefore fails because the stop is not the end, and "99999999999" fails with a range error
    // rather than wrapping.
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
    return value;
}

/// A finite decimal number that a float holds: no blanks, no hexadecimal, nothing after it.
std::optional<float> ParseFloat(const std::string& text) {
    float value = 0;
    const char* end = text.data() + text.size();
    // The general format takes "0x10" as 0 and stops at the x, which the end test then refuses.
    // "inf" and "nan" do parse, hence the extra test for a finite value; "1e50" is a range error.
    const auto [stop, error] = std::from_chars(text.data(), end, value, std::chars_format::general);
    if (text.empty() || error != std::errc() || stop != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

// Tries XDG_DATA_HOME, then HOME, then the working directory. A variable that is set but empty
// counts as unset.
fs::path DefaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return fs::path(xdg) / "animalworld";
    if (const char* home = std::getenv("HOME"); home && *home)
        return fs::path(home) / ".local/share/animalworld";
    return fs::current_path() / ".animalworld";
}

// Run and EditPrefs both open their store here, so the prefs command sees what a run has saved in
// the same folder.
std::unique_ptr<Prefs> OpenStore(const fs::path& dataDir) {
    return OpenPrefsFile((dataDir / "prefs.sqlite").string());
}

// Totals over a scene. The digest allows two runs to be compared by one number: the same names and
// positions, visited in the same order, give the same value.
struct WorldSummary {
    size_t entities = 0;
    size_t components = 0;
    uint64_t digest = 1469598103934665603ULL; // FNV-1a over names and rounded positions
};

// Continues from the hash it is given, so the outcome depends on the order of the calls. The
// multiplication wraps modulo 2^64, which is well defined for unsigned integers.
void Digest(uint64_t& hash, std::string_view text) {
    for (unsigned char c : text)
        hash = (hash ^ c) * 1099511628211ULL;
}

// Counts an entity, then its children in order. `skip` is compared by address and leaves out its
// whole subtree, which is how Run keeps the bot out of the totals; null leaves out nothing.
void Summarise(const Entity& entity, WorldSummary& summary, const Entity* skip) {
    if (&entity == skip) return;
    ++summary.entities;
    summary.components += entity.componentCount();
    const Vector3 p = entity.transform().position();
    Digest(summary.digest, entity.name());
    // Three decimals hide tiny differences: 1.00004 and 1 both go in as "1.000".
    Digest(summary.digest, fmt::format("{:.3f},{:.3f},{:.3f}", p.x, p.y, p.z));
    for (size_t i = 0; i < entity.childCount(); ++i)
        Summarise(entity.childAt(i), summary, skip);
}

// Loads no scene; it asks a Runtime over the folder to check all its content. Errors go to stderr
// and give exit code 1, the closing line of a faultless check goes to stdout.
int Check(const std::string& contentDir) {
    CaptureLogSink quiet; // errors are reported below, once, with their location
    Runtime::Options options;
    options.contentRoot = contentDir;
    Runtime runtime(std::move(options));
    const std::vector<ContentError> errors = runtime.content().CheckAll();
    for (const ContentError& e : errors)
        std::fprintf(stderr, "%s\n", e.ToString().c_str());
    if (!errors.empty()) {
        std::fprintf(stderr, "%zu error(s) in %s\n", errors.size(), contentDir.c_str());
        return 1;
    }
    std::printf("%s: %zu files, no errors\n", contentDir.c_str(), runtime.content().files().size());
    return 0;
}

/// Passes log lines to the console, first wiping the progress line when one is on screen (the next
/// progress update draws it again below them).
class ProgressAwareSink final : public LogSink {
public:
    // Keeps a reference, so the console sink must outlive this one; Run declares it first for that
    // reason.
    explicit ProgressAwareSink(LogSink& console) : console_(console) {}
    void Write(const LogEntry& entry) override {
        if (progressShown) {
            // Goes back to the first column and erases to the end of the line. The flush has to
            // come before the entry is passed on, because stdout is buffered and the entry may
            // leave by another stream.
            std::printf("\r\033[K");
            std::fflush(stdout);
            progressShown = false;
        }
        console_.Write(entry);
    }
    // Set by the loop in Run after it draws the line, and cleared here once the line is wiped.
    bool progressShown = false;

private:
    LogSink& console_;
};

// What the command line gave. An empty or unset field stands for a default that Run picks: the
// first scene of the project, 10 seconds, the usual data folder, no trace and no snapshot.
struct RunOptions {
    std::string content = "content";
    std::string scene;
    std::optional<int> frames;
    std::optional<double> seconds;
    std::optional<uint32_t> seed;
    std::string dataDir;
    bool bot = false;
    std::string trace;
    std::string snapshot;
};

/// The value of the integer variable asset at `path`, or null when the content has none.
std::optional<int> IntAt(std::string_view path) {
    if (auto* variable = Resources::Load<GameCore::IntVariable>(path)) return variable->value();
    return std::nullopt;
}

// A dash marks a variable the content lacks, so that it is not mistaken for a balance of 0.
std::string Shown(std::optional<int> value) {
    return value ? std::to_string(*value) : std::string("-");
}

/// Entries of a stored JSON list ("Partners", "Childs"); 0 when absent or not a list.
size_t StoredListLength(Prefs& prefs, const std::string& key) {
    // With exceptions turned off, malformed text parses to a discarded value, which is not an
    // array and so counts as 0.
    const nlohmann::json list = nlohmann::json::parse(prefs.GetString(key, "[]"), nullptr, false);
    return list.is_array() ? list.size() : 0;
}

// Names come out in sorted order: {story: 1, need: 2} becomes "need 2, story 1", and an empty map
// "none".
std::string Joined(const std::map<std::string, int>& counts) {
    std::string text;
    for (const auto& [name, count] : counts)
        text += (text.empty() ? "" : ", ") + fmt::format("{} {}", name, count);
    return text.empty() ? "none" : text;
}

// Coins, level and story mission come from the live variables, but the allies from the store. Run
// therefore calls this after Quit and while the runtime still exists.
void PrintBotSummary(const App::RunRecorder& recorder, const App::Bot& bot, const App::FrameTimes& times,
                     Prefs& prefs) {
    std::printf("Missions completed: %d (%s)\n", recorder.missionsDone(),
                Joined(recorder.missionsByKind()).c_str());
    std::printf("Rewards credited: %s\n", Joined(recorder.rewards()).c_str());
    std::printf("Coins %s, level %s, story mission %s, allies: %zu partner(s), %zu child(ren)\n",
                Shown(IntAt("Data/Player/Coins")).c_str(),
                Shown(IntAt("Data/Player/Stats/Experience/PlayerLevel")).c_str(),
                Shown(IntAt("Data/Missions/StoryMissionNumber")).c_str(), StoredListLength(prefs, "Partners"),
                StoredListLength(prefs, "Childs"));
    std::printf("Bot: %d button presses, last doing: %s\n", bot.clicks(), bot.doing().c_str());
    std::printf("Logic time per frame: mean %.3f ms, p99 %.3f ms, max %.3f ms\n", times.Mean(),
                times.Percentile99(), times.Max());
}

// Plays a scene for a fixed number of frames and reports on it. The inner block bounds the life of
// the runtime: locals end in reverse order, so the recorder gives back the trace hook before the
// runtime is torn down. Failures to start return 1 at once; later ones set `result` and let the
// remaining steps finish.
int Run(const RunOptions& o) {
    ConsoleLogSink terminal(ConsoleLogSink::StderrIsTerminal());
    ProgressAwareSink console(terminal);
    // The sink lives on this stack frame, so each way out of the function has to take it off the
    // log again.
    Log::AddSink(&console);
    const fs::path dataDir = o.dataDir.empty() ? DefaultDataDir() : fs::path(o.dataDir);
    int result = 0;
    {
        Runtime::Options options;
        options.contentRoot = o.content;
        // Ownership of the store moves into the runtime with the options; from here on it is
        // reached through runtime.prefs().
        options.prefs = OpenStore(dataDir);
        options.seed = o.seed;
        options.dataDirectory = dataDir.string();
        Runtime runtime(std::move(options));
        if (!runtime.content().projectErrors().empty()) {
            Log::RemoveSink(&console);
            return 1;
        }
        const ProjectSettings& project = runtime.project();
        // The option wins over the project's first scene, and an empty name means that there is
        // neither.
        const std::string scene = !o.scene.empty()         ? o.scene
                                  : project.scenes.empty() ? ""
                                                           : project.scenes.front();
        // The name is tested first, so LoadScene is not called with an empty one.
        if (scene.empty() || !runtime.LoadScene(scene)) {
            std::fprintf(stderr, "No scene to run%s.\n", scene.empty() ? " (the project lists none)" : "");
            Log::RemoveSink(&console);
            return 1;
        }
        std::FILE* traceFile = nullptr;
        // Opening with "w" empties an existing file, so this waits until the scene has loaded: a
        // run that fails earlier leaves the old trace alone. Without the option the pointer stays
        // null and the recorder just counts.
        if (!o.trace.empty() && !(traceFile = std::fopen(o.trace.c_str(), "w"))) {
            std::fprintf(stderr, "Cannot write the trace to %s.\n", o.trace.c_str());
            Log::RemoveSink(&console);
            return 1;
        }
        // Needed without a trace as well, because the progress line and the bot's summary read its
        // counts. It is installed after the scene has loaded, so what was reported during loading
        // is not in it.
        App::RunRecorder recorder(traceFile);
        App::Bot* bot = nullptr;
        if (o.bot) {
            bot = Entity::Create("Bot")->AddComponent<App::Bot>();
            // The xor gives the bot a different seed from the world's, though still one that
            // follows from it. Without --seed the bot gets the same value in each run.
            bot->SetSeed(o.seed.value_or(0) ^ 0x5eedb07u);
        }
        const Entity* botEntity = bot ? &bot->entity() : nullptr;
        // The division below is rounded, not cut off: as a float 1/60 is slightly too large, so 10
        // s / dt comes to just under 600 and truncating would lose a frame.
        constexpr float dt = kFrameSeconds;
        // The options are range-checked when parsed, so the frame count fits an int.
        const int frames =
            o.frames ? *o.frames : static_cast<int>(std::lround((o.seconds ? *o.seconds : 10.0) / dt));
        // Output to a file or pipe stays free of control codes, and runs shorter than 600 frames,
        // 10 s of game time, go without the line.
        const bool progress = isatty(STDOUT_FILENO) == 1 && frames >= 600;
        std::printf("%s: running scene '%s' for %d frames (data in %s)\n", project.productName.c_str(),
                    scene.c_str(), frames, dataDir.string().c_str());
        std::fflush(stdout); // seen at once also when the output is a file or a pipe
        App::FrameTimes times;
        // The cap of 4194304 samples, about 32 MB, keeps a very long run from asking for memory in
        // proportion to its frames.
        times.milliseconds.reserve(static_cast<size_t>(std::min(frames, 1 << 22)));
        for (int i = 0; i < frames; ++i) {
            // Just the step is timed, so drawing the progress line does not count. A steady clock
            // is not moved by changes to the system time.
            const auto begin = std::chrono::steady_clock::now();
            runtime.Step(dt);
            const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - begin;
            // Samples past the reserved room are dropped, so the vector does not grow during the
            // loop, and in a very long run the statistics describe its first part.
            if (times.milliseconds.size() < times.milliseconds.capacity())
                times.milliseconds.push_back(took.count());
            // Redraws twice per second of game time.
            if (progress && i % 30 == 0) {
                // One line, rewritten in place.
                std::printf("\r\033[K  %7.1f s  frame %d/%d  missions %d  coins %s  level %s",
                            runtime.time().time, i, frames, recorder.missionsDone(),
                            Shown(IntAt("Data/Player/Coins")).c_str(),
                            Shown(IntAt("Data/Player/Stats/Experience/PlayerLevel")).c_str());
                if (bot) std::printf("  (%s)", bot->doing().c_str());
                std::fflush(stdout);
                // Tells the log sink that it must wipe the line before its next entry.
                console.progressShown = true;
            }
        }
        // Clears what is left of the progress line, so the report starts on an empty one.
        if (progress) std::printf("\r\033[K");
        // Taken before Quit, so the digest describes the world right after the last frame.
        WorldSummary summary;
        for (Entity* root : runtime.activeScene().GetRootGameObjects())
            Summarise(*root, summary, botEntity);
        std::printf(
            "Ran %d frames, %.2f s of game time: %zu entities, %zu components, world digest %016llx\n",
            frames, runtime.time().time, summary.entities, summary.components,
            static_cast<unsigned long long>(summary.digest));
        // The game quits before the balances are reported: rewards still on their way are credited
        // then, so the summary shows what the store keeps.
        runtime.Quit();
        // Quit does not end the life of the runtime object: the bot, the variables and the store
        // are still read from it below.
        if (bot)
            PrintBotSummary(recorder, *bot, times, runtime.prefs());
        else
            std::printf("Logic time per frame: mean %.3f ms, p99 %.3f ms, max %.3f ms\n", times.Mean(),
                        times.Percentile99(), times.Max());
        if (!o.snapshot.empty()) {
            std::vector<App::Snapshot::Kind> legend;
            std::string error;
            // Without a bot there is no trail, and an empty path draws nothing.
            if (App::Snapshot::Write(o.snapshot, bot ? bot->trail() : std::vector<Vector3>{}, 1024, legend,
                                     error)) {
                std::string kinds;
                // A kind "hare" with the colour 192, 90, 159 and a count of 3 reads "hare #c05a9f
                // x3".
                for (const App::Snapshot::Kind& k : legend)
                    kinds += fmt::format("{}{} #{:02x}{:02x}{:02x} x{}", kinds.empty() ? "" : ", ", k.name,
                                         k.r, k.g, k.b, k.count);
                std::printf("Snapshot written to %s (player white, path yellow, ways brown; %s)\n",
                            o.snapshot.c_str(), kinds.c_str());
            } else {
                std::fprintf(stderr, "Snapshot: %s.\n", error.c_str());
                // Only the exit code changes; the trace still has to be closed below.
                result = 1;
            }
        }
        if (traceFile) {
            // The recorder stays installed until the block ends, so it has to let go of the file
            // before the file is closed; a later callback would otherwise write to a closed
            // stream.
            recorder.StopTrace();
            // fclose writes out what is still buffered, so a full disk may not show before this
            // point. It stands first in the condition so that the file is closed even when an
            // earlier write has already failed.
            if (std::fclose(traceFile) != 0 || recorder.traceFailed()) {
                std::fprintf(stderr, "The trace %s is incomplete: writing it failed.\n", o.trace.c_str());
                result = 1;
            }
        }
        // Reported for information; the exit code stays as it is.
        if (const std::string problem = runtime.prefs().SaveProblem(); !problem.empty())
            std::printf("Progress is not being saved: %s.\n", problem.c_str());
    }
    // Comes after the block, so messages logged while the runtime is torn down still reach the
    // console.
    Log::RemoveSink(&console);
    return result;
}

// Arguments of the prefs command. Of the two parsed values main fills at most one, according to
// `type`; for a string both stay empty and `value` is used as it was given.
struct PrefsOptions {
    std::string action, key, value, type = "string", dataDir;
    std::optional<int> intValue;     // set --type int, parsed before the store is opened
    std::optional<float> floatValue; // set --type float
};

// Carries out one action on the store without starting a runtime. It expects arguments that main
// has already checked, and returns 1 when the key to get is absent or a change cannot be saved.
int EditPrefs(const PrefsOptions& o) {
    const std::string& action = o.action;
    const std::string& key = o.key;
    ConsoleLogSink console(ConsoleLogSink::StderrIsTerminal());
    Log::AddSink(&console);
    const fs::path dataDir = o.dataDir.empty() ? DefaultDataDir() : fs::path(o.dataDir);
    std::unique_ptr<Engine::Prefs> store = OpenStore(dataDir);
    int result = 0;
    // Prints key, type and value separated by tabs. The stored kind is asked for first, so that
    // the value is read with the matching getter; a key without a kind prints nothing.
    auto show = [&](const std::string& k) {
        switch (store->Kind(k)) {
        case PrefKind::Int:
            std::printf("%s\tint\t%d\n", k.c_str(), store->GetInt(k));
            break;
        case PrefKind::Float:
            std::printf("%s\tfloat\t%s\n", k.c_str(), ToString(store->GetFloat(k)).c_str());
            break;
        case PrefKind::String:
            std::printf("%s\tstring\t%s\n", k.c_str(), store->GetString(k).c_str());
            break;
        case PrefKind::None:
            break;
        }
    };
    if (action == "list") {
        for (const std::string& k : store->Keys())
            show(k);
    } else if (action == "get") {
        // Tested here because show stays silent about an absent key, and a script needs the exit
        // code to notice.
        if (!store->HasKey(key)) {
            std::fprintf(stderr, "No key '%s'.\n", key.c_str());
            result = 1;
        } else {
            show(key);
        }
    } else if (action == "set") {
        // Asks whether a number was parsed, not whether it is nonzero, so 0 can be stored as an
        // int or a float.
        if (o.intValue)
            store->SetInt(key, *o.intValue);
        else if (o.floatValue)
            store->SetFloat(key, *o.floatValue);
        else
            store->SetString(key, o.value);
        if (!store->Save()) result = 1;
    } else if (action == "delete") {
        // An absent key is not reported, unlike with get; the exit code depends on the save alone.
        store->DeleteKey(key);
        if (!store->Save()) result = 1;
    }
    Log::RemoveSink(&console);
    return result;
}

// Reads the stored list straight from the data folder, with no runtime. An empty list is a normal
// result with exit code 0; a read error gives 1.
int ListNotifications(const std::string& dataDirOption) {
    const fs::path dataDir = dataDirOption.empty() ? DefaultDataDir() : fs::path(dataDirOption);
    const StoredLocalNotifications::Listing listing = StoredLocalNotifications::Read(dataDir.string());
    if (!listing.error.empty()) {
        std::fprintf(stderr, "%s\n", listing.error.c_str());
        return 1;
    }
    if (listing.notifications.empty())
        std::printf("No scheduled notifications in %s.\n", dataDir.string().c_str());
    for (const LocalNotification& n : listing.notifications) {
        // A notification without a delivery time has nothing to format and is shown as "at once".
        const std::string when = n.deliveryTime ? n.deliveryTime->ToString("yyyy-MM-dd HH:mm:ss") : "at once";
        std::printf("%d\t%s\t%s\t%s\t%s\n", n.id, when.c_str(), n.channel.c_str(), n.title.c_str(),
                    n.body.c_str());
    }
    return 0;
}

/// The parse error, then the usage of the command it concerns; the exit code for bad arguments.
int UsageError(const CLI::App& app, const std::string& message) {
    // Starts with the program itself, whose help is right when no subcommand was recognised. The
    // filter accepts all subcommands, and at most one of them can have been parsed.
    const CLI::App* about = &app;
    for (const CLI::App* sub : app.get_subcommands([](const CLI::App*) { return true; }))
        if (sub->parsed()) about = sub;
    std::fprintf(stderr, "%s\n\n%s", message.c_str(), about->help().c_str());
    return kUsageError;
}

} // namespace

// Registers the types, describes the command line, checks the arguments and hands over to one
// command. The exit code is 0 for success, 1 when a command fails and 2 for bad arguments.
int main(int argc, char** argv) {
    RegisterAllTypes();
    CLI::App app{"animalworld: the animal world game, headless"};
    // One subcommand at most while parsing, so that an unknown flag is reported as itself; that one
    // is given is checked after the parse.
    app.require_subcommand(0, 1);

    // The options are bound to these variables by reference and filled during the parse, so they
    // must live as long as `app` is in use.
    RunOptions run;
    CLI::App* runCommand = app.add_subcommand("run", "Run a scene headless and print what happened");
    runCommand->add_option("--content", run.content, "Content folder")->check(CLI::ExistingDirectory);
    runCommand->add_option("--scene", run.scene, "Scene name (default: the first of project.json)");
    // Kept in a variable so that --seconds can be declared incompatible with it.
    auto* framesOption = runCommand->add_option("--frames", run.frames, "Frames to run (1/60 s each)")
                             ->check(CLI::Range(1, std::numeric_limits<int>::max()));
    runCommand->add_option("--seconds", run.seconds, "Seconds of game time to run")
        ->check(CLI::Validator(
            [](const std::string& text) -> std::string {
                // Text that is no number yields 0 and so fails the test for a value above 0.
                const double seconds = std::strtod(text.c_str(), nullptr);
                // An empty string tells the parser that the value is accepted. The upper limit,
                // 35791394 whole seconds, is what lets Run put the frame count into an int.
                if (std::isfinite(seconds) && seconds > 0 && seconds <= kMaxRunSeconds) return {};
                return "must be a number of seconds above 0 and at most " +
                       std::to_string(static_cast<long long>(kMaxRunSeconds));
            },
            "SECONDS"))
        ->excludes(framesOption);
    runCommand->add_option("--seed", run.seed, "Seed of the random generator");
    runCommand->add_option("--data-dir", run.dataDir,
                           "Folder of the saved store (default: $XDG_DATA_HOME/animalworld)");
    runCommand->add_flag("--bot", run.bot,
                         "Let the bot play: it sees the screen and uses the player's inputs");
    runCommand->add_option("--trace", run.trace,
                           "Write one JSON line per event raise, listener call, variable write and task or "
                           "mission state change to FILE");
    runCommand->add_option("--snapshot", run.snapshot,
                           "Write a top-down picture of the world at the end (PNG)");

    std::string checkDir = "content";
    CLI::App* checkCommand = app.add_subcommand("check", "Load every content file and report every error");
    checkCommand->add_option("content", checkDir, "Content folder")->check(CLI::ExistingDirectory);

    PrefsOptions prefs;
    CLI::App* prefsCommand = app.add_subcommand("prefs", "List, read, write or delete saved preferences");
    prefsCommand->add_option("action", prefs.action, "list, get, set or delete")
        ->required()
        ->check(CLI::IsMember({"list", "get", "set", "delete"}));
    // Key and value are optional to the parser, since the action decides whether they are needed;
    // that is checked after the parse.
    prefsCommand->add_option("key", prefs.key, "Key");
    prefsCommand->add_option("value", prefs.value, "Value (set)");
    prefsCommand->add_option("--type", prefs.type, "Type of a value to set")
        ->check(CLI::IsMember({"int", "float", "string"}));
    prefsCommand->add_option("--data-dir", prefs.dataDir, "Folder of the saved store");

    std::string notificationsDataDir;
    CLI::App* notificationsCommand = app.add_subcommand(
        "notifications", "List the scheduled local notifications (id, time, channel, title, body)");
    notificationsCommand->add_option("--data-dir", notificationsDataDir, "Folder of the saved data");

    try {
        app.parse(argc, argv);
        // The checks made here throw the parser's own exception types, so they end in the same
        // message, help text and exit code as its errors.
        if (app.get_subcommands().empty()) throw CLI::RequiredError("A subcommand");
        if (prefsCommand->parsed()) {
            if (prefs.action != "list" && prefs.key.empty())
                throw CLI::ValidationError("key", "a key is needed for " + prefs.action);
            // Counts the argument instead of testing it for emptiness, so an empty string given on
            // purpose can be stored.
            if (prefs.action == "set" && prefsCommand->count("value") == 0)
                throw CLI::ValidationError("value", "a value is needed for set");
            // Values are checked before the store is opened, so a refused value creates nothing.
            if (prefs.action == "set" && prefs.type == "int" && !(prefs.intValue = ParseInt(prefs.value)))
                throw CLI::ValidationError("value", "'" + prefs.value + "' is not a 32-bit integer");
            // A successful parse also fills floatValue, which is how EditPrefs later knows the
            // type.
            if (prefs.action == "set" && prefs.type == "float" &&
                !(prefs.floatValue = ParseFloat(prefs.value)))
                throw CLI::ValidationError("value", "'" + prefs.value + "' is not a finite float");
        }
    } catch (const CLI::Success& e) {
        // A request for help arrives as this exception, and exit prints the text and returns 0.
        // The handler has to come first, because Success derives from ParseError and would
        // otherwise be reported as a usage error.
        return app.exit(e);
    } catch (const CLI::ParseError& e) {
        return UsageError(app, e.what());
    }

    if (runCommand->parsed()) return Run(run);
    if (checkCommand->parsed()) return Check(checkDir);
    if (notificationsCommand->parsed()) return ListNotifications(notificationsDataDir);
    // One subcommand is certain after the check above, so what remains here is prefs.
    return EditPrefs(prefs);
}
