// One content file of a small project, written from the input, is loaded strictly as `animalworld
// check` does and run for a few frames as `animalworld run` does. The first byte picks the file: the
// project, an asset, a template or the scene; the rest is its text.

#include "RegisterAllTypes.h"
#include "engine/core/Entity.h"
#include "engine/prefs/MemoryPrefs.h"
#include "engine/runtime/Content.h"
#include "engine/runtime/Runtime.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

struct FixtureFile {
    const char* path;
    const char* text; // when the input does not replace it
};

// The scene refers to the asset and the template, so that running it reads all three.
const FixtureFile kFiles[] = {
    {"project.json",
     R"({"productName": "Fuzz", "scenes": ["Main"], "tags": ["Animal"], "fixedTimestep": 0.02})"},
    {"Resources/Data/Fuzz.asset.json", R"({"type": "GameCore.IntVariable", "value": 3})"},
    {"Templates/Fuzz.template.json", R"({"name": "Fuzz", "components": [{"type": "Engine.BoxCollider"}]})"},
    {"scenes/Main.scene.json", R"({"entities": [{"name": "Root", "transform": {"position": [1, 2, 3]}}]})"},
};

fs::path root;

std::unique_ptr<Engine::Runtime> Start() {
    Engine::Runtime::Options options;
    options.contentRoot = root.string();
    options.prefs = std::make_unique<Engine::MemoryPrefs>();
    options.seed = 1;
    return std::make_unique<Engine::Runtime>(std::move(options));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    RegisterAllTypes();
    std::string pattern = (fs::temp_directory_path() / "aw-fuzz-content-XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::abort();
    root = pattern;
    std::atexit([] {
        std::error_code ec;
        fs::remove_all(root, ec);
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const size_t replaced = data[0] % std::size(kFiles);
    for (size_t i = 0; i < std::size(kFiles); ++i) {
        const fs::path file = root / kFiles[i].path;
        fs::create_directories(file.parent_path());
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        if (i == replaced)
            out.write(reinterpret_cast<const char*>(data + 1), static_cast<std::streamsize>(size - 1));
        else
            out << kFiles[i].text;
    }
    {
        // As `animalworld run`: the first scene, a few frames, the asset and a copy of the template.
        auto runtime = Start();
        if (runtime->LoadScene("Main")) {
            for (int frame = 0; frame < 3; ++frame)
                runtime->Step(0.02f);
        }
        runtime->content().LoadAsset("Resources/Data/Fuzz");
        if (Engine::Entity* prefab = runtime->content().LoadTemplate("Templates/Fuzz")) {
            runtime->Instantiate(*prefab);
            runtime->Step(0.02f);
        }
    }
    // As `animalworld check`: every file strictly, without hooks.
    Start()->content().CheckAll();
    return 0;
}
