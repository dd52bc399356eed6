#include "engine/text/internal/NumberFormat.h"

#include "engine/text/internal/TextInternal.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <climits>
#include <cmath>

namespace Engine::TextInternal {

namespace {

constexpr int MaxPrecision = 999;
constexpr int DoubleCustomDigits = 15;  // significant digits a custom format sees of a double
constexpr int SingleCustomDigits = 7;   // ... and of a float
constexpr int DoubleGeneralDigits = 15; // the shortest form switches to an exponent beyond these
constexpr int SingleGeneralDigits = 7;
constexpr std::string_view CurrencySymbol = "\xC2\xA4"; // ¤
constexpr std::string_view PerMille = "\xE2\x80\xB0";   // ‰

// A decimal number as .NET's formatter sees it: value = 0.DIGITS × 10^scale.
struct NumberBuffer {
    std::string digits; // no leading zeros, no trailing zeros; empty for zero
    int scale = 0;
    bool negative = false;
    bool floating = false; // a floating-point zero keeps its sign
};

void TrimTrailingZeros(std::string& digits) {
    while (!digits.empty() && digits.back() == '0')
        digits.pop_back();
}

NumberBuffer FromInteger(IntegerValue value) {
    NumberBuffer n;
    n.negative = value.isSigned && static_cast<int64_t>(value.bits) < 0;
    const uint64_t magnitude = n.negative ? 0 - value.bits : value.bits;
    if (magnitude == 0) return n;
    char buffer[24];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, magnitude).ptr;
    n.digits.assign(buffer, end);
    n.scale = static_cast<int>(n.digits.size());
    TrimTrailingZeros(n.digits);
    return n;
}

// Every decimal digit of the binary value, so that rounding sees the value exactly as it is.
NumberBuffer ExactDigits(double value) {
    NumberBuffer n;
    n.floating = true;
    n.negative = std::signbit(value);
    const double magnitude = std::fabs(value);
    if (magnitude == 0) return n;

    // A binary fraction 2^-k has exactly k decimal places, so the lowest set bit says how many we need.
    const uint64_t bits = std::bit_cast<uint64_t>(magnitude);
    const int exponentField = static_cast<int>(bits >> 52);
    uint64_t mantissa = bits & ((uint64_t{1} << 52) - 1);
    int exponent = -1074;
    if (exponentField != 0) {
        mantissa |= uint64_t{1} << 52;
        exponent = exponentField - 1075;
    }
    exponent += std::countr_zero(mantissa);
    const int places = exponent < 0 ? -exponent : 0;

    char buffer[1500]; // 309 integer digits, a point and at most 1074 places
    const auto end =
        std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::fixed, places).ptr;
    const std::string_view text(buffer, static_cast<size_t>(end - buffer));
    const size_t point = std::min(text.find('.'), text.size());
    const std::string_view whole = text.substr(0, point);
    const std::string_view fraction = point < text.size() ? text.substr(point + 1) : std::string_view();
    if (whole != "0") {
        n.digits.append(whole).append(fraction);
        n.scale = static_cast<int>(whole.size());
    } else {
        const size_t zeros = std::min(fraction.find_first_not_of('0'), fraction.size());
        n.digits.append(fraction.substr(zeros));
        n.scale = -static_cast<int>(zeros);
    }
    TrimTrailingZeros(n.digits);
    return n;
}

// The fewest digits that read back as the same value, in the value's own precision.
NumberBuffer ShortestDigits(double value, bool single) {
    NumberBuffer n;
    n.floating = true;
    n.negative = std::signbit(value);
    const double magnitude = std::fabs(value);
    if (magnitude == 0) return n;
    char buffer[64];
    const auto end =
        single ? std::to_chars(buffer, buffer + sizeof buffer, static_cast<float>(magnitude),
                               std::chars_format::scientific)
                     .ptr
               : std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific).ptr;
    const std::string_view text(buffer, static_cast<size_t>(end - buffer));
    const size_t e = text.find('e');
    for (char c : text.substr(0, e)) {
        if (c != '.') n.digits.push_back(c);
    }
    int exponent = 0;
    const std::string_view exponentText = text.substr(e + (text[e + 1] == '+' ? 2 : 1));
    std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent);
    n.scale = exponent + 1;
    TrimTrailingZeros(n.digits);
    return n;
}

