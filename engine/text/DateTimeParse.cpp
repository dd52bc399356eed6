/*
 * Reads date and time text in two ways, one guessing the layout and one following a given format.
 * The lenient way splits the text into lexemes and walks them once, choosing the layout from what
 * comes first; the exact way matches the text against format tokens. Both collect what they find
 * in the same set of optional parts. A shared last step fills in defaults, applies the AM/PM
 * marker, checks the day name and builds the value. A failure at any step gives an empty result.
 */
#include "engine/text/DateTime.h"
#include "engine/text/internal/DateTimePattern.h"
#include "engine/text/internal/TextInternal.h"

#include <optional>
#include <vector>

namespace Engine {

using namespace TextInternal;

namespace {

// The parts a text names; what it leaves out takes the default of 0001-01-01 00:00:00.
struct Fields {
    // An empty part was not named by the text, which differs from a part given as 0. The day of
    // the week counts from 0 for Sunday, like the DayOfWeek enumeration.
    std::optional<int> year, month, day, hour, minute, second, dayOfWeek;
    // Empty when there is no marker, and the hour is then taken as a 24-hour one.
    std::optional<bool> pm;
    int64_t fraction = 0; // ticks below one second; may reach a whole second when rounded
    DateTimeKind kind = DateTimeKind::Unspecified;
};

// A field named twice must say the same both times.
bool Set(std::optional<int>& field, int value) {
    if (field && *field != value) return false;
    field = value;
    return true;
}

// The window runs from 1930 to 2029: 29 gives 2029 and 30 gives 1930.
int TwoDigitYear(int year) {
    return year < 30 ? 2000 + year : 1900 + year;
}

// Fraction digits as ticks, rounded at the eighth digit.
int64_t FractionTicks(std::string_view digits) {
    // Missing digits count as zeros, so "5" gives 5000000 ticks. "12345678" gives 1234567, and the
    // eighth digit raises it to 1234568.
    int64_t ticks = 0;
    for (size_t i = 0; i < 7; ++i)
        ticks = ticks * 10 + (i < digits.size() ? digits[i] - '0' : 0);
    if (digits.size() > 7 && digits[7] >= '5') ++ticks;
    return ticks;
}

// Turns the collected parts into a value. Range checks are left to TryCreate, so the parsers may
// store numbers such as month 13 and still have them rejected here.
std::optional<DateTime> Resolve(const Fields& f) {
    int hour = f.hour.value_or(0);
    if (f.pm) {
        if (hour > 12) return std::nullopt;
        // Maps 12 AM to 0, 12 PM to 12 and 1 PM to 13.
        hour = hour % 12 + (*f.pm ? 12 : 0);
    }
    const auto date = DateTime::TryCreate(f.year.value_or(1), f.month.value_or(1), f.day.value_or(1), hour,
                                          f.minute.value_or(0), f.second.value_or(0), 0, f.kind);
    if (!date) return std::nullopt;
    if (f.dayOfWeek && static_cast<int>(date->DayOfWeek()) != *f.dayOfWeek) return std::nullopt;
    // The fraction is added as ticks because rounding can make it a full second, which then
    // carries into the next one. Comparing with the room left rejects a carry past the last
    // representable tick.
    if (f.fraction > DateTime::MaxTicks - date->Ticks()) return std::nullopt;
    return DateTime(date->Ticks() + f.fraction, f.kind);
}

// Index of the name `word` equals (case-insensitively), if any.
template <size_t N>
std::optional<int> FindName(std::string_view word, const std::array<std::string_view, N>& names) {
    for (size_t i = 0; i < N; ++i) {
        if (EqualsIgnoreCase(word, names[i])) return static_cast<int>(i);
    }
    return std::nullopt;
}

// Gives 1 to 12, while FindName counts from 0.
std::optional<int> FindMonth(std::string_view word) {
    if (auto month = FindName(word, MonthNames)) return *month + 1;
    if (auto month = FindName(word, MonthAbbreviations)) return *month + 1;
    return std::nullopt;
}

std::optional<int> FindDay(std::string_view word) {
    if (auto day = FindName(word, DayNames)) return day;
    return FindName(word, DayAbbreviations);
}

// ---- Lenient parsing: the text is split into numbers, words and single symbols. ----

struct Lexeme {
    enum class Type { Number, Word, Symbol } type;
    // A view into the parsed text, which must outlive the lexemes.
    std::string_view text;
};

// White space separates lexemes but leaves no trace, so "1 / 5 / 2020" reads like "1/5/2020".
// Digits and letters never share a lexeme: "05T10" becomes a number, a word and a number.
std::vector<Lexeme> Lex(std::string_view text) {
    std::vector<Lexeme> lexemes;
    size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (IsWhiteSpace(c)) {
            ++i;
            continue;
        }
        size_t end = i + 1;
        Lexeme::Type type = Lexeme::Type::Symbol;
        if (IsDigit(c)) {
            type = Lexeme::Type::Number;
            while (end < text.size() && IsDigit(text[end]))
                ++end;
        } else if (IsAsciiLetter(c)) {
            type = Lexeme::Type::Word;
            while (end < text.size() && IsAsciiLetter(text[end]))
                ++end;
        }
        lexemes.push_back({type, text.substr(i, end - i)});
        i = end;
    }
    return lexemes;
}

// Walks the lexemes with one index that only moves forward. A Take function that fails leaves the
// index in place, so the next alternative can be tried at the same spot.
class LenientParser {
public:
    explicit LenientParser(std::string_view text) : lexemes_(Lex(text)) {}

