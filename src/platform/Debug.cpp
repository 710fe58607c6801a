/*
 * Sends a log line to the one sink the whole program shares, or to stderr while no sink is set.
 * Write escapes control characters first; a sink then gets level and text apart, while the stderr
 * path joins them through Format. LogCapture installs itself as the sink when built and puts the
 * former one back when destroyed, so nested captures must end in the reverse order of their start.
 */
#include "platform/Debug.h"

#include <algorithm>
#include <cstdio>

namespace {
Debug::Sink& CurrentSink() {
    // Built on first use, so a line logged while other statics are still being set up finds a
    // valid, empty sink.
    static Debug::Sink sink;
    return sink;
}

bool IsControl(unsigned char c) {
    return c < 0x20 || c == 0x7f;
}
}  // namespace

std::string Debug::Printable(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    // Read as unsigned, bytes from 0x80 up are not taken for control characters, and UTF-8 text
    // passes unchanged.
    for (unsigned char c : text) {
        if (IsControl(c)) {
            // Backslash, x, two digits and the closing null: a newline becomes \x0a.
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", c);
            out += escaped;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

void Debug::Write(LogLevel level, std::string_view given) {
    // Almost every line is clean already; only the others pay for a copy.
    std::string escaped;
    // May come to point into `escaped`, which therefore lives outside the if.
    std::string_view text = given;
    if (std::any_of(given.begin(), given.end(), [](unsigned char c) { return IsControl(c); })) {
        escaped = Printable(given);
        text = escaped;
    }
    if (auto& sink = CurrentSink()) {
        sink(level, text);
        return;
    }
    std::fprintf(stderr, "%s\n", Format(level, text).c_str());
}

Debug::Sink Debug::SetSink(Sink sink) {
    Sink previous = std::move(CurrentSink());
    CurrentSink() = std::move(sink);
    return previous;
}

const char* Debug::LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "info";
}

std::string Debug::Format(LogLevel level, std::string_view text) {
    std::string line = "[";
    line += LevelName(level);
    line += "] ";
    line += text;
    return line;
}

LogCapture::LogCapture() {
    previous = Debug::SetSink([this](LogLevel level, std::string_view text) {
        lines.push_back({level, std::string(text)});
    });
}

LogCapture::~LogCapture() { Debug::SetSink(std::move(previous)); }

// Compares whole texts: a captured "disk full" is not found by "disk".
bool LogCapture::Contains(std::string_view text) const { return Count(text) > 0; }

int LogCapture::Count(std::string_view text) const {
    int n = 0;
    for (const auto& line : lines) n += line.text == text ? 1 : 0;
    return n;
}

int LogCapture::CountLevel(LogLevel level) const {
    int n = 0;
    for (const auto& line : lines) n += line.level == level ? 1 : 0;
    return n;
}