// Keeps the first `pos` digits, rounding half up on the digits: on exact digits that is half away from
// zero. A rounded-away integer zero loses its sign; a floating-point one keeps it ("-0.00").
void RoundNumber(NumberBuffer& n, int pos) {
    std::string& d = n.digits;
    if (pos < static_cast<int>(d.size())) {
        const bool up = pos >= 0 && d[static_cast<size_t>(pos)] >= '5';
        d.resize(static_cast<size_t>(std::max(pos, 0)));
        if (up) {
            size_t i = d.size();
            while (i > 0 && d[i - 1] == '9')
                --i;
            if (i == 0) {
                d = "1";
                ++n.scale;
            } else {
                d.resize(i);
                ++d[i - 1];
            }
        }
        TrimTrailingZeros(d);
    }
    if (d.empty()) {
        n.scale = 0;
        if (!n.floating) n.negative = false;
    }
}

void AppendExponent(std::string& out, int value, char letter, int minDigits, bool positiveSign) {
    out.push_back(letter);
    if (value < 0) {
        out.push_back('-');
    } else if (positiveSign) {
        out.push_back('+');
    }
    AppendDigits(out, static_cast<uint64_t>(value < 0 ? -value : value), minDigits);
}

// Integer part (grouped by three if asked), then exactly `decimals` places.
void AppendFixed(std::string& out, const NumberBuffer& n, int decimals, bool grouped) {
    const std::string& d = n.digits;
    size_t next = 0;
    int digPos = n.scale;
    if (digPos > 0) {
        std::string whole;
        for (int i = 0; i < digPos; ++i)
            whole.push_back(next < d.size() ? d[next++] : '0');
        for (size_t i = 0; i < whole.size(); ++i) {
            if (grouped && i > 0 && (whole.size() - i) % 3 == 0) out.push_back(',');
            out.push_back(whole[i]);
        }
    } else {
        out.push_back('0');
    }
    if (decimals <= 0) return;
    out.push_back('.');
    if (digPos < 0) {
        const int zeros = std::min(-digPos, decimals);
        out.append(static_cast<size_t>(zeros), '0');
        decimals -= zeros;
    }
    for (; decimals > 0; --decimals)
        out.push_back(next < d.size() ? d[next++] : '0');
}

void AppendScientific(std::string& out, const NumberBuffer& n, int digits, char letter) {
    const std::string& d = n.digits;
    size_t next = 0;
    out.push_back(d.empty() ? '0' : d[next++]);
    if (digits != 1) out.push_back('.');
    while (--digits > 0)
        out.push_back(next < d.size() ? d[next++] : '0');
    AppendExponent(out, d.empty() ? 0 : n.scale - 1, letter, 3, true);
}

// Plain digits up to `maxDigits` integer places; beyond them, or below 0.0001, d.dddE±xx.
void AppendGeneral(std::string& out, const NumberBuffer& n, int maxDigits, char letter) {
    const std::string& d = n.digits;
    size_t next = 0;
    int digPos = n.scale;
    const bool scientific = digPos > maxDigits || digPos < -3;
    if (scientific) digPos = 1;
    if (digPos > 0) {
        for (; digPos > 0; --digPos)
            out.push_back(next < d.size() ? d[next++] : '0');
    } else {
        out.push_back('0');
    }
    if (next < d.size() || digPos < 0) {
        out.push_back('.');
        for (; digPos < 0; ++digPos)
            out.push_back('0');
        out.append(d, next);
    }
    if (scientific) AppendExponent(out, n.scale - 1, letter, 2, true);
}