    std::optional<DateTime> Run() {
        Fields f;
        // A word that is no day name is not consumed, since it may be the month name that ReadDate
        // expects.
        if (auto day = AtWord() ? FindDay(Peek().text) : std::nullopt) {
            f.dayOfWeek = day;
            ++at_;
            TakeSymbol(',');
        }
        bool iso = false;
        if (!ReadDate(f, iso)) return std::nullopt;
        // An ISO date may join its time with a 'T'; then the time must follow.
        bool timeRequired = false;
        if (iso && AtWord() && EqualsIgnoreCase(Peek().text, "T")) {
            timeRequired = true;
            ++at_;
        }
        // Without a 'T' the time is optional, and a number after the date is what announces it.
        if ((timeRequired || AtNumber()) && !ReadTime(f)) return std::nullopt;
        // Lexemes left over after the zone make the whole text invalid.
        if (!ReadZone(f) || at_ != lexemes_.size()) return std::nullopt;
        return Resolve(f);
    }

private:
    const Lexeme& Peek() const { return lexemes_[at_]; }
    bool At(Lexeme::Type type, size_t ahead = 0) const {
        return at_ + ahead < lexemes_.size() && lexemes_[at_ + ahead].type == type;
    }
    bool AtWord() const { return At(Lexeme::Type::Word); }
    bool AtNumber() const { return At(Lexeme::Type::Number); }
    bool AtSymbol(char c, size_t ahead = 0) const {
        return At(Lexeme::Type::Symbol, ahead) && lexemes_[at_ + ahead].text[0] == c;
    }
    bool TakeSymbol(char c) {
        if (!AtSymbol(c)) return false;
        ++at_;
        return true;
    }

    // A number of minDigits..maxDigits digits.
    std::optional<int> TakeNumber(size_t minDigits, size_t maxDigits) {
        // The length test counts leading zeros as digits. Callers allow at most four digits, so
        // the value fits an int.
        if (!AtNumber() || Peek().text.size() < minDigits || Peek().text.size() > maxDigits)
            return std::nullopt;
        int value = 0;
        // The range expression is evaluated once, so the index advances by one lexeme, not once
        // per digit.
        for (char c : lexemes_[at_++].text)
            value = value * 10 + (c - '0');
        return value;
    }

