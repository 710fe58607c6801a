#pragma once
// The debug log: the only way the game reports problems. Lines go to the current sink
// (stdout in the headless runner, stderr in the window, a capture in tests).
#include <functional>
#include <string>
#include <string_view>
#include <vector>

enum class LogLevel { Info, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

class Debug {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Log(std::string_view text) { Write(LogLevel::Info, text); }
    static void LogWarning(std::string_view text) { Write(LogLevel::Warning, text); }
    static void LogError(std::string_view text) { Write(LogLevel::Error, text); }
    static void Write(LogLevel level, std::string_view text);

    // Replaces the sink; returns the previous one so that a scope can restore it.
    static Sink SetSink(Sink sink);
    static const char* LevelName(LogLevel level);
    // "[info] text", as the headless runner prints it.
    static std::string Format(LogLevel level, std::string_view text);
};

// Collects every log line while it lives; tests read `lines`.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<LogLine> lines;
    bool Contains(std::string_view text) const;
    int Count(std::string_view text) const;
    int CountLevel(LogLevel level) const;

private:
    Debug::Sink previous;
};
