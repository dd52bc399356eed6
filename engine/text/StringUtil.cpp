/*
 * Trims, splits, replaces and case-maps text, and parses numbers independently of the process
 * locale. The public parsers are thin wrappers over two templates, ParseInteger and ParseReal,
 * which trim the text, handle the forms std::from_chars does not accept, and require it to consume
 * all that remains. Failure is an empty optional, but ParseReal turns a well-formed number outside
 * the range into infinity or zero, with DecimalOrder deciding which. The functions share no state,
 * and those that produce text return strings of their own rather than views of the input.
 */
#include "engine/text/StringUtil.h"

#include "engine/text/internal/TextInternal.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <limits>

namespace Engine {

using namespace TextInternal;

namespace {

template <class T>
std::optional<T> ParseInteger(std::string_view text) {
    text = TrimView(text);
    // from_chars takes a leading '-' but no '+', so the plus is removed here; without the inner
    // test "+-5" would parse as -5.
    if (!text.empty() && text[0] == '+') {
        text.remove_prefix(1);
        if (!text.empty() && text[0] == '-') return std::nullopt;
    }
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be consumed: "12a" stops at 'a' and is rejected, as is a value that does
    // not fit T.
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

// Roughly log10 of a plain decimal number ("123e5" gives 8, "0.001" gives -2): enough to tell a value
// too large to represent from one too small.
long DecimalOrder(std::string_view plain) {
    const size_t e = std::min(plain.find_first_of("eE"), plain.size());
    const std::string_view mantissa = plain.substr(0, e);
    long exponent = 0;
    if (e < plain.size()) {
        std::string_view text = plain.substr(e + 1);
        if (!text.empty() && text[0] == '+') text.remove_prefix(1);
        // An exponent too long for a long is beyond any range either way; its sign is what matters.
        if (std::from_chars(text.data(), text.data() + text.size(), exponent).ec != std::errc()) {
            // Half the limit leaves room to add the mantissa's order below without overflow.
            exponent = !text.empty() && text[0] == '-' ? LONG_MIN / 2 : LONG_MAX / 2;
        }
    }
    const size_t point = std::min(mantissa.find('.'), mantissa.size());
    const size_t first = mantissa.find_first_of("123456789");
    if (first == std::string_view::npos) return LONG_MIN / 2; // zero
    // Digits before the point count up, zeros after it count down: "123" has point 3 and first 0,
    // giving 3; "0.001" has point 1 and first 4, giving -(4 - 1 - 1) = -2.
    const long order =
        first < point ? static_cast<long>(point - first) : -static_cast<long>(first - point - 1);
    return order + exponent;
}

template <class T>
std::optional<T> ParseReal(std::string_view text) {
    text = TrimView(text);
    bool negative = false;
    std::string_view body = text;
    if (!body.empty() && (body[0] == '+' || body[0] == '-')) {
        negative = body[0] == '-';
        body.remove_prefix(1);
    }
    if (EqualsIgnoreCase(body, "Infinity")) {
        return negative ? -std::numeric_limits<T>::infinity() : std::numeric_limits<T>::infinity();
    }
    if (EqualsIgnoreCase(body, "NaN")) return std::numeric_limits<T>::quiet_NaN();

    // from_chars knows neither signs nor group separators; it also reads "inf" and "nan", which the
    // checks here keep out.
    std::string plain;
    // The loop only decides which characters may appear; shapes such as "1.2.3" or "1e" fail
    // later, when from_chars stops before the end.
    bool digitSeen = false;
    bool inWhole = true;
    for (char c : body) {
        if (IsDigit(c)) {
            digitSeen = true;
        } else if (c == ',' && inWhole && digitSeen) {
            // Separators are dropped without checking group sizes, so "1,2,34" reads as 1234. A
            // comma before the first digit, or after '.' or the exponent letter, fails.
            continue;
        } else if (c == '.' || c == 'e' || c == 'E') {
            inWhole = false;
        } else if (!((c == '+' || c == '-') && !plain.empty() &&
                     (plain.back() == 'e' || plain.back() == 'E'))) {
            return std::nullopt;
        }
        plain.push_back(c);
    }
    if (plain.empty()) return std::nullopt;
    T value{};
    const auto [end, error] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    // from_chars sets `end` past the number even when it is out of range, so trailing text is
    // rejected before the range is considered.
    if (end != plain.data() + plain.size()) return std::nullopt;
    if (error == std::errc::result_out_of_range) {
        // from_chars does not store a value in this case, so one is chosen by size: "1e999" has
        // order 1000 and gives infinity, "1e-999" has order -998 and gives zero.
        value = DecimalOrder(plain) > 0 ? std::numeric_limits<T>::infinity() : T{0};
    } else if (error != std::errc()) {
        return std::nullopt;
    }
    // Applied last so that the sign also reaches the range results: "-1e999" gives negative
    // infinity.
    return negative ? -value : value;
}

} // namespace

std::string Trim(std::string_view text) {
    return std::string(TrimView(text));
}

std::string TrimStart(std::string_view text) {
    size_t begin = 0;
    while (begin < text.size() && IsWhiteSpace(text[begin]))
        ++begin;
    return std::string(text.substr(begin));
}

std::string TrimEnd(std::string_view text) {
    size_t end = text.size();
    while (end > 0 && IsWhiteSpace(text[end - 1]))
        --end;
    return std::string(text.substr(0, end));
}

std::vector<std::string> Split(std::string_view text, char separator, bool keepEmpty) {
    std::vector<std::string> pieces;
    size_t start = 0;
    while (true) {
        // Clamping npos to the size sends the last piece down the same path. After a final
        // separator `start` equals the size and still yields a piece, so "a," gives "a" and ""
        // when empty pieces are kept.
        const size_t end = std::min(text.find(separator, start), text.size());
        if (keepEmpty || end > start) pieces.emplace_back(text.substr(start, end - start));
        if (end == text.size()) break;
        start = end + 1;
    }
    return pieces;
}

std::string ToLower(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        c = AsciiLower(c);
    return out;
}

std::string ToUpper(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
    }
    return out;
}

bool StartsWith(std::string_view text, std::string_view prefix) {
    return text.starts_with(prefix);
}
bool EndsWith(std::string_view text, std::string_view suffix) {
    return text.ends_with(suffix);
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    // An empty `from` would match at the same place each time and the loop would never advance.
    if (from.empty()) return std::string(text);
    std::string out;
    size_t start = 0;
    for (size_t at = text.find(from); at != std::string_view::npos; at = text.find(from, start)) {
        out.append(text.substr(start, at - start)).append(to);
        // The search resumes in the source text after the match, so inserted text is not searched
        // again: "aaa" with "aa" replaced by "b" gives "ba".
        start = at + from.size();
    }
    out.append(text.substr(start));
    return out;
}

std::optional<int> ParseInt(std::string_view text) {
    return ParseInteger<int>(text);
}
std::optional<int64_t> ParseInt64(std::string_view text) {
    return ParseInteger<int64_t>(text);
}
std::optional<float> ParseFloat(std::string_view text) {
    return ParseReal<float>(text);
}
std::optional<double> ParseDouble(std::string_view text) {
    return ParseReal<double>(text);
}

} // namespace Engine
