/*
 * Sends log entries to the registered sinks and turns rich-text tags into terminal escapes or
 * removes them. The level functions funnel into Log::Write, which builds one entry and hands it to
 * the sinks held in a list shared by the whole process. The console and file sinks share one line
 * layout, while the capture sink keeps whole entries for later queries. Both rich-text functions
 * run on the same tag walker and differ in the callbacks they pass to it.
 */
#include "engine/log/Log.h"

#include "engine/math/Color.h"
#include "engine/object/Object.h"

#include <algorithm>
#include <cstdio>
#include <unistd.h>

namespace Engine {

namespace {

// The list is built on the first call, so a sink may register during static initialisation. A sink
// that registers in its own constructor is also destroyed before the list when both are static.
std::vector<LogSink*>& Sinks() {
    static std::vector<LogSink*> sinks;
    return sinks;
}

const char* LevelName(LogLevel level) {
    switch (level) {
    case LogLevel::Info:
        return "info";
    case LogLevel::Warning:
        return "warning";
    case LogLevel::Error:
        return "error";
    }
    return "info";
}

// With message "Low fuel" and context "Tank", a warning becomes "[warning] Low fuel  (Tank)". An
// empty context leaves out the brackets and the spaces before them.
std::string FormatLine(const LogEntry& entry, std::string_view message) {
    std::string line = "[";
    line += LevelName(entry.level);
    line += "] ";
    line += message;
    if (!entry.context.empty()) {
        line += "  (";
        line += entry.context;
        line += ')';
    }
    return line;
}

struct NamedColour {
    std::string_view name;
    int r, g, b;
};

// Searched in order with an exact, case-sensitive comparison, so names must be lower case here and
// in the tag.
constexpr NamedColour kColours[] = {
    {"black", 0, 0, 0},       {"blue", 0, 0, 255},     {"cyan", 0, 255, 255},        {"green", 0, 128, 0},
    {"grey", 128, 128, 128},  {"gray", 128, 128, 128}, {"lime", 0, 255, 0},          {"magenta", 255, 0, 255},
    {"orange", 255, 165, 0},  {"purple", 128, 0, 128}, {"red", 255, 0, 0},           {"white", 255, 255, 255},
    {"yellow", 255, 255, 0},  {"brown", 165, 42, 42},  {"navy", 0, 0, 128},          {"olive", 128, 128, 0},
    {"maroon", 128, 0, 0},    {"teal", 0, 128, 128},   {"silver", 192, 192, 192},    {"aqua", 0, 255, 255},
    {"fuchsia", 255, 0, 255}, {"darkblue", 0, 0, 160}, {"lightblue", 173, 216, 230},
};

// On failure r, g and b may be left unset, so callers must test the result before reading them. A
// hex value needs its '#' here: without one, the text is only looked up as a name.
bool ParseColour(std::string_view value, int& r, int& g, int& b) {
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\''))
        value = value.substr(1, value.size() - 2);
    if (!value.empty() && value[0] == '#') {
        const std::optional<Color> colour = Color::FromHex(value);
        if (!colour) return false;
        // An alpha pair in the hex text is accepted but dropped, since only r, g and b are
        // returned.
        const Color32 bytes(*colour);
        r = bytes.r, g = bytes.g, b = bytes.b;
        return true;
    }
    for (const NamedColour& c : kColours)
        if (c.name == value) {
            r = c.r, g = c.g, b = c.b;
            return true;
        }
    return false;
}

// Walks `text`, calling `onTag(tagBody, closing)` for every recognised tag and `onText` for the rest.
template <class OnTag, class OnText>
void WalkRichText(std::string_view text, OnTag onTag, OnText onText) {
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '<') {
            const size_t end = text.find('>', i);
            if (end != std::string_view::npos) {
                std::string_view body = text.substr(i + 1, end - i - 1);
                const bool closing = !body.empty() && body[0] == '/';
                if (closing) body.remove_prefix(1);
                // A tag counts only if its body is known and onTag accepts it. Otherwise just the
                // '<' is emitted as text and scanning resumes at the next character. In "a < b
                // <b>x", the first '<' pairs with the only '>' and gives the unknown body " b <b",
                // yet the real <b> is still found later.
                const bool known =
                    body == "b" || body == "i" || body.starts_with("color") || body.starts_with("size");
                if (known && onTag(body, closing)) {
                    i = end + 1;
                    continue;
                }
            }
        }
        onText(text[i]);
        ++i;
    }
}

} // namespace

// The context is turned into text once, before any sink runs, so all sinks see the same entry. A
// null context gives an empty string, which FormatLine leaves out.
void Log::Write(LogLevel level, std::string_view message, const Object* context) {
    LogEntry entry{level, std::string(message), context ? context->ToString() : std::string()};
    // Sinks may be added or removed by a sink; walk a copy.
    const std::vector<LogSink*> sinks = Sinks();
    for (LogSink* sink : sinks)
        sink->Write(entry);
}

