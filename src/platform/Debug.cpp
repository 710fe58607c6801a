#include "platform/Debug.h"

#include <cstdio>

namespace {
Debug::Sink& CurrentSink() {
    static Debug::Sink sink;
    return sink;
}
}  // namespace

void Debug::Write(LogLevel level, std::string_view text) {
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
