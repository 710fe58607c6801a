#include "app/HeadlessRunner.h"

#include <cstdio>

#include "app/Startup.h"
#include "platform/Debug.h"
#include "platform/World.h"
#include "platform/ui/UILabel.h"

std::function<void(const UILabel&, const std::string&)> PrintLabelChanges() {
    return [](const UILabel& label, const std::string& text) {
        std::printf("[ui] %s: %s\n", label.gameObject().name.c_str(), text.c_str());
    };
}

int RunHeadless(const CommandLine& options, IAutoPlayer* player) {
    Debug::Sink previousSink = Debug::SetSink([](LogLevel level, std::string_view text) {
        std::fputs(Debug::Format(level, text).c_str(), stdout);
        std::fputc('\n', stdout);
    });
    UILabel::TextObserver previousObserver;
    if (options.traceUi) {
        previousObserver = UILabel::SetTextObserver(PrintLabelChanges());
    }
    int status = 0;
    {
        GameSession session(options);
        if (!session.Ready()) {
            status = 2;
        } else {
            World& world = session.world();
            const double seconds = options.seconds.value_or(10.0);
            const auto frames = static_cast<long long>(seconds / options.dt + 0.5);
            double now = 0.0;
            for (long long frame = 0; frame < frames; ++frame) {
                if (player) player->BeforeFrame(world, now);
                world.Step(options.dt);
                now += options.dt;
            }
        }
    }
    std::fflush(stdout);
    if (options.traceUi) UILabel::SetTextObserver(std::move(previousObserver));
    Debug::SetSink(std::move(previousSink));
    return status;
}