    std::optional<int> TakeMonthName() {
        auto month = AtWord() ? FindMonth(Peek().text) : std::nullopt;
        if (month) ++at_;
        return month;
    }

    // Picks the layout from the first lexeme: a month name, a four-digit year, or a number of one
    // or two digits that is a month before '/' and a day otherwise. Parts that could not be read
    // stay empty and are caught by the tests at the returns.
    bool ReadDate(Fields& f, bool& iso) {
        if (auto month = TakeMonthName()) { // "January 5, 2020"
            f.month = month;
            f.day = TakeNumber(1, 2);
            TakeSymbol(',');
            f.year = TakeNumber(4, 4);
            return f.day && f.year;
        }
        // This test guarantees that the number taken below exists.
        if (!AtNumber() || Peek().text.size() > 4) return false;
        const size_t digits = Peek().text.size();
        const int first = *TakeNumber(1, 4);
        if (digits == 4) {
            f.year = first;
            if (auto month = TakeMonthName()) { // "2020 January"
                // The day stays unset and becomes 1.
                f.month = month;
                return true;
            }
            if (!AtSymbol('-') && !AtSymbol('/')) return false; // "2020-01-05", "2020/01/05"
            // The second separator must repeat the first, so "2020-01/05" is rejected.
            const char separator = Peek().text[0];
            ++at_;
            f.month = TakeNumber(1, 2);
            if (!TakeSymbol(separator)) return false;
            f.day = TakeNumber(1, 2);
            iso = true;
            return f.month && f.day;
        }
        if (digits > 2) return false;
        if (TakeSymbol('/')) { // "1/5/2020", "01/05/20"
            f.month = first;
            f.day = TakeNumber(1, 2);
            if (!TakeSymbol('/')) return false;
            // The year has either two or four digits, and only the short form goes through the
            // two-digit window.
            const bool shortYear = AtNumber() && Peek().text.size() == 2;
            f.year = shortYear ? TakeNumber(2, 2) : TakeNumber(4, 4);
            if (shortYear && f.year) f.year = TwoDigitYear(*f.year);
            return f.day && f.year;
        }
        f.day = first; // "05 January 2020"
        f.month = TakeMonthName();
        TakeSymbol(',');
        f.year = TakeNumber(4, 4);
        return f.month && f.year;
    }

    // Needs at least hours and minutes; a lone number such as the 5 in "2020 January 5" therefore
    // fails the parse.
    bool ReadTime(Fields& f) {
        f.hour = TakeNumber(1, 2);
        if (!f.hour || !TakeSymbol(':')) return false;
        f.minute = TakeNumber(1, 2);
        if (!f.minute) return false;
        if (TakeSymbol(':')) {
            f.second = TakeNumber(1, 2);
            if (!f.second) return false;
            if (TakeSymbol('.')) {
                if (!AtNumber()) return false;
                f.fraction = FractionTicks(lexemes_[at_++].text);
            }
        }
        // Another word is left in place for ReadZone, which accepts or rejects it.
        if (AtWord()) {
            const std::string_view word = Peek().text;
            if (EqualsIgnoreCase(word, "AM") || EqualsIgnoreCase(word, "PM")) {
                f.pm = EqualsIgnoreCase(word, "PM");
                ++at_;
            }
        }
        return true;
    }

