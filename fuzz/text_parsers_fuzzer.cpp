// The text parsers and formatters that read outside text: composite formats with their items, numeric,
// date and span formats, and date and span parsing.

#include "engine/text/DateTime.h"
#include "engine/text/Format.h"
#include "engine/text/TimeSpan.h"

#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    // The input is both the text to parse and the format to apply.
    const Engine::DateTime moment(2024, 2, 29, 23, 59, 58);
    const Engine::TimeSpan span = Engine::TimeSpan::FromSeconds(-93784.5);
    (void)Engine::Format(text, 42, -1.5, 3.25f, "name", moment, span, true);
    (void)Engine::FormatNumber(123456.789, text);
    (void)Engine::FormatNumber(-7, text);
    (void)moment.TryFormat(text);
    (void)span.TryFormat(text);
    if (const auto parsed = Engine::DateTime::Parse(text)) (void)parsed->ToString();
    if (const auto parsed = Engine::TimeSpan::Parse(text)) (void)parsed->ToString();
    // Split in two: a date and the exact format it is read with.
    const size_t half = text.find('\n');
    if (half != std::string_view::npos)
        (void)Engine::DateTime::ParseExact(text.substr(0, half), text.substr(half + 1));
    return 0;
}
