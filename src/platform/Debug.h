#pragma once
// The debug log: the only way the game reports problems. Lines go to the current sink
// (stdout in the headless runner, stderr in the window, a capture in tests). Every line is one
// line: control characters in the text (a newline in a path, an SQLite message of many lines)
// reach the sink escaped as \xNN.
#include <exception>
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
    // `text` with every control character written as \xNN: for outside text (paths, names, stored
    // values) printed on a line of its own, as the log does with every line.
    static std::string Printable(std::string_view text);

    // Runs game code for the engine. An exception ends only that call, as one error line
    // "<where> ended by an exception: <what>", so that one faulty component cannot stop the
    // frame for every other. `where` is asked only when something was thrown.
    template <class F, class W>
    static void Contain(F&& call, W&& where) {
        try {
            call();
        } catch (const std::exception& e) {
            LogError(std::string(where()) + " ended by an exception: " + e.what());
        } catch (...) {
            LogError(std::string(where()) + " ended by an unknown exception");
        }
    }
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
