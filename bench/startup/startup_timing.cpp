// Start-up, exit and memory of the game against the floor of SDL itself (bare_sdl: SDL, a window,
// a renderer, one line of text, one frame), run side by side and interleaved, medians printed as
// a table with each goal. Not a test and not a Google Benchmark: whole processes are timed.
//   startup_timing [ROUNDS]          (ROUNDS: 21 by default)
// The first frame is seen by present_probe, preloaded into both programs. Windows use SDL's dummy
// video driver with the software renderer and the dummy sound driver, as on a machine without a
// screen; the per-frame figure runs a two-player duel paced at 60 Hz as the window paces it.
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

// Every timed program goes through Measure, which spawns it with a rewritten environment, waits
// for it, and merges the clock, the probe's pipe and the kernel's usage figures into one Run. main
// gathers Runs in two phases: rounds of floor, windowed and headless starts, then pairs of
// scripted duels whose difference gives a cost per frame. Programs run one after another, so they
// do not compete with each other for the processor. A failed run in the first phase ends with
// status 1, while a missed goal only shows in the table and still exits 0.
extern char** environ;
namespace fs = std::filesystem;

namespace {
struct Run {
    double exitMs = 0.0;                // spawn to exit
    std::optional<double> presentMs;    // spawn to the first frame presented
    double cpuMs = 0.0;                 // user and system time
    double peakMiB = 0.0;               // largest resident set
    // The exit code, or -1 when the program could not be started or was ended by a signal.
    int status = -1;
};

// Milliseconds on CLOCK_MONOTONIC, the clock the probe reads in the child, so times from the two
// processes can be subtracted.
double Now() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// The inherited variables are dropped before new ones are appended, because a name listed twice
// would leave it to the reader which value wins. The two display variables are not put back.
std::vector<std::string> Environment(int probeFd) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string entry(*e);
        for (const char* drop : {"LD_PRELOAD=", "SDL_VIDEODRIVER=", "SDL_RENDER_DRIVER=", "SDL_AUDIODRIVER=",
                                 "PD_PRESENT_PROBE_FD=", "DISPLAY=", "WAYLAND_DISPLAY="}) {
            // Matches only at the start of the entry, and the "=" in each name keeps longer names
            // that begin alike. A continue here would go on with the inner loop, hence the goto.
            if (entry.rfind(drop, 0) == 0) goto skip;
        }
        env.push_back(entry);
    skip:;
    }
    env.push_back(std::string("LD_PRELOAD=") + PD_PROBE_PATH);
    env.push_back("PD_PRESENT_PROBE_FD=" + std::to_string(probeFd));
    env.push_back("SDL_VIDEODRIVER=dummy");
    env.push_back("SDL_RENDER_DRIVER=software");
    env.push_back("SDL_AUDIODRIVER=dummy");
    return env;
}

// The pointers borrow the strings' own buffers, so `strings` must outlive the result and stay
// unchanged. The closing null is how posix_spawn finds the end of the list.
std::vector<char*> Pointers(std::vector<std::string>& strings) {
    std::vector<char*> pointers;
    for (std::string& s : strings) pointers.push_back(s.data());
    pointers.push_back(nullptr);
    return pointers;
}