// The standard formats shared by integers and floating-point numbers; `n` holds enough digits.
bool AppendStandard(std::string& out, NumberBuffer n, char letter, int precision, int generalDigits) {
    const char upper = static_cast<char>(letter & ~0x20);
    switch (upper) {
    case 'C':
        RoundNumber(n, n.scale + (precision < 0 ? 2 : precision));
        if (n.negative) out.push_back('(');
        out += CurrencySymbol;
        AppendFixed(out, n, precision < 0 ? 2 : precision, true);
        if (n.negative) out.push_back(')');
        return true;
    case 'E': {
        const int digits = (precision < 0 ? 6 : precision) + 1;
        RoundNumber(n, digits);
        if (n.negative) out.push_back('-');
        AppendScientific(out, n, digits, letter);
        return true;
    }
    case 'F':
    case 'N':
        precision = precision < 0 ? 2 : precision;
        RoundNumber(n, n.scale + precision);
        if (n.negative) out.push_back('-');
        AppendFixed(out, n, precision, upper == 'N');
        return true;
    case 'G':
        RoundNumber(n, generalDigits);
        if (n.negative) out.push_back('-');
        AppendGeneral(out, n, generalDigits, letter == 'G' ? 'E' : 'e');
        return true;
    case 'P':
        precision = precision < 0 ? 2 : precision;
        n.scale += 2;
        RoundNumber(n, n.scale + precision);
        if (n.negative) out.push_back('-');
        AppendFixed(out, n, precision, true);
        out += " %";
        return true;
    default:
        return false;
    }
}

// Steps `src` past a literal of a custom format whose opening character `c` (a quote or a backslash)
// was just read: to after the closing quote, or past the one escaped character.
void SkipLiteral(std::string_view format, size_t& src, char c) {
    if (c == '\\') {
        if (src < format.size()) ++src;
        return;
    }
    while (src < format.size() && format[src++] != c) {
    }
}

// Start of a custom format's section: 0 positive, 1 negative, 2 zero. An absent or empty section falls
// back to the first.
size_t FindSection(std::string_view format, int section) {
    if (section == 0) return 0;
    size_t src = 0;
    while (src < format.size()) {
        const char c = format[src++];
        switch (c) {
        case '\'':
        case '"':
        case '\\':
            SkipLiteral(format, src, c);
            break;
        case ';':
            if (--section != 0) break;
            return src < format.size() && format[src] != ';' ? src : 0;
        default:
            break;
        }
    }
    return 0;
}

bool IsPerMille(std::string_view format, size_t at) {
    return format.substr(at, PerMille.size()) == PerMille;
}

