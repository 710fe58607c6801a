/*
 * Hooks itself into the log, the label texts and the started sounds, and hands back the hooks it
 * replaced when destroyed, so nested instances must end in reverse order of creation.
 */
#include "app/ConsoleOutput.h"

#include <string>

#include "platform/GameObject.h"

ConsoleOutput::ConsoleOutput(std::FILE* logStream, bool traceUi) : tracing(traceUi) {
    // The sink keeps the bare stream pointer, so the stream must stay open as long as this object
    // lives.
    previousSink = Debug::SetSink([logStream](LogLevel level, std::string_view text) {
        std::fputs((Debug::Format(level, text) + "\n").c_str(), logStream);
    });
    if (tracing) {
        previousObserver = UILabel::SetTextObserver([](const UILabel& label, const std::string& text) {
            std::printf("[ui] %s: %s\n", Debug::Printable(label.gameObject().name).c_str(),
                        Debug::Printable(text).c_str());
        });
        previousPlayObserver = AudioSource::SetPlayObserver([](const AudioSource& source, const AudioClip& clip) {
            std::printf("[sound] %s: %s\n", Debug::Printable(source.gameObject().name).c_str(),
                        Debug::Printable(clip.name()).c_str());
        });
    }
}

ConsoleOutput::~ConsoleOutput() {
    std::fflush(stdout);
    // Observers are restored only if they were replaced; otherwise the empty members would wipe
    // out someone else's.
    if (tracing) {
        UILabel::SetTextObserver(std::move(previousObserver));
        AudioSource::SetPlayObserver(std::move(previousPlayObserver));
    }
    Debug::SetSink(std::move(previousSink));
}
