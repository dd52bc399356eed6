#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Object;

enum class LogLevel { Info, Warning, Error };

/// One line written to the log. `context` is the text form of the object the line is about, or empty.
struct LogEntry {
    LogLevel level = LogLevel::Info;
    std::string message;
    std::string context;
};

/// Receives every line written to the log, on the main thread.
class LogSink {
public:
    virtual ~LogSink() = default;
    virtual void Write(const LogEntry& entry) = 0;
};

/// The engine log. Logging never changes behaviour: sinks only observe.
namespace Log {

void Info(std::string_view message, const Object* context = nullptr);
void Warning(std::string_view message, const Object* context = nullptr);
void Error(std::string_view message, const Object* context = nullptr);
void Write(LogLevel level, std::string_view message, const Object* context = nullptr);

/// Adds a sink; it receives lines until removed. The log does not own it.
void AddSink(LogSink* sink);
void RemoveSink(LogSink* sink);

} // namespace Log

/// Writes to stderr; when stderr is a terminal, rich-text colour and bold tags become terminal colours,
/// otherwise the tags are kept as they are.
class ConsoleLogSink final : public LogSink {
public:
    explicit ConsoleLogSink(bool colours);
    void Write(const LogEntry& entry) override;

    /// Whether stderr is a terminal that understands colour escapes.
    [[nodiscard]] static bool StderrIsTerminal();

private:
    bool colours_;
};

/// Appends every line to a text file, flushed per line so that a crash keeps what was written.
class FileLogSink final : public LogSink {
public:
    explicit FileLogSink(const std::string& path);
    ~FileLogSink() override;
    [[nodiscard]] bool IsOpen() const { return file_ != nullptr; }
    void Write(const LogEntry& entry) override;

private:
    std::FILE* file_ = nullptr;
};

/// Keeps lines in memory for tests; registers itself for its lifetime.
class CaptureLogSink final : public LogSink {
public:
    CaptureLogSink();
    ~CaptureLogSink() override;
    CaptureLogSink(const CaptureLogSink&) = delete;
    CaptureLogSink& operator=(const CaptureLogSink&) = delete;

    void Write(const LogEntry& entry) override { entries_.push_back(entry); }

    [[nodiscard]] const std::vector<LogEntry>& entries() const { return entries_; }
    /// The messages only, in order.
    [[nodiscard]] std::vector<std::string> Messages() const;
    /// Messages of one level, in order.
    [[nodiscard]] std::vector<std::string> Messages(LogLevel level) const;
    /// Whether any message contains `text`.
    [[nodiscard]] bool Contains(std::string_view text) const;
    void Clear() { entries_.clear(); }

private:
    std::vector<LogEntry> entries_;
};

/// Turns rich-text tags (<b>, <i>, <color=name|#RRGGBB[AA]>) into terminal escapes; other text is kept.
[[nodiscard]] std::string RichTextToAnsi(std::string_view text);
/// Removes rich-text tags (<b>, <i>, <color=...>, <size=...>) and keeps the text between them.
[[nodiscard]] std::string StripRichText(std::string_view text);

} // namespace Engine
