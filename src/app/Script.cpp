/*
 * Turns script text into a time-ordered list of events. Load checks and reads the file, Parse
 * splits it into lines and strips comments, and ParseLine reads the time and action and passes the
 * remaining words to a helper for that action. Each helper returns false with a message on bad
 * input, and Parse adds the file and line to it. The first bad line rejects the whole script, so a
 * caller gets either all events or an error.
 */
#include "app/Script.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <fstream>
#include <sstream>

#include "app/StrictNumber.h"
#include "platform/SceneManager.h"

namespace {
// Splits on whitespace of any kind, so the carriage return of a Windows line ending never sticks
// to a word.
std::vector<std::string> Words(std::string_view line) {
    std::vector<std::string> words;
    std::istringstream in{std::string(line)};
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

bool ToNumber(const std::string& text, double& out) {
    return StrictNumber::Parse(text, out);
}

bool ToFinger(const std::string& text, int& out) {
    double value = 0.0;
    // Only whole numbers from 0 to 99 pass: 1.5 differs from its floor and is refused. The range
    // is checked before the cast to int.
    if (!ToNumber(text, value) || value < 0.0 || value > 99.0 || value != std::floor(value)) return false;
    out = static_cast<int>(value);
    return true;
}

std::string Lower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    return lower;
}

// Reads "X Y" from words[at], words[at + 1]: a point on the canvas.
bool ToPoint(const std::vector<std::string>& words, std::size_t at, glm::vec2& point, std::string& message) {
    double x = 0.0, y = 0.0;
    // The count must match exactly, so a stray word after the point is an error and not ignored.
    if (words.size() != at + 2 || !ToNumber(words[at], x) || !ToNumber(words[at + 1], y)) {
        message = "expected a point: two numbers X Y";
        return false;
    }
    // The canvas edges themselves count as on it, and the message repeats the numbers as they were
    // typed.
    if (x < 0.0 || y < 0.0 || x > Screen::width || y > Screen::height) {
        message = fmt::format("point {} {} is off the {}x{} canvas", words[at], words[at + 1], Screen::width,
                              Screen::height);
        return false;
    }
    point = {static_cast<float>(x), static_cast<float>(y)};
    return true;
}

// The key's name and direction are read without regard to case, and the messages quote the word as
// written.
bool ParseKey(const std::vector<std::string>& words, ScriptEvent& event, std::string& message) {
    if (words.size() != 4) {
        message = "expected: TIME key NAME down|up";
        return false;
    }
    event.key = Script::KeyFromName(words[2]);
    if (event.key == KeyCode::None) {
        message = "unknown key " + words[2];
        return false;
    }
    const std::string direction = Lower(words[3]);
    if (direction != "down" && direction != "up") {
        message = "a key goes down or up, not " + words[3];
        return false;
    }
    event.action = direction == "down" ? ScriptAction::KeyDown : ScriptAction::KeyUp;
    return true;
}

bool ParseFinger(const std::vector<std::string>& words, ScriptEvent& event, std::string& message) {
    // Four words is the shortest form, "TIME finger ID up"; the longer forms are checked further
    // down.
    if (words.size() < 4 || !ToFinger(words[2], event.finger)) {
        message = "expected: TIME finger ID down X Y | move X Y | up (ID 0 to 99)";
        return false;
    }
    const std::string what = Lower(words[3]);
    if (what == "up") {
        event.action = ScriptAction::FingerUp;
        if (words.size() == 4) return true;
        message = "a finger goes up without a point";
        return false;
    }
    if (what != "down" && what != "move") {
        message = "a finger goes down, moves or goes up, not " + words[3];
        return false;
    }
    event.action = what == "down" ? ScriptAction::FingerDown : ScriptAction::FingerMove;
    // The point starts at the fifth word, so a down or move needs exactly six words.
    return ToPoint(words, 4, event.point, message);
}

bool ParseAd(const std::vector<std::string>& words, ScriptEvent& event, std::string& message) {
    // A wrong number of words ends in the same error as an unknown word.
    const std::string what = words.size() == 3 ? Lower(words[2]) : "";
    if (what != "close" && what != "click") {
        message = "expected: TIME ad close|click";
        return false;
    }
    event.action = what == "close" ? ScriptAction::AdClose : ScriptAction::AdClick;
    return true;
}
}  // namespace

KeyCode Script::KeyFromName(std::string_view name) {
    const std::string key = Lower(name);
    if (key.size() == 1 && key[0] >= 'a' && key[0] <= 'z') {
        // Counts on the letter codes following each other in KeyCode: "c" becomes A + 2. The
        // digits below need the same, "5" becoming Alpha0 + 5.
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (key[0] - 'a'));
    }
    if (key.size() == 1 && key[0] >= '0' && key[0] <= '9') {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (key[0] - '0'));
    }
    static const std::pair<const char*, KeyCode> named[] = {
        {"space", KeyCode::Space},     {"return", KeyCode::Return},       {"enter", KeyCode::Return},
        {"escape", KeyCode::Escape},   {"backspace", KeyCode::Backspace}, {"tab", KeyCode::Tab},
        {"left", KeyCode::LeftArrow},  {"right", KeyCode::RightArrow},    {"up", KeyCode::UpArrow},
        {"down", KeyCode::DownArrow},  {"leftarrow", KeyCode::LeftArrow}, {"rightarrow", KeyCode::RightArrow},
        {"uparrow", KeyCode::UpArrow}, {"downarrow", KeyCode::DownArrow}, {"f11", KeyCode::F11},
    };
    // Several names may lead to one key, as "enter" and "return" do. KeyCode::None is the answer
    // for an unknown name, and ParseKey turns it into an error.
    for (const auto& [text, code] : named) {
        if (key == text) return code;
    }
    return KeyCode::None;
}

