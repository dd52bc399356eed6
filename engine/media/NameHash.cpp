/*
 * Computes a CRC-32 one byte at a time from a 256-entry table built at compile time.
 */
#include "engine/media/NameHash.h"

#include <array>
#include <cstdint>

namespace Engine {

namespace {
constexpr std::array<uint32_t, 256> MakeTable() {
    std::array<uint32_t, 256> table{};
    for (uint32_t i = 0; i < 256; ++i) {
        uint32_t c = i;
        for (int k = 0; k < 8; ++k)
            c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[i] = c;
    }
    return table;
}
constexpr std::array<uint32_t, 256> kTable = MakeTable();
} // namespace

int NameHash(std::string_view name) {
    uint32_t crc = 0xFFFFFFFFu;
    for (unsigned char byte : name)
        crc = kTable[(crc ^ byte) & 0xFF] ^ (crc >> 8);
    // Values above 0x7FFFFFFF come out negative: "123456789" has the CRC 0xCBF43926 and returns
    // -873187034.
    return static_cast<int>(crc ^ 0xFFFFFFFFu);
}

} // namespace Engine
