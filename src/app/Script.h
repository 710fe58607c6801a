#pragma once
// A timed list of inputs for a scripted run (--script FILE). One event per line, times in seconds
// since the start, points in canvas screen pixels (origin bottom left, y up):
//   0.5 press 360 200          0.6 release 360 200       1.0 tap PushFirstPlayer
//   2.0 key A down             2.1 key A up
//   3.0 finger 1 down 100 200  3.1 finger 1 move 120 200  3.2 finger 1 up
//   4.0 ad close               4.5 ad click              (act on the ad showing at that moment)
// A '#' starts a comment; blank lines are fine. A script file is a regular file of at most
// kMaxFileBytes.
#include <cstdint>
#include <filesystem>
#include <glm/glm.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Input.h"

enum class ScriptAction {
    Press,
    Release,
    Tap,
    KeyDown,
    KeyUp,
    FingerDown,
    FingerMove,
    FingerUp,
    AdClose,
    AdClick
};

struct ScriptEvent {
    double time = 0.0;
    ScriptAction action = ScriptAction::Press;
    glm::vec2 point{0.0f};
    std::string control;  // tap: the name of the object to press
    KeyCode key = KeyCode::None;
    int finger = 0;
    int line = 0;
};

struct ScriptParse {
    std::vector<ScriptEvent> events;  // in time order; lines with equal times keep their order
    std::string error;                // "FILE:LINE: what is wrong"; empty when the script is fine
};

class Script {
public:
    // Far beyond any script a person writes; a device or a runaway file is refused, not read whole.
    static constexpr std::uintmax_t kMaxFileBytes = 1024 * 1024;

    static ScriptParse Parse(std::string_view text, const std::string& fileName);
    static ScriptParse Load(const std::filesystem::path& file);
    // One line without its comment; false and a message when it is not an event.
    static bool ParseLine(std::string_view line, ScriptEvent& event, std::string& message);
    static KeyCode KeyFromName(std::string_view name);
};
