/*
 * Converts colours between float channels, bytes and text. Hex output and hex parsing both pass
 * through Color32, so hex text carries byte precision.
 */
#include "engine/math/Color.h"

#include "engine/text/Format.h"

namespace Engine {

namespace {

uint8_t ToByte(float channel) {
    return static_cast<uint8_t>(Mathf::RoundToInt(Mathf::Clamp01(channel) * 255.0f));
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

} // namespace

Color32::Color32(Color c) : r(ToByte(c.r)), g(ToByte(c.g)), b(ToByte(c.b)), a(ToByte(c.a)) {}

std::string Color::ToHex() const {
    static constexpr char digits[] = "0123456789ABCDEF";
    const Color32 bytes(*this);
    std::string text;
    for (const uint8_t channel : {bytes.r, bytes.g, bytes.b, bytes.a}) {
        text += digits[channel >> 4];
        text += digits[channel & 0xF];
    }
    return text;
}

std::string Color::ToString() const {
    return Format("RGBA({0:F3}, {1:F3}, {2:F3}, {3:F3})", r, g, b, a);
}

// "#FF8000" yields bytes 255, 128 and 0, with alpha staying at its preset 255.
std::optional<Color> Color::FromHex(std::string_view text) {
    if (!text.empty() && text.front() == '#') text.remove_prefix(1);
    // Both accepted lengths are even, so the loop can read text[i + 1] without passing the end.
    if (text.size() != 6 && text.size() != 8) return std::nullopt;
    uint8_t channels[4] = {0, 0, 0, 255};
    for (size_t i = 0; i < text.size(); i += 2) {
        const int high = HexDigit(text[i]);
        const int low = HexDigit(text[i + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        channels[i / 2] = static_cast<uint8_t>(high * 16 + low);
    }
    return Color(Color32(channels[0], channels[1], channels[2], channels[3]));
}

} // namespace Engine