// .NET's custom numeric format: 0 # . , % ‰ E+0 E-0 E0, sections, quoted text and '\' escapes.
void AppendCustom(std::string& out, NumberBuffer n, std::string_view format) {
    size_t section = FindSection(format, n.digits.empty() ? 2 : n.negative ? 1 : 0);
    int digitCount, decimalPos, firstDigit, lastDigit, thousandPos, thousandCount = 0, scaleAdjust;
    bool scientific, thousandSeps;

    // First pass: the shape of the section, then rounding to it. A number that rounds to zero moves to
    // the zero section, if there is one.
    while (true) {
        digitCount = 0;
        decimalPos = -1;
        firstDigit = INT_MAX;
        lastDigit = 0;
        scientific = false;
        thousandPos = -1;
        thousandSeps = false;
        scaleAdjust = 0;
        size_t src = section;
        while (src < format.size() && format[src] != ';') {
            const char c = format[src++];
            switch (c) {
            case '#':
                ++digitCount;
                break;
            case '0':
                if (firstDigit == INT_MAX) firstDigit = digitCount;
                lastDigit = ++digitCount;
                break;
            case '.':
                if (decimalPos < 0) decimalPos = digitCount;
                break;
            case ',':
                // Commas between digits group; commas right before the point (or the end) scale by 1000.
                if (digitCount > 0 && decimalPos < 0) {
                    if (thousandPos >= 0) {
                        if (thousandPos == digitCount) {
                            ++thousandCount;
                            break;
                        }
                        thousandSeps = true;
                    }
                    thousandPos = digitCount;
                    thousandCount = 1;
                }
                break;
            case '%':
                scaleAdjust += 2;
                break;
            case '\'':
            case '"':
            case '\\':
                SkipLiteral(format, src, c);
                break;
            case 'E':
            case 'e':
                if ((src < format.size() && format[src] == '0') ||
                    (src + 1 < format.size() && (format[src] == '+' || format[src] == '-') &&
                     format[src + 1] == '0')) {
                    while (++src < format.size() && format[src] == '0') {
                    }
                    scientific = true;
                }
                break;
            default:
                if (IsPerMille(format, src - 1)) {
                    scaleAdjust += 3;
                    src += PerMille.size() - 1;
                }
                break;
            }
        }
        if (decimalPos < 0) decimalPos = digitCount;
        if (thousandPos >= 0) {
            if (thousandPos == decimalPos) {
                scaleAdjust -= thousandCount * 3;
            } else {
                thousandSeps = true;
            }
        }
        if (!n.digits.empty()) {
            n.scale += scaleAdjust;
            RoundNumber(n, scientific ? digitCount : n.scale + digitCount - decimalPos);
            if (n.digits.empty()) {
                const size_t zeroSection = FindSection(format, 2);
                if (zeroSection != section) {
                    section = zeroSection;
                    continue;
                }
            }
        } else {
            if (!n.floating) n.negative = false;
            n.scale = 0;
        }
        break;
    }

    // Second pass: write. digPos counts down the integer places still to write.
    firstDigit = firstDigit < decimalPos ? decimalPos - firstDigit : 0; // mandatory integer digits
    lastDigit = lastDigit > decimalPos ? decimalPos - lastDigit : 0;    // minus mandatory decimals
    int digPos = scientific ? decimalPos : std::max(n.scale, decimalPos);
    int adjust = scientific ? 0 : n.scale - decimalPos; // > 0: more integer digits than placeholders
    const int groupedDigits = std::max(firstDigit, digPos + std::min(adjust, 0));
    const std::string& d = n.digits;
    size_t next = 0;
    const size_t start = out.size();
    bool decimalWritten = false;

    const auto appendDigit = [&](char c) {
        out.push_back(c);
        if (thousandSeps && digPos > 1 && (digPos - 1) % 3 == 0 && digPos - 1 < groupedDigits)
            out.push_back(',');
    };

    if (n.negative && section == 0 && n.scale != 0) out.push_back('-');
    size_t src = section;
    while (src < format.size() && format[src] != ';') {
        const char c = format[src++];
        if (adjust > 0 && (c == '#' || c == '0' || c == '.')) {
            for (; adjust > 0; --adjust, --digPos)
                appendDigit(next < d.size() ? d[next++] : '0');
        }
        switch (c) {
        case '#':
        case '0': {
            char digit = 0;
            if (adjust < 0) {
                ++adjust;
                if (digPos <= firstDigit) digit = '0';
            } else if (next < d.size()) {
                digit = d[next++];
            } else if (digPos > lastDigit) {
                digit = '0';
            }
            if (digit != 0) appendDigit(digit);
            --digPos;
            break;
        }
        case '.':
            if (digPos != 0 || decimalWritten) break; // repeated points are not echoed
            if (lastDigit < 0 || (decimalPos < digitCount && next < d.size())) {
                out.push_back('.');
                decimalWritten = true;
            }
            break;
        case '%':
            out.push_back('%');
            break;
        case ',':
            break;
        case '\'':
        case '"':
            while (src < format.size() && format[src] != c)
                out.push_back(format[src++]);
            if (src < format.size()) ++src;
            break;
        case '\\':
            if (src < format.size()) out.push_back(format[src++]);
            break;
        case 'E':
        case 'e': {
            if (!scientific) {
                out.push_back(c);
                if (src < format.size() && (format[src] == '+' || format[src] == '-'))
                    out.push_back(format[src++]);
                while (src < format.size() && format[src] == '0')
                    out.push_back(format[src++]);
                break;
            }
            bool positiveSign = false;
            int zeros = 0;
            if (src < format.size() && format[src] == '0') {
                ++zeros;
            } else if (src + 1 < format.size() && (format[src] == '+' || format[src] == '-') &&
                       format[src + 1] == '0') {
                positiveSign = format[src] == '+';
            } else {
                out.push_back(c);
                break;
            }
            while (++src < format.size() && format[src] == '0')
                ++zeros;
            AppendExponent(out, d.empty() ? 0 : n.scale - decimalPos, c, std::min(zeros, 10), positiveSign);
            scientific = false;
            break;
        }
        default:
            if (IsPerMille(format, src - 1)) {
                out += PerMille;
                src += PerMille.size() - 1;
            } else {
                out.push_back(c);
            }
            break;
        }
    }
    // A negative number below one shows its sign only if something was written ("-0.5", but "" for "#").
    if (n.negative && section == 0 && n.scale == 0 && out.size() > start) out.insert(start, 1, '-');
}