void Log::Info(std::string_view message, const Object* context) {
    Write(LogLevel::Info, message, context);
}
void Log::Warning(std::string_view message, const Object* context) {
    Write(LogLevel::Warning, message, context);
}
void Log::Error(std::string_view message, const Object* context) {
    Write(LogLevel::Error, message, context);
}

// Duplicates are not filtered: a sink added twice receives each entry twice.
void Log::AddSink(LogSink* sink) {
    Sinks().push_back(sink);
}

// Drops every occurrence of the pointer, and does nothing if it was not registered.
void Log::RemoveSink(LogSink* sink) {
    auto& sinks = Sinks();
    sinks.erase(std::remove(sinks.begin(), sinks.end(), sink), sinks.end());
}

// "<b>a<i>b</i>c</b>" emits bold, a, italic, b, reset, bold again, c, reset. The walker passes
// tags to the first callback and copies other characters through the second.
std::string RichTextToAnsi(std::string_view text) {
    std::string out;
    std::vector<std::string> stack; // escapes of the open tags, to restore after a closing tag
    // The reset escape clears all styling at once, so the tags still open are replayed oldest
    // first, which lets an inner colour override an outer one.
    auto restore = [&] {
        out += "\x1b[0m";
        for (const std::string& escape : stack)
            out += escape;
    };
    WalkRichText(
        text,
        [&](std::string_view body, bool closing) {
            // Opening and closing size tags are both swallowed before the stack is touched, so a
            // closing one cannot pop another tag's escape.
            if (body.starts_with("size")) return true; // sizes have no terminal form
            if (closing) {
                if (!stack.empty()) stack.pop_back();
                restore();
                return true;
            }
            std::string escape;
            if (body == "b")
                escape = "\x1b[1m";
            else if (body == "i")
                escape = "\x1b[3m";
            else {
                const size_t eq = body.find('=');
                int r, g, b;
                // Returning false makes the walker keep the tag as visible text. For "color=red"
                // the value after '=' is "red", giving the escape parameters 38;2;255;0;0.
                if (eq == std::string_view::npos || !ParseColour(body.substr(eq + 1), r, g, b)) return false;
                escape = "\x1b[38;2;" + std::to_string(r) + ';' + std::to_string(g) + ';' +
                         std::to_string(b) + 'm';
            }
            stack.push_back(escape);
            out += escape;
            return true;
        },
        [&](char c) { out += c; });
    // Tags left open would otherwise carry their style into whatever the terminal prints next.
    if (!stack.empty()) out += "\x1b[0m";
    return out;
}

// Colour values are not parsed here, so a tag with an unknown colour name is removed, whereas
// RichTextToAnsi keeps it as text.
std::string StripRichText(std::string_view text) {
    std::string out;
    WalkRichText(
        text, [](std::string_view, bool) { return true; }, [&](char c) { out += c; });
    return out;
}

ConsoleLogSink::ConsoleLogSink(bool colours) : colours_(colours) {}

bool ConsoleLogSink::StderrIsTerminal() {
    return isatty(STDERR_FILENO) == 1;
}

void ConsoleLogSink::Write(const LogEntry& entry) {
    // Only the message is converted; the context is printed as it stands.
    const std::string line = FormatLine(entry, colours_ ? RichTextToAnsi(entry.message) : entry.message);
    if (colours_ && entry.level != LogLevel::Info) {
        const char* tint = entry.level == LogLevel::Error ? "\x1b[31m" : "\x1b[33m";
        std::fprintf(stderr, "%s%s\x1b[0m\n", tint, line.c_str());
    } else {
        std::fprintf(stderr, "%s\n", line.c_str());
    }
}

// Append mode keeps earlier contents. If opening fails, file_ is null and Write drops its entries
// silently.
FileLogSink::FileLogSink(const std::string& path) : file_(std::fopen(path.c_str(), "a")) {}

FileLogSink::~FileLogSink() {
    if (file_) std::fclose(file_);
}

void FileLogSink::Write(const LogEntry& entry) {
    if (!file_) return;
    const std::string line = FormatLine(entry, entry.message);
    std::fprintf(file_, "%s\n", line.c_str());
    std::fflush(file_);
}

// The log stores the raw pointer, so the destructor must take it out again before the object goes
// away.
CaptureLogSink::CaptureLogSink() {
    Log::AddSink(this);
}
CaptureLogSink::~CaptureLogSink() {
    Log::RemoveSink(this);
}

std::vector<std::string> CaptureLogSink::Messages() const {
    std::vector<std::string> out;
    for (const LogEntry& e : entries_)
        out.push_back(e.message);
    return out;
}

std::vector<std::string> CaptureLogSink::Messages(LogLevel level) const {
    std::vector<std::string> out;
    for (const LogEntry& e : entries_)
        if (e.level == level) out.push_back(e.message);
    return out;
}

// Searches messages only, not contexts, and is case-sensitive. An empty text matches as soon as
// one entry exists.
bool CaptureLogSink::Contains(std::string_view text) const {
    for (const LogEntry& e : entries_)
        if (e.message.find(text) != std::string::npos) return true;
    return false;
}

} // namespace Engine