bool Script::ParseLine(std::string_view line, ScriptEvent& event, std::string& message) {
    const std::vector<std::string> words = Words(line);
    // The event is filled in as the line is read, so after a failure it may hold part of the line
    // and must not be used.
    if (words.size() < 2 || !ToNumber(words[0], event.time) || event.time < 0.0) {
        message = "expected a time in seconds (0 or more) and an action";
        return false;
    }
    const std::string action = Lower(words[1]);
    if (action == "press" || action == "release") {
        event.action = action == "press" ? ScriptAction::Press : ScriptAction::Release;
        return ToPoint(words, 2, event.point, message);
    }
    if (action == "tap") {
        event.action = ScriptAction::Tap;
        // The rest of the line is the name: object names may hold spaces.
        const std::size_t timeAt = line.find(words[0]);
        // Searching only after the time keeps the match in order. In "1.0 tap Big Button" the time
        // is at 0, the action at 4 and the name starts at 8.
        const std::size_t actionAt = line.find(words[1], timeAt + words[0].size());
        const std::size_t at = line.find_first_not_of(" \t", actionAt + words[1].size());
        // The word count is needed as well: in "1.0 tap" with a trailing carriage return the
        // search stops at that character, though no name is there.
        if (words.size() < 3 || at == std::string_view::npos) {
            message = "tap needs the name of a control";
            return false;
        }
        event.control = std::string(line.substr(at));
        // Trailing blanks and a carriage return would otherwise become part of the name and the
        // object would not be found. Spaces inside the name stay.
        event.control.erase(event.control.find_last_not_of(" \t\r") + 1);
        return true;
    }
    if (action == "key") return ParseKey(words, event, message);
    if (action == "finger") return ParseFinger(words, event, message);
    if (action == "ad") return ParseAd(words, event, message);
    message = "unknown action " + words[1] + " (press, release, tap, key, finger, ad)";
    return false;
}

ScriptParse Script::Parse(std::string_view text, const std::string& fileName) {
    ScriptParse result;
    int lineNumber = 0;
    std::size_t start = 0;
    // A last line without a newline ends at the text's size, and start then moves one past it,
    // which ends the loop. An empty text makes one pass over a blank line and gives no events.
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        ++lineNumber;
        // Everything from the first '#' on is dropped, so an object name holding one cannot be
        // tapped. Without a '#' the whole line stays.
        line = line.substr(0, line.find('#'));
        if (line.find_first_not_of(" \t\r") == std::string_view::npos) continue;
        ScriptEvent event;
        std::string message;
        if (!ParseLine(line, event, message)) {
            // Events already read are thrown away, so half a script is never played.
            result.events.clear();
            result.error = fmt::format("{}:{}: {}", fileName, lineNumber, message);
            return result;
        }
        event.line = lineNumber;
        result.events.push_back(std::move(event));
    }
    // The player walks the list front to back and stops at the first event not yet due, so it
    // needs time order. The stable sort keeps a press before a release written after it at the
    // same time.
    std::stable_sort(result.events.begin(), result.events.end(),
                     [](const ScriptEvent& a, const ScriptEvent& b) { return a.time < b.time; });
    return result;
}

namespace {
ScriptParse Refused(const std::filesystem::path& file, const std::string& why) {
    ScriptParse result;
    result.error = fmt::format("{}:0: {}", file.string(), why);
    return result;
}
}  // namespace

ScriptParse Script::Load(const std::filesystem::path& file) {
    std::error_code error;
    const auto status = std::filesystem::status(file, error);
    if (error || !std::filesystem::exists(status)) return Refused(file, "cannot read the script file");
    // Checked before opening, since reading a pipe or a device could block or never end.
    if (!std::filesystem::is_regular_file(status)) return Refused(file, "the script is not a regular file");
    const std::string limit = fmt::format("the script is larger than {} bytes", kMaxFileBytes);
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (error) return Refused(file, "cannot read the script file");
    if (size > kMaxFileBytes) return Refused(file, limit);
    std::ifstream in(file, std::ios::binary);
    if (!in) return Refused(file, "cannot read the script file");
    // The file may grow between the size check and the reading: never read past the limit.
    std::string text(kMaxFileBytes + 1, '\0');
    // The buffer is one byte larger than the limit, so a file that has grown shows up as 1,048,577
    // bytes read. A shorter file ends the read early, which sets the fail bit but not the bad bit,
    // so only bad counts as an error.
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    if (in.bad()) return Refused(file, "cannot read the script file");
    // Cuts off the zero bytes that the read did not fill.
    text.resize(static_cast<std::size_t>(in.gcount()));
    if (text.size() > kMaxFileBytes) return Refused(file, limit);
    return Parse(text, file.string());
}
