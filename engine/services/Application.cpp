/*
 * Checks an address against a short list of schemes before handing it to the virtual-looking step
 * Open; refused ones are logged and return false.
 */
#include "engine/services/Application.h"

#include "engine/log/Log.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace Engine {

bool IsOpenableAddress(std::string_view address) {
    static constexpr std::array<std::string_view, 3> kSchemes = {"http://", "https://", "market://"};
    // Taken as unsigned char, bytes from 0x80 up pass instead of comparing as negative.
    const bool clean =
        std::none_of(address.begin(), address.end(), [](unsigned char c) { return c <= ' ' || c == 0x7f; });
    if (!clean) return false;
    for (std::string_view scheme : kSchemes) {
        if (address.size() <= scheme.size()) continue;
        const bool matches = std::equal(scheme.begin(), scheme.end(), address.begin(), [](char a, char b) {
            return a == std::tolower(static_cast<unsigned char>(b));
        });
        if (matches) return true;
    }
    return false;
}

bool Application::OpenURL(std::string_view address) {
    if (!IsOpenableAddress(address)) {
        Log::Warning("Refused to open \"" + std::string(address) +
                     "\": only http, https and market addresses can be opened.");
        return false;
    }
    Open(std::string(address));
    return true;
}

} // namespace Engine
