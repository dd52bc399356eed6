// animalworld: runs the sample world headless, checks content, and edits the saved preferences.

#include "RegisterAllTypes.h"
#include "engine/core/Entity.h"
#include "engine/log/Log.h"
#include "engine/prefs/PrefsFile.h"
#include "engine/runtime/Content.h"
#include "engine/runtime/Runtime.h"
#include "engine/services/StoredLocalNotifications.h"
#include "engine/text/Format.h"

#include <CLI/CLI.hpp>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fmt/core.h>
#include <optional>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace Engine;

namespace {

constexpr int kUsageError = 2;

fs::path DefaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return fs::path(xdg) / "animalworld";
    if (const char* home = std::getenv("HOME"); home && *home)
        return fs::path(home) / ".local/share/animalworld";
    return fs::current_path() / ".animalworld";
}

std::unique_ptr<Prefs> OpenStore(const fs::path& dataDir) {
    return OpenPrefsFile((dataDir / "prefs.sqlite").string());
}

struct WorldSummary {
    size_t entities = 0;
    size_t components = 0;
    uint64_t digest = 1469598103934665603ULL; // FNV-1a over names and rounded positions
};

void Digest(uint64_t& hash, std::string_view text) {
    for (unsigned char c : text)
        hash = (hash ^ c) * 1099511628211ULL;
}

void Summarise(const Entity& entity, WorldSummary& summary) {
    ++summary.entities;
    summary.components += entity.componentCount();
    const Vector3 p = entity.transform().position();
    Digest(summary.digest, entity.name());
    Digest(summary.digest, fmt::format("{:.3f},{:.3f},{:.3f}", p.x, p.y, p.z));
    for (size_t i = 0; i < entity.childCount(); ++i)
        Summarise(entity.childAt(i), summary);
}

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

struct RunOptions {
    std::string content = "content";
    std::string scene;
    std::optional<int> frames;
    std::optional<double> seconds;
    std::optional<uint32_t> seed;
    std::string dataDir;
};

int Run(const RunOptions& o) {
    ConsoleLogSink console(ConsoleLogSink::StderrIsTerminal());
    Log::AddSink(&console);
    const fs::path dataDir = o.dataDir.empty() ? DefaultDataDir() : fs::path(o.dataDir);
    int result = 0;
    {
        Runtime::Options options;
        options.contentRoot = o.content;
        options.prefs = OpenStore(dataDir);
        options.seed = o.seed;
        options.dataDirectory = dataDir.string();
        Runtime runtime(std::move(options));
        if (!runtime.content().projectErrors().empty()) {
            Log::RemoveSink(&console);
            return 1;
        }
        const ProjectSettings& project = runtime.project();
        const std::string scene = !o.scene.empty()         ? o.scene
                                  : project.scenes.empty() ? ""
                                                           : project.scenes.front();
        if (scene.empty() || !runtime.LoadScene(scene)) {
            std::fprintf(stderr, "No scene to run%s.\n", scene.empty() ? " (the project lists none)" : "");
            Log::RemoveSink(&console);
            return 1;
        }
        constexpr float dt = 1.0f / 60.0f;
        const int frames =
            o.frames ? *o.frames : static_cast<int>((o.seconds ? *o.seconds : 10.0) / dt + 0.5);
        const bool progress = isatty(STDOUT_FILENO) == 1 && frames >= 600;
        std::printf("%s: running scene '%s' for %d frames (data in %s)\n", project.productName.c_str(),
                    scene.c_str(), frames, dataDir.string().c_str());
        for (int i = 0; i < frames; ++i) {
            runtime.Step(dt);
            if (progress && i % 60 == 0) std::printf("\r  frame %d/%d", i, frames), std::fflush(stdout);
        }
        if (progress) std::printf("\r%*s\r", 30, "");
        WorldSummary summary;
        for (Entity* root : runtime.activeScene().GetRootGameObjects())
            Summarise(*root, summary);
        std::printf(
            "Ran %d frames, %.2f s of game time: %zu entities, %zu components, world digest %016llx\n",
            frames, runtime.time().time, summary.entities, summary.components,
            static_cast<unsigned long long>(summary.digest));
    }
    Log::RemoveSink(&console);
    return result;
}