enum class Specifier { Standard, Custom, Invalid };

// A letter with an optional precision is a standard format, anything else a custom one.
Specifier ParseSpecifier(std::string_view format, char& letter, int& precision) {
    letter = 'G';
    precision = -1;
    if (format.empty()) return Specifier::Standard;
    if (!IsAsciiLetter(format[0])) return Specifier::Custom;
    size_t i = 1;
    int value = 0;
    for (; i < format.size() && IsDigit(format[i]); ++i)
        value = std::min(value * 10 + (format[i] - '0'), MaxPrecision + 1);
    if (i < format.size()) return Specifier::Custom;
    letter = format[0];
    if (i > 1) precision = value;
    return precision > MaxPrecision ? Specifier::Invalid : Specifier::Standard;
}

void AppendRadix(std::string& out, uint64_t bits, int shift, int minDigits, bool upper) {
    const char* digits = upper ? "0123456789ABCDEF" : "0123456789abcdef";
    const uint64_t mask = (uint64_t{1} << shift) - 1;
    char buffer[64];
    int count = 0;
    do {
        buffer[count++] = digits[bits & mask];
        bits >>= shift;
    } while (bits != 0);
    if (minDigits > count) out.append(static_cast<size_t>(minDigits - count), '0');
    while (count > 0)
        out.push_back(buffer[--count]);
}

} // namespace

bool AppendInteger(std::string& out, IntegerValue value, std::string_view format) {
    char letter;
    int precision;
    switch (ParseSpecifier(format, letter, precision)) {
    case Specifier::Invalid:
        return false;
    case Specifier::Custom:
        AppendCustom(out, FromInteger(value), format);
        return true;
    case Specifier::Standard:
        break;
    }
    const char upper = static_cast<char>(letter & ~0x20);
    if (upper == 'X' || upper == 'B') {
        // A negative value shows its two's complement in the width of its own type.
        const uint64_t bits =
            value.size >= 8 ? value.bits : value.bits & ((uint64_t{1} << (value.size * 8)) - 1);
        AppendRadix(out, bits, upper == 'X' ? 4 : 1, precision, letter == 'X');
        return true;
    }
    // "R" has no meaning for integers in .NET (it throws); the plain digits are the friendlier answer.
    if (upper == 'D' || upper == 'R' || (upper == 'G' && precision < 1)) {
        const bool negative = value.isSigned && static_cast<int64_t>(value.bits) < 0;
        if (negative) out.push_back('-');
        AppendDigits(out, negative ? 0 - value.bits : value.bits, upper == 'D' ? precision : 1);
        return true;
    }
    return AppendStandard(out, FromInteger(value), letter, precision, precision);
}

bool AppendFloat(std::string& out, double value, bool single, std::string_view format) {
    // Non-finite values ignore the format, as in .NET.
    if (std::isnan(value)) {
        out += "NaN";
        return true;
    }
    if (std::isinf(value)) {
        out += value < 0 ? "-Infinity" : "Infinity";
        return true;
    }
    char letter;
    int precision;
    switch (ParseSpecifier(format, letter, precision)) {
    case Specifier::Invalid:
        return false;
    case Specifier::Custom: {
        NumberBuffer n = ExactDigits(value);
        RoundNumber(n, single ? SingleCustomDigits : DoubleCustomDigits);
        AppendCustom(out, std::move(n), format);
        return true;
    }
    case Specifier::Standard:
        break;
    }
    const char upper = static_cast<char>(letter & ~0x20);
    if (upper == 'R' || (upper == 'G' && precision < 1)) {
        // The shortest round-trip digits; plain up to 15 (float: 7) integer places or as many as needed.
        const NumberBuffer n = ShortestDigits(value, single);
        const int places =
            std::max(static_cast<int>(n.digits.size()), single ? SingleGeneralDigits : DoubleGeneralDigits);
        return AppendStandard(out, n, upper == 'R' ? static_cast<char>(letter - ('R' - 'G')) : letter, -1,
                              places);
    }
    if (upper == 'D' || upper == 'X' || upper == 'B') return false;
    return AppendStandard(out, ExactDigits(value), letter, precision, precision);
}

} // namespace Engine::TextInternal
