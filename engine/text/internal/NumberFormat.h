#pragma once

// .NET numeric formatting in the invariant culture, behind FormatArg; not for game code.

#include <cstdint>
#include <string>
#include <string_view>

namespace Engine::TextInternal {

/// An integer argument: its bits sign-extended to 64, whether its type is signed, and the type's size in
/// bytes (hexadecimal and binary show a negative value in the type's own width).
struct IntegerValue {
    uint64_t bits = 0;
    bool isSigned = false;
    int size = 8;
};

/// Appends `value` formatted by a standard (C, D, E, F, G, N, P, R, X, B with optional precision up to
/// 999) or custom numeric format; false, appending nothing, if the format is invalid for an integer.
[[nodiscard]] bool AppendInteger(std::string& out, IntegerValue value, std::string_view format);
/// The same for a floating-point value; `single` formats it as a float (shortest float digits, seven
/// significant digits for custom formats) rather than a double. D, X and B are invalid here.
[[nodiscard]] bool AppendFloat(std::string& out, double value, bool single, std::string_view format);

} // namespace Engine::TextInternal
