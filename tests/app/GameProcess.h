#pragma once
// The game binary run as a child process, its standard output and error on a pseudo-terminal.
// A terminal makes the child's stdio write every line as it ends, so a line the parent has read
// was written before whatever the child did next: after a SIGKILL, the lines read are exactly what
// the game had said up to its death, none held back in a buffer that died with it.
#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

class GameProcess {
public:
    // Starts `binary` with `args`; Running() is false when that failed (the reason is in Error()).
    GameProcess(const std::string& binary, const std::vector<std::string>& args);
    ~GameProcess();
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    bool Running() const { return pid > 0 && !status; }
    const std::string& Error() const { return error; }

    // Reads what the child writes until `until`, the child ends, or a line for which `stop`
    // returns true has been read. True when it stopped at such a line.
    template <class Stop>
    bool ReadUntil(std::chrono::steady_clock::time_point until, Stop&& stop) {
        while (std::chrono::steady_clock::now() < until && ReadSome(until)) {
            for (; checked < lines.size(); ++checked) {
                if (stop(lines[checked])) {
                    ++checked;
                    return true;
                }
            }
        }
        return false;
    }
    // SIGKILL, then everything it wrote before it died.
    void Kill();
    // Waits for the child to end by itself, reading all it writes; kills it after `limit`.
    void Finish(std::chrono::steady_clock::duration limit);

    // The whole lines written so far.
    const std::vector<std::string>& Lines() const { return lines; }
    // The wait status once the child has ended.
    std::optional<int> Status() const { return status; }

private:
    // Reads what is there or arrives before `until`; false once the child's side is closed.
    bool ReadSome(std::chrono::steady_clock::time_point until);
    void Drain();
    void Reap();
    void TakeLines(const char* data, std::size_t size);

    pid_t pid = -1;
    int terminal = -1;  // our side of the pseudo-terminal
    std::optional<int> status;
    std::string error;
    std::string partial;
    std::vector<std::string> lines;
    std::size_t checked = 0;
};
