/*
 * Expands composite format text such as "{0,8:F2}" into a string. FormatList scans from left to
 * right, deals with doubled braces first, and hands any other '{' to AppendItem, which parses
 * index, alignment and format and then has FormatArg::AppendTo turn the argument into text.
 * Success moves the scan position past the item; failure leaves position and output untouched, and
 * FormatList then copies the item as written. That contract is what lets bad input pass through as
 * plain text.
 */
#include "engine/text/Format.h"

#include "engine/text/internal/NumberFormat.h"
#include "engine/text/internal/TextInternal.h"

namespace Engine {

namespace {

constexpr uint64_t MaxIndex = 999'999;
constexpr uint64_t MaxAlignment = 999'999;

// Merges several lambdas into one callable for std::visit; the using line puts their call
// operators in one overload set, so the type held picks the lambda.
template <class... F>
struct Overloaded : F... {
    using F::operator()...;
};
// Aggregate deduction is C++20, but clang 14 does not have it yet.
template <class... F>
Overloaded(F...) -> Overloaded<F...>;

// Characters, not bytes: UTF-8 continuation bytes do not count.
size_t CharacterCount(std::string_view text) {
    size_t count = 0;
    for (char c : text)
        count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return count;
}

// Reads decimal digits at `i`; false without a digit or once the value passes `limit`. Testing
// after each digit rules out overflow with the limits above, since at most 999999 * 10 + 9 is
// computed. On failure `i` may already have moved.
bool ReadNumber(std::string_view text, size_t& i, uint64_t limit, uint64_t& value) {
    const size_t start = i;
    value = 0;
    for (; i < text.size() && TextInternal::IsDigit(text[i]); ++i) {
        value = value * 10 + static_cast<uint64_t>(text[i] - '0');
        if (value > limit) return false;
    }
    return i > start;
}

void SkipSpaces(std::string_view text, size_t& i) {
    while (i < text.size() && text[i] == ' ')
        ++i;
}

// Formats the item that opens at `text[i]` ('{') and moves `i` past it; false if it is malformed or its
// argument rejects it, leaving `out` as it was.
bool AppendItem(std::string& out, std::string_view text, size_t& i, std::span<const FormatArg> args) {
    // A local position, so that an early return leaves the caller's `i` on the '{'.
    size_t at = i + 1;
    uint64_t index = 0;
    if (!ReadNumber(text, at, MaxIndex, index) || index >= args.size()) return false;
    SkipSpaces(text, at);
    bool leftAlign = false;
    uint64_t width = 0;
    if (at < text.size() && text[at] == ',') {
        ++at;
        SkipSpaces(text, at);
        if (at < text.size() && text[at] == '-') {
            leftAlign = true;
            ++at;
        }
        if (!ReadNumber(text, at, MaxAlignment, width)) return false;
        SkipSpaces(text, at);
    }
    std::string itemFormat;
    if (at < text.size() && text[at] == ':') {
        // The format runs to the closing brace; doubled braces inside it stand for themselves.
        for (++at; at < text.size(); ++at) {
            const char c = text[at];
            if (c == '{' || c == '}') {
                // The pair is tested before the single brace, so "{0:F2}}" reads "}}" as an
                // escaped brace and finds no end. The item fails, and FormatList copies "{0:F2}"
                // and then the last '}'.
                if (at + 1 < text.size() && text[at + 1] == c) {
                    itemFormat.push_back(c);
                    ++at;
                    continue;
                }
                if (c == '{') return false;
                break;
            }
            itemFormat.push_back(c);
        }
    }
    if (at == text.size() || text[at] != '}') return false;

    // A separate string, because padding needs the finished length and a rejected format must
    // leave nothing in `out`.
    std::string value;
    if (!args[index].AppendTo(value, itemFormat)) return false;
    const size_t length = CharacterCount(value);
    // The subtraction is unsigned, hence the test: width 6 with "abcd" gives 2 spaces, width 3
    // gives none and the text is not cut.
    const size_t padding = width > length ? width - length : 0;
    if (!leftAlign) out.append(padding, ' ');
    out += value;
    if (leftAlign) out.append(padding, ' ');
    i = at + 1;
    return true;
}

} // namespace

bool FormatArg::AppendTo(std::string& out, std::string_view format) const {
    return std::visit(
        Overloaded{
            [&](bool value) {
                out += value ? "True" : "False";
                return true;
            },
            [&](const Integer& value) {
                return TextInternal::AppendInteger(out, {value.bits, value.isSigned, value.size}, format);
            },
            [&](float value) { return TextInternal::AppendFloat(out, value, true, format); },
            [&](double value) { return TextInternal::AppendFloat(out, value, false, format); },
            [&](std::string_view value) {
                out += value;
                return true;
            },
            [&](const std::string& value) {
                out += value;
                return true;
            },
            [&](const auto& value) {
                // Reached for DateTime and TimeSpan, the variant types that no lambda above names;
                // an exact non-generic match wins over this one.
                const auto text = value.TryFormat(format);
                if (text) out += *text;
                return text.has_value();
            },
        },
        value_);
}

std::string FormatList(std::string_view format, std::span<const FormatArg> args) {
    std::string out;
    out.reserve(format.size() + 16 * args.size());
    size_t i = 0;
    while (i < format.size()) {
        const char c = format[i];
        // Pairs are consumed before '{' can open an item, so "{{0}}" becomes "{0}" without looking
        // at the arguments.
        if ((c == '{' || c == '}') && i + 1 < format.size() && format[i + 1] == c) {
            out.push_back(c);
            i += 2;
        } else if (c == '{') {
            if (AppendItem(out, format, i, args)) continue;
            // A bad item stays as written, up to its closing brace.
            const size_t close = format.find('}', i + 1);
            const size_t end = close == std::string_view::npos ? format.size() : close + 1;
            out.append(format.substr(i, end - i));
            i = end;
        } else {
            out.push_back(c);
            ++i;
        }
    }
    return out;
}

std::string Join(std::string_view separator, const std::vector<std::string>& parts) {
    std::string out;
    for (size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) out += separator;
        out += parts[i];
    }
    return out;
}

} // namespace Engine
