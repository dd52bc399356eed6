/*
 * Turns a date-time format string into a list of tokens that alternate between pattern letters
 * with their counts and literal text. A one-letter format is first swapped for its full pattern,
 * which then goes through the same left-to-right scan as a custom format. Each step of the scan
 * adds to the caller's token list and moves the index on, and the first invalid piece ends it with
 * false.
 */
#include "engine/text/internal/DateTimePattern.h"

#include "engine/text/internal/TextInternal.h"

namespace Engine::TextInternal {

namespace {

// An unknown letter gives an empty view, which the tokenizer takes as an invalid format. Quoted
// pieces such as 'T' come out of the scan as literal text.
std::string_view StandardPattern(char letter) {
    switch (letter) {
    case 'd':
        return "MM/dd/yyyy";
    case 'D':
        return "dddd, dd MMMM yyyy";
    case 'f':
        return "dddd, dd MMMM yyyy HH:mm";
    case 'F':
        return "dddd, dd MMMM yyyy HH:mm:ss";
    case 'g':
        return "MM/dd/yyyy HH:mm";
    case 'G':
        return "MM/dd/yyyy HH:mm:ss";
    case 'm':
    case 'M':
        return "MMMM dd";
    case 'o':
    case 'O':
        return "yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'fffffffK";
    case 'r':
    case 'R':
        return "ddd, dd MMM yyyy HH':'mm':'ss 'GMT'";
    case 's':
        return "yyyy'-'MM'-'dd'T'HH':'mm':'ss";
    case 't':
        return "HH:mm";
    case 'T':
        return "HH:mm:ss";
    case 'u':
        return "yyyy'-'MM'-'dd HH':'mm':'ss'Z'";
    case 'y':
    case 'Y':
        return "yyyy MMMM";
    default:
        return {};
    }
}

// Letters not listed here are copied to the output as literal text.
bool IsPatternLetter(char c) {
    switch (c) {
    case 'y':
    case 'M':
    case 'd':
    case 'h':
    case 'H':
    case 'm':
    case 's':
    case 'f':
    case 'F':
    case 't':
    case 'z':
    case 'K':
    case 'g':
        return true;
    default:
        return false;
    }
}

// Joins neighbouring literal pieces into one token, so an escaped character followed by plain text
// gives a single entry.
void AppendLiteral(std::vector<DateTimeToken>& tokens, std::string_view text) {
    if (tokens.empty() || tokens.back().letter != 0) tokens.push_back({});
    tokens.back().literal.append(text);
}

bool AppendLetter(std::vector<DateTimeToken>& tokens, char letter, int count) {
    if ((letter == 'f' || letter == 'F') && count > 7) return false;
    tokens.push_back({letter, count, {}});
    return true;
}

} // namespace

// The list is cleared first, and after a false result it can still hold the tokens read before the
// error.
bool TokenizeDateTimeFormat(std::string_view format, std::vector<DateTimeToken>& tokens) {
    tokens.clear();
    if (format.empty()) format = "G";
    // Length alone decides this: "d" becomes "MM/dd/yyyy", while "%d" has two characters and stays
    // a custom format with a single d.
    if (format.size() == 1) {
        format = StandardPattern(format[0]);
        if (format.empty()) return false;
    }
    size_t i = 0;
    while (i < format.size()) {
        const char c = format[i];
        if (IsPatternLetter(c)) {
            // 'K' stands alone: "KK" is two offsets.
            const int count = c == 'K' ? 1 : RepeatCount(format, i);
            if (!AppendLetter(tokens, c, count)) return false;
            i += static_cast<size_t>(count);
            continue;
        }
        switch (c) {
        case '\'':
        case '"': {
            std::string literal;
            // The index is not moved in this branch, so the loop relies on ReadQuoted to advance
            // it.
            if (!ReadQuoted(format, i, literal)) return false;
            AppendLiteral(tokens, literal);
            break;
        }
        case '%':
            if (i + 1 == format.size() || format[i + 1] == '%') return false;
            if (IsPatternLetter(format[i + 1])) {
                // Just one letter is taken, so "%dd" gives two tokens of count 1.
                tokens.push_back({format[i + 1], 1, {}});
            } else {
                AppendLiteral(tokens, format.substr(i + 1, 1));
            }
            i += 2;
            break;
        case '\\':
            if (i + 1 == format.size()) return false;
            AppendLiteral(tokens, format.substr(i + 1, 1));
            i += 2;
            break;
        default:
            // ':' and '/' are the invariant time and date separators, so they stay as they are.
            AppendLiteral(tokens, format.substr(i, 1));
            ++i;
            break;
        }
    }
    return true;
}

} // namespace Engine::TextInternal
