#pragma once
// Where a run's text goes while it lives: every log line as "[info] …" to the given stream and,
// with --trace-ui, every change of a label's text as "[ui] OBJECT-NAME: TEXT" and every sound
// started as "[sound] OBJECT-NAME: CLIP" to standard output.
// What was there before comes back when it ends.
#include <cstdio>

#include "platform/Debug.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/UILabel.h"

class ConsoleOutput {
public:
    ConsoleOutput(std::FILE* logStream, bool traceUi);
    ~ConsoleOutput();
    ConsoleOutput(const ConsoleOutput&) = delete;
    ConsoleOutput& operator=(const ConsoleOutput&) = delete;

private:
    bool tracing;
    Debug::Sink previousSink;
    UILabel::TextObserver previousObserver;
    AudioSource::PlayObserver previousPlayObserver;
};