Run Measure(std::vector<std::string> argv) {
    Run run;
    int probe[2];
    if (pipe(probe) != 0) return run;
    std::vector<std::string> env = Environment(probe[1]);
    std::vector<char*> args = Pointers(argv), envp = Pointers(env);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    // The child keeps the write end under the same number, which is what makes the number passed
    // in its environment valid.
    posix_spawn_file_actions_addclose(&actions, probe[0]);
    pid_t pid = 0;
    const double start = Now();
    const int spawned = posix_spawn(&pid, args[0], &actions, nullptr, args.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    // With the parent's write end closed, the read below meets end of file instead of blocking
    // when the child never presented a frame.
    close(probe[1]);
    if (spawned != 0) {
        close(probe[0]);
        std::fprintf(stderr, "startup_timing: cannot start %s\n", args[0]);
        return run;
    }
    int status = 0;
    rusage usage{};
    // wait4 reports the usage of this one child, where getrusage with RUSAGE_CHILDREN would mix in
    // the earlier runs.
    wait4(pid, &status, 0, &usage);
    run.exitMs = Now() - start;
    char line[64] = {};
    const ssize_t length = read(probe[0], line, sizeof line - 1);
    close(probe[0]);
    // The probe's nanoseconds become milliseconds: a line of 5042500000 with start at 5000.0 gives
    // 42.5. An empty pipe leaves presentMs unset.
    if (length > 0) run.presentMs = std::strtod(line, nullptr) / 1e6 - start;
    run.cpuMs = (static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
                 static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3);
    // Linux gives ru_maxrss in KiB.
    run.peakMiB = static_cast<double>(usage.ru_maxrss) / 1024.0;
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

// Sorts its own copy, so the caller's order is kept. An even count averages the middle two: 1, 2,
// 4, 9 gives 3.
double Median(std::vector<double> values) {
    if (values.empty()) return 0.0;
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0;
}

// Two players pushing in turn at the same rate: the duel goes on for minutes.
std::string WriteDuelScript(const fs::path& folder) {
    const fs::path file = folder / "even-duel.script";
    std::ofstream out(file);
    out << "0.2 tap TwoPlayersButton\n0.6 tap PlayTwoPlayers\n";
    // Each turn lasts 0.1 s with L half a turn behind A: A at 4.00 to 4.03, L at 4.05 to 4.08, A
    // again at 4.10. Times only rise, and the last key goes up at 203.98 s.
    for (int i = 0; i < 2000; ++i) {
        const double t = 4.0 + i * 0.1;
        out << t << " key A down\n" << t + 0.03 << " key A up\n";
        out << t + 0.05 << " key L down\n" << t + 0.08 << " key L up\n";
    }
    return file.string();
}

std::string LoadAverage() {
    std::ifstream in("/proc/loadavg");
    std::string one, five, fifteen;
    in >> one >> five >> fifteen;
    return one + " " + five + " " + fifteen;
}

void Row(const char* figure, double game, const std::string& floor, const std::string& goal, bool holds) {
    std::printf("| %s | %.1f | %s | %s | %s |\n", figure, game, floor.c_str(), goal.c_str(), holds ? "holds" : "does not hold");
}

std::string Fixed(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}
}  // namespace

int main(int argc, char** argv) {
    // Text that is not a number reads as 0 and is raised to one round.
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 21;
    const fs::path folder = fs::temp_directory_path() / ("pd-startup-" + std::to_string(getpid()));
    fs::create_directories(folder);
    const std::string prefs = (folder / "prefs.db").string();
    const std::string game = PD_GAME_PATH;
    const std::string loadBefore = LoadAverage();

    std::vector<double> floorShown, floorExit, gameShown, gameExit, headlessExit, headlessPeak;
    for (int round = 0; round < rounds; ++round) {
        const Run floor = Measure({PD_FLOOR_PATH});
        const Run window = Measure({game, "--seconds", "0", "--prefs", prefs});
        const Run headless = Measure({game, "--headless", "--seconds", "0", "--prefs", prefs});
        // Presentation times are required of the two windowed programs, as they are dereferenced
        // below; the headless run has none to give.
        if (floor.status != 0 || window.status != 0 || headless.status != 0 || !floor.presentMs ||
            !window.presentMs) {
            std::fprintf(stderr, "startup_timing: a run failed (floor %d, window %d, headless %d)\n",
                         floor.status, window.status, headless.status);
            return 1;
        }
        floorShown.push_back(*floor.presentMs);
        floorExit.push_back(floor.exitMs);
        gameShown.push_back(*window.presentMs);
        gameExit.push_back(window.exitMs);
        headlessExit.push_back(headless.exitMs);
        headlessPeak.push_back(headless.peakMiB);
    }

    // A duel paced at 60 Hz: the processor time of 5 more seconds of it, over their 300 frames.
    const std::string script = WriteDuelScript(folder);
    std::vector<double> pacedFrame;
    for (int round = 0; round < std::max(3, rounds / 7); ++round) {
        const Run shorter = Measure({game, "--scene", "ArmWrestling", "--script", script, "--seconds", "6",
                                     "--prefs", prefs});
        const Run longer = Measure({game, "--scene", "ArmWrestling", "--script", script, "--seconds", "11",
                                    "--prefs", prefs});
        // Subtracting cancels start-up, exit and the first six seconds, which both runs share: 900
        // ms against 750 ms leaves 150 ms, or 0.5 ms a frame.
        pacedFrame.push_back((longer.cpuMs - shorter.cpuMs) / (5.0 * 60.0));
    }
    std::error_code ignored;
    fs::remove_all(folder, ignored);

    char date[32];
    const std::time_t now = std::time(nullptr);
    std::strftime(date, sizeof date, "%Y-%m-%d %H:%M", std::localtime(&now));
    std::printf("%s, %d rounds interleaved, load average %s before and %s after, %ld processors\n\n", date,
                rounds, loadBefore.c_str(), LoadAverage().c_str(), sysconf(_SC_NPROCESSORS_ONLN));
    std::printf("| Figure (medians) | Game | Floor (bare SDL) | Goal | |\n|---|---|---|---|---|\n");
    const double shown = Median(gameShown), shownFloor = Median(floorShown);
    const double exitTime = Median(gameExit), exitFloor = Median(floorExit);
    // This limit and the next scale with the floor measured in the same session: a 40.0 ms floor
    // allows 60.0 ms. The comparison uses unrounded values, so 60.04 prints as 60.0 yet does not
    // hold.
    Row("Window, first frame shown (ms)", shown, Fixed(shownFloor), "≤ " + Fixed(1.5 * shownFloor),
        shown <= 1.5 * shownFloor);
    Row("Window, start to exit (ms)", exitTime, Fixed(exitFloor), "≤ " + Fixed(2.0 * exitFloor),
        exitTime <= 2.0 * exitFloor);
    Row("Headless start-up and exit (ms)", Median(headlessExit), "—", "≤ 5", Median(headlessExit) <= 5.0);
    Row("Headless peak memory (MiB)", Median(headlessPeak), "—", "≤ 8", Median(headlessPeak) <= 8.0);
    Row("Window CPU per duel frame, paced at 60 Hz (ms)", Median(pacedFrame), "—", "≤ 1",
        Median(pacedFrame) <= 1.0);
    return 0;
}
