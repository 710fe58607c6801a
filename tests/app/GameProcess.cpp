/*
 * Runs a program on a pseudo-terminal and turns the bytes read from the parent's end into whole
 * lines. ReadSome waits for output and passes it to TakeLines, which keeps an unfinished line in
 * partial until its end arrives. Kill and Finish reap the child first, which sets status and so
 * makes Running() false, and then drain what the terminal still holds.
 */
#include "app/GameProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {
using Clock = std::chrono::steady_clock;

// The cast drops the fraction and the added one makes up for it: 2.7 ms left gives 3, so poll does
// not wake early. Under one millisecond gives 0, and poll returns at once.
int MillisecondsUntil(Clock::time_point until) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()).count();
    return left <= 0 ? 0 : static_cast<int>(left + 1);
}

// In the child between fork and exec: only calls that are safe there.
[[noreturn]] void BecomeGame(const char* terminalName, const char* binary, char* const* argv) {
    setsid();
    const int terminal = open(terminalName, O_RDWR);
    if (terminal < 0) _exit(126);
    termios settings{};
    if (tcgetattr(terminal, &settings) == 0) {
        settings.c_oflag &= ~static_cast<tcflag_t>(OPOST);  // lines end in "\n", not "\r\n"
        tcsetattr(terminal, TCSANOW, &settings);
    }
    const int nothing = open("/dev/null", O_RDONLY);
    if (nothing >= 0) dup2(nothing, STDIN_FILENO);
    dup2(terminal, STDOUT_FILENO);
    dup2(terminal, STDERR_FILENO);
    execv(binary, argv);
    // Reached only when exec failed. The parent sees no Error() for this, just an exit status of
    // 127.
    _exit(127);
}
}  // namespace

GameProcess::GameProcess(const std::string& binary, const std::vector<std::string>& args) {
    terminal = posix_openpt(O_RDWR | O_NOCTTY);
    char name[128] = {};
    if (terminal < 0 || grantpt(terminal) != 0 || unlockpt(terminal) != 0 ||
        ptsname_r(terminal, name, sizeof name) != 0) {
        error = std::string("no pseudo-terminal: ") + std::strerror(errno);
        return;
    }
    fcntl(terminal, F_SETFD, FD_CLOEXEC);
    // Built before the fork, as allocating in the child could hang on a lock another thread held.
    // argv points into words, so words must not change from here on.
    std::vector<std::string> words{binary};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    pid = fork();
    if (pid == 0) BecomeGame(name, binary.c_str(), argv.data());
    if (pid < 0) error = std::string("fork failed: ") + std::strerror(errno);
}

GameProcess::~GameProcess() {
    if (Running()) Kill();
    if (terminal >= 0) close(terminal);
}

bool GameProcess::ReadSome(Clock::time_point until) {
    if (terminal < 0) return false;
    pollfd waiting{terminal, POLLIN, 0};
    const int ready = poll(&waiting, 1, MillisecondsUntil(until));
    if (ready < 0) return errno == EINTR;
    // A timeout still returns true, so callers have to check the clock themselves.
    if (ready == 0) return true;
    char buffer[4096];
    const ssize_t got = read(terminal, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) return true;
    if (got <= 0) return false;  // EIO: the child's side is closed, it has ended
    TakeLines(buffer, static_cast<std::size_t>(got));
    return true;
}

// "ab\ncd" adds the line "ab" and leaves "cd" in partial; a following "e\n" then adds "cde".
void GameProcess::TakeLines(const char* data, std::size_t size) {
    partial.append(data, size);
    std::size_t start = 0;
    for (std::size_t end; (end = partial.find('\n', start)) != std::string::npos; start = end + 1) {
        std::string line = partial.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(std::move(line));
    }
    partial.erase(0, start);
}

void GameProcess::Drain() {
    // The child is gone, so its side closes at once; the limit only guards against a descendant
    // that kept it open.
    const auto until = Clock::now() + std::chrono::seconds(5);
    while (Clock::now() < until && ReadSome(until)) {
    }
    partial.clear();  // a line cut short by the kill was never said
}

void GameProcess::Reap() {
    int wait = 0;
    while (waitpid(pid, &wait, 0) < 0 && errno == EINTR) {
    }
    status = wait;
}

void GameProcess::Kill() {
    if (!Running()) return;
    // A child that has ended but is not reaped still counts as Running(). The signal then changes
    // nothing, and Reap stores the child's own exit status.
    kill(pid, SIGKILL);
    Reap();
    Drain();
}

void GameProcess::Finish(Clock::duration limit) {
    if (!Running()) return;
    const auto until = Clock::now() + limit;
    bool open = true;
    while (open && Clock::now() < until) open = ReadSome(until);
    if (open) return Kill();  // out of time: its status says it was killed
    Reap();
    Drain();
}
