#pragma once

#include "engine/text/DateTime.h"
#include "engine/text/TimeSpan.h"

#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace Engine {

/// A type that describes itself as text, as engine objects do ("Coins (GameCore.IntVariable)").
template <class T>
concept HasToString = requires(const T& value) {
    { value.ToString() } -> std::convertible_to<std::string>;
};

/// One argument of a composite format. Text arguments given as `const char*` or `std::string_view` are
/// viewed, not copied: the argument must outlive the FormatArg (true for the arguments of one call).
class FormatArg {
public:
    FormatArg(bool value) : value_(value) {}
    /// A character formats as itself, as a C# char does; signed and unsigned char are numbers.
    FormatArg(char value) : value_(std::string(1, value)) {}
    template <std::integral T>
    requires(!std::same_as<T, bool> && !std::same_as<T, char>) FormatArg(T value)
        : value_(Integer{static_cast<uint64_t>(value), std::is_signed_v<T>, sizeof(T)}) {}
    /// A float keeps float precision: 0.1f formats as "0.1".
    FormatArg(float value) : value_(value) {}
    FormatArg(double value) : value_(value) {}
    /// A null pointer formats as empty text, as a C# null does.
    FormatArg(const char* value) : value_(std::string_view(value != nullptr ? value : "")) {}
    FormatArg(std::string_view value) : value_(value) {}
    FormatArg(const std::string& value) : value_(value) {}
    FormatArg(DateTime value) : value_(value) {}
    FormatArg(TimeSpan value) : value_(value) {}
    /// Objects format as their ToString(); a format string is ignored for them.
    template <HasToString T>
    FormatArg(const T& value) : value_(std::string(value.ToString())) {}
    template <HasToString T>
    FormatArg(const T* value) : value_(value != nullptr ? std::string(value->ToString()) : std::string()) {}
    /// Other pointers would silently convert to bool; they do not format.
    template <class T>
    requires(!HasToString<T> && !std::same_as<T, char>) FormatArg(const T* value)
    = delete;

    /// Appends the value's text for `format` (empty: the default form). Numbers, DateTime and TimeSpan
    /// apply the format; text, bools and objects ignore it. False, appending nothing, if the format is
    /// invalid for the value.
    [[nodiscard]] bool AppendTo(std::string& out, std::string_view format) const;

private:
    struct Integer {
        uint64_t bits; // sign-extended
        bool isSigned;
        int size; // bytes
    };
    std::variant<bool, Integer, float, double, std::string_view, std::string, DateTime, TimeSpan> value_;
};

/// .NET composite formatting in the invariant culture: items `{index[,alignment][:format]}` and `{{`, `}}`
/// escapes. A positive alignment pads on the left, a negative one on the right, counting characters (not
/// bytes). Numbers take the .NET standard formats (C, D, E, F, G, N, P, R, X, with a precision up to 999)
/// and custom ones ("0.00", "#,##0", "0.#", "0%", "0‰", "0.0E+0", sections ";", quoted text, '\'); halves
/// round away from zero on the exact binary value (1.005 with "F2" gives "1.00"). DateTime and TimeSpan
/// take their own formats.
///
/// Never throws and never logs: a malformed item, an index beyond the arguments or a format the value
/// rejects is copied to the result as it stands ("{3}", "{0:Q}"), as is a lone '{' or '}'. (.NET throws
/// here; the game never relies on that.)
[[nodiscard]] std::string FormatList(std::string_view format, std::span<const FormatArg> args);

/// FormatList over the arguments: `Format("{0} of {1:F1} kg", name, weight)`.
template <class... Args>
requires(std::constructible_from<FormatArg, const Args&>&&...) [[nodiscard]] std::string
    Format(std::string_view format, const Args&... args) {
    const std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
    return FormatList(format, list);
}

/// A number (or bool) formatted with a .NET numeric format, as `Format("{0:format}", value)` would; an
/// invalid format gives the format text back.
template <class T>
requires std::is_arithmetic_v<T>
[[nodiscard]] std::string FormatNumber(T value, std::string_view format) {
    std::string out;
    if (!FormatArg(value).AppendTo(out, format)) return std::string(format);
    return out;
}

/// The default text of a number or bool, as C# ToString() gives it in the invariant culture: the shortest
/// round-trip digits for floating point ("0.1", "1E+20", "1.5E-05", "NaN", "-Infinity"), "True"/"False".
template <class T>
requires std::is_arithmetic_v<T>
[[nodiscard]] std::string ToString(T value) {
    return FormatNumber(value, {});
}

/// The parts with `separator` between them.
[[nodiscard]] std::string Join(std::string_view separator, const std::vector<std::string>& parts);

} // namespace Engine