    // The clock time is kept as written; a zone only sets the kind.
    bool ReadZone(Fields& f) {
        if (AtWord()) {
            const std::string_view word = Peek().text;
            if (!EqualsIgnoreCase(word, "Z") && !EqualsIgnoreCase(word, "GMT") &&
                !EqualsIgnoreCase(word, "UTC")) {
                return false;
            }
            ++at_;
            f.kind = DateTimeKind::Utc;
            return true;
        }
        // No zone at all is valid and leaves the kind unspecified.
        if (!AtSymbol('+') && !AtSymbol('-')) return true;
        ++at_;
        std::optional<int> hours, minutes;
        // Four digits hold hours and minutes together: 0200 splits into 2 and 0. Otherwise "+2"
        // and "+02:00" are read, with minutes defaulting to 0 if there is no colon.
        if (AtNumber() && Peek().text.size() == 4) { // "+0200"
            const int both = *TakeNumber(4, 4);
            hours = both / 100, minutes = both % 100;
        } else {
            hours = TakeNumber(1, 2);
            minutes = TakeSymbol(':') ? TakeNumber(2, 2) : std::optional<int>(0);
        }
        f.kind = DateTimeKind::Local;
        return hours && minutes && *hours <= 14 && *minutes <= 59;
    }

    std::vector<Lexeme> lexemes_;
    size_t at_ = 0;
};

// ---- Exact parsing: the text must follow the format token by token. ----

class ExactParser {
public:
    explicit ExactParser(std::string_view text) : text_(text) {}

    // Consumes the text from left to right, one token at a time and without going back. On failure
    // the fields may be partly filled, so the caller must discard them.
    bool Match(const std::vector<DateTimeToken>& tokens, Fields& f) {
        for (size_t t = 0; t < tokens.size(); ++t) {
            const DateTimeToken& token = tokens[t];
            // A literal has to know whether an optional fraction comes next, because only then may
            // its final '.' be missing from the text.
            const bool fractionFollows = t + 1 < tokens.size() && tokens[t + 1].letter == 'F';
            if (!(token.letter == 0 ? MatchLiteral(token.literal, fractionFollows) : MatchField(token, f))) {
                return false;
            }
        }
        // Text beyond the last token is an error.
        return pos_ == text_.size();
    }

private:
    bool MatchLiteral(std::string_view literal, bool fractionFollows) {
        for (size_t i = 0; i < literal.size(); ++i) {
            if (pos_ < text_.size() && AsciiLower(text_[pos_]) == AsciiLower(literal[i])) {
                ++pos_;
                continue;
            }
            // "ss.FFF" also reads "07": an optional fraction takes its separator with it.
            if (!(literal[i] == '.' && i + 1 == literal.size() && fractionFollows)) return false;
        }
        return true;
    }

    // Takes as many digits as it can up to the maximum, which lets "yyyyMMdd" split "20200105"
    // into 2020, 01 and 05. With a minimum of 0 it succeeds on no digits; on failure the position
    // does not move.
    std::optional<int> Digits(size_t minDigits, size_t maxDigits) {
        size_t end = pos_;
        while (end < text_.size() && end - pos_ < maxDigits && IsDigit(text_[end]))
            ++end;
        if (end - pos_ < minDigits) return std::nullopt;
        int value = 0;
        for (; pos_ < end; ++pos_)
            value = value * 10 + (text_[pos_] - '0');
        return value;
    }

    // One or two digits for a single letter, exactly two for a doubled one.
    std::optional<int> Number(int count) { return Digits(count == 1 ? 1 : 2, 2); }

    template <size_t N>
    std::optional<int> Name(const std::array<std::string_view, N>& names) {
        for (size_t i = 0; i < N; ++i) {
            const std::string_view name = names[i];
            // substr shortens the view near the end of the text, so a cut-off name does not match.
            if (EqualsIgnoreCase(text_.substr(pos_, name.size()), name)) {
                pos_ += name.size();
                return static_cast<int>(i);
            }
        }
        return std::nullopt;
    }

    bool Take(char c) {
        if (pos_ >= text_.size() || AsciiLower(text_[pos_]) != AsciiLower(c)) return false;
        ++pos_;
        return true;
    }

    // Checks the form and range of an offset but stores nothing, since the clock time stays as
    // written. A count of 1 reads "+2" or "+02", 2 needs "+02", and 3 or more needs "+02:00".
    bool Offset(int count) {
        if (!Take('+') && !Take('-')) return false;
        const auto hours = count >= 3 ? Digits(2, 2) : Number(count);
        if (!hours || *hours > 14) return false;
        if (count < 3) return true;
        const auto minutes = Take(':') ? Digits(2, 2) : std::nullopt;
        return minutes && *minutes <= 59;
    }