int EditPrefs(const std::string& action, const std::string& key, const std::string& value,
              const std::string& type, const std::string& dataDirOption) {
    ConsoleLogSink console(ConsoleLogSink::StderrIsTerminal());
    Log::AddSink(&console);
    const fs::path dataDir = dataDirOption.empty() ? DefaultDataDir() : fs::path(dataDirOption);
    std::unique_ptr<Engine::Prefs> store = OpenStore(dataDir);
    int result = 0;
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
        if (!store->HasKey(key)) {
            std::fprintf(stderr, "No key '%s'.\n", key.c_str());
            result = 1;
        } else {
            show(key);
        }
    } else if (action == "set") {
        if (type == "int") {
            char* end = nullptr;
            const long v = std::strtol(value.c_str(), &end, 10);
            if (value.empty() || *end || v < INT32_MIN || v > INT32_MAX) {
                std::fprintf(stderr, "'%s' is not a 32-bit integer.\n", value.c_str());
                result = kUsageError;
            } else {
                store->SetInt(key, static_cast<int>(v));
            }
        } else if (type == "float") {
            char* end = nullptr;
            const float v = std::strtof(value.c_str(), &end);
            if (value.empty() || *end) {
                std::fprintf(stderr, "'%s' is not a number.\n", value.c_str());
                result = kUsageError;
            } else {
                store->SetFloat(key, v);
            }
        } else {
            store->SetString(key, value);
        }
        if (result == 0 && !store->Save()) result = 1;
    } else if (action == "delete") {
        store->DeleteKey(key);
        if (!store->Save()) result = 1;
    }
    Log::RemoveSink(&console);
    return result;
}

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
        const std::string when = n.deliveryTime ? n.deliveryTime->ToString("yyyy-MM-dd HH:mm:ss") : "at once";
        std::printf("%d\t%s\t%s\t%s\t%s\n", n.id, when.c_str(), n.channel.c_str(), n.title.c_str(),
                    n.body.c_str());
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    RegisterAllTypes();
    CLI::App app{"animalworld: the animal world game, headless"};
    app.require_subcommand(1);

    RunOptions run;
    CLI::App* runCommand = app.add_subcommand("run", "Run a scene headless and print what happened");
    runCommand->add_option("--content", run.content, "Content folder")->check(CLI::ExistingDirectory);
    runCommand->add_option("--scene", run.scene, "Scene name (default: the first of project.json)");
    auto* framesOption = runCommand->add_option("--frames", run.frames, "Frames to run (1/60 s each)")
                             ->check(CLI::PositiveNumber);
    runCommand->add_option("--seconds", run.seconds, "Seconds of game time to run")
        ->check(CLI::PositiveNumber)
        ->excludes(framesOption);
    runCommand->add_option("--seed", run.seed, "Seed of the random generator");
    runCommand->add_option("--data-dir", run.dataDir,
                           "Folder of the saved store (default: $XDG_DATA_HOME/animalworld)");

    std::string checkDir = "content";
    CLI::App* checkCommand = app.add_subcommand("check", "Load every content file and report every error");
    checkCommand->add_option("content", checkDir, "Content folder")->check(CLI::ExistingDirectory);

    std::string action, key, value, type = "string", prefsDataDir;
    CLI::App* prefsCommand = app.add_subcommand("prefs", "List, read, write or delete saved preferences");
    prefsCommand->add_option("action", action, "list, get, set or delete")
        ->required()
        ->check(CLI::IsMember({"list", "get", "set", "delete"}));
    prefsCommand->add_option("key", key, "Key");
    prefsCommand->add_option("value", value, "Value (set)");
    prefsCommand->add_option("--type", type, "Type of a value to set")
        ->check(CLI::IsMember({"int", "float", "string"}));
    prefsCommand->add_option("--data-dir", prefsDataDir, "Folder of the saved store");

    std::string notificationsDataDir;
    CLI::App* notificationsCommand = app.add_subcommand(
        "notifications", "List the scheduled local notifications (id, time, channel, title, body)");
    notificationsCommand->add_option("--data-dir", notificationsDataDir, "Folder of the saved data");

    try {
        app.parse(argc, argv);
        if (prefsCommand->parsed()) {
            if (action != "list" && key.empty())
                throw CLI::ValidationError("key", "a key is needed for " + action);
            if (action == "set" && prefsCommand->count("value") == 0)
                throw CLI::ValidationError("value", "a value is needed for set");
        }
    } catch (const CLI::Success& e) {
        return app.exit(e);
    } catch (const CLI::ParseError& e) {
        app.exit(e);
        return kUsageError;
    }

    if (runCommand->parsed()) return Run(run);
    if (checkCommand->parsed()) return Check(checkDir);
    if (notificationsCommand->parsed()) return ListNotifications(notificationsDataDir);
    return EditPrefs(action, key, value, type, prefsDataDir);
}
