// The preferences store opened on a file of any bytes: it is read, written and saved, or moved aside as
// damaged, and never crashes.

#include "engine/prefs/PrefsFile.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {
namespace fs = std::filesystem;
fs::path folder;
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    std::string pattern = (fs::temp_directory_path() / "aw-fuzz-store-XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::abort();
    folder = pattern;
    std::atexit([] {
        std::error_code ec;
        fs::remove_all(folder, ec);
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const fs::path file = folder / "prefs.sqlite";
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    {
        auto prefs = Engine::OpenPrefsFile(file.string());
        for (const std::string& key : prefs->Keys()) {
            (void)prefs->GetInt(key);
            (void)prefs->GetFloat(key);
            (void)prefs->GetString(key);
        }
        prefs->SetInt("Coins", 7);
        prefs->SetString("Name", "fuzz");
        (void)prefs->Save();
    }
    // A fresh folder for the next input (a damaged file is moved aside beside it).
    for (const auto& entry : fs::directory_iterator(folder))
        fs::remove_all(entry.path());
    return 0;
}