    bool MatchField(const DateTimeToken& token, Fields& f) {
        const int count = token.count;
        std::optional<int> value;
        switch (token.letter) {
        case 'y':
            if (count <= 2) {
                value = Number(count);
                return value && Set(f.year, TwoDigitYear(*value));
            }
            // Longer year fields need exactly as many digits as the format has letters, and the
            // number is used as it is.
            value = Digits(static_cast<size_t>(count), static_cast<size_t>(count));
            return value && Set(f.year, *value);
        case 'M':
            value = count <= 2 ? Number(count) : count == 3 ? Name(MonthAbbreviations) : Name(MonthNames);
            // Names are found by an index from 0, whereas months count from 1.
            return value && Set(f.month, count <= 2 ? *value : *value + 1);
        case 'd':
            if (count <= 2) {
                value = Number(count);
                return value && Set(f.day, *value);
            }
            value = count == 3 ? Name(DayAbbreviations) : Name(DayNames);
            return value && Set(f.dayOfWeek, *value);
        // Both letters store the number as read; Resolve combines it with a marker, if any, and
        // checks the range.
        case 'h':
        case 'H':
            value = Number(count);
            return value && Set(f.hour, *value);
        case 'm':
            value = Number(count);
            return value && Set(f.minute, *value);
        case 's':
            value = Number(count);
            return value && Set(f.second, *value);
        case 'f':
        case 'F': {
            const size_t start = pos_;
            // The small letter needs exactly count digits, the capital one accepts from none up to
            // count.
            if (!Digits(token.letter == 'f' ? static_cast<size_t>(count) : 0, static_cast<size_t>(count))) {
                return false;
            }
            // The digits are passed as text because leading zeros matter: "05" is 500000 ticks,
            // while the number 5 would have lost its place.
            f.fraction = FractionTicks(text_.substr(start, pos_ - start));
            return true;
        }
        case 't': {
            const bool pm = Take('P');
            if (!pm && !Take('A')) return false;
            if (count > 1 && !Take('M')) return false;
            // Like the numeric fields, a repeated marker must agree with the first.
            if (f.pm && *f.pm != pm) return false;
            f.pm = pm;
            return true;
        }
        case 'z':
            f.kind = DateTimeKind::Local;
            return Offset(count);
        case 'K':
            // Accepts the three outcomes that formatting a K can have: "Z", an offset, or nothing.
            if (Take('Z')) {
                f.kind = DateTimeKind::Utc;
            } else if (pos_ < text_.size() && (text_[pos_] == '+' || text_[pos_] == '-')) {
                f.kind = DateTimeKind::Local;
                return Offset(3);
            }
            return true;
        case 'g':
            // "A.D." or "AD".
            if (!Take('A')) return false;
            // The result is ignored here and after the 'D' because both dots are optional.
            Take('.');
            if (!Take('D')) return false;
            Take('.');
            return true;
        default:
            return false;
        }
    }

    std::string_view text_;
    size_t pos_ = 0;
};

} // namespace

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    return LenientParser(text).Run();
}

std::optional<DateTime> DateTime::ParseExact(std::string_view text, std::string_view format) {
    std::vector<DateTimeToken> tokens;
    // An invalid format gives an empty result before the text is looked at.
    if (!TokenizeDateTimeFormat(format, tokens)) return std::nullopt;
    Fields f;
    if (!ExactParser(text).Match(tokens, f)) return std::nullopt;
    // The universal forms write a fixed "Z" or "GMT" rather than a K, yet they name UTC.
    if (format == "u" || format == "r" || format == "R") f.kind = DateTimeKind::Utc;
    // The day name, if the format has one, is checked only here, once the full date is known.
    return Resolve(f);
}

} // namespace Engine
