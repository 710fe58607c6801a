// A long session in one process: games in a row, one after the other, through every mini-game
// that has a simulated player, as the headless runner plays them (the simulated player presses
// PLAY and PLAY AGAIN, every new game is a fresh load of its scene, the ads show between scenes,
// the preferences are a real SQLite file). A few games of each scene are played on, then the next
// scene is loaded, round and round until the count is reached.
//
// What it measures is memory: the peak resident size of the process (VmHWM) after the first pass
// over every scene, when the caches a first game fills are full, and at the end. Anything a game
// leaves behind adds up over thousands of games, so the two must stay within 1 MB; the run fails
// otherwise. The time counters say what a game costs with everything around it.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/AutoPlayer.h"
#include "app/CommandLine.h"
#include "app/FrameStepper.h"
#include "app/Startup.h"
#include "platform/Debug.h"
#include "platform/World.h"
#include "platform/ads/HouseAdsSdk.h"
#include "scenes/PlayPlan.h"
#include "scenes/SceneCatalog.h"

namespace {

constexpr float frameTime = 1.0f / 60.0f;
constexpr int gamesPerVisit = 5;
// A game that has not ended in this much game time is stuck; the run says so rather than hang.
constexpr double longestGameSeconds = 600.0;
constexpr double allowedGrowthMb = 1.0;

// The peak resident size so far, in MB.
double PeakMb() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:")) return std::stod(line.substr(6)) / 1024.0;
    }
    return 0.0;
}

// The game's scenes a simulated player plays through to their end-of-game panel.
std::vector<std::string> PlayableScenes() {
    RegisterAllScenes();
    std::vector<std::string> scenes;
    for (const std::string& name : GameSceneNames()) {
        const PlayPlan* plan = FindPlayPlan(name);
        if (plan && plan->leadOn.empty() && !plan->gameOverPanel.empty() && !plan->playAgain.empty() &&
            (!plan->firstPlayerTaps.empty() || plan->playFrame))
            scenes.push_back(name);
    }
    return scenes;
}

class Session {
public:
    explicit Session(const std::string& firstScene)
        : quiet(Debug::SetSink([](LogLevel, std::string_view) {})),
          prefsFile(std::filesystem::temp_directory_path() / ("pd-soak-" + std::to_string(getpid()) + ".db")),
          options(Options(firstScene, prefsFile)),
          game(options),
          stepper(HouseAdsSdk::Shared(), options, false) {}
    ~Session() {
        Debug::SetSink(std::move(quiet));
        for (const char* suffix : {"", "-wal", "-shm"}) {
            std::error_code ignored;
            std::filesystem::remove(prefsFile.string() + suffix, ignored);
        }
    }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    bool Ready() const { return game.Ready(); }

    // Plays `games` games of `scene` in a row, loading it first unless it is the one shown.
    // Returns the games that ended; fewer when one got stuck.
    int Play(const std::string& scene, int games) {
        World& world = game.world();
        if (world.activeSceneName() != scene) world.LoadScene(scene);
        CommandLine visit = options;
        visit.games = games;
        const std::unique_ptr<SimulatedPlayer> player = MakeAutoPlayer(visit);
        const PlayPlan& plan = *FindPlayPlan(scene);
        int ended = 0;
        bool overShown = false;
        double sinceLastEnd = 0.0, now = 0.0;
        while (ended < games && sinceLastEnd < longestGameSeconds) {
            player->BeforeFrame(world, now);
            stepper.Frame(world, frameTime);
            now += frameTime;
            sinceLastEnd += frameTime;
            ++frames;
            const bool over = world.Find(plan.gameOverPanel) != nullptr;
            if (over && !overShown) {
                ++ended;
                sinceLastEnd = 0.0;
            }
            overShown = over;
        }
        return ended;
    }

    long long Frames() const { return frames; }

private:
    static CommandLine Options(const std::string& scene, const std::filesystem::path& prefs) {
        CommandLine options;
        options.headless = true;
        options.scene = scene;
        options.seed = 5;
        options.autoplayRate = 8.0f;
        options.prefsPath = prefs.string();
        return options;
    }

    Debug::Sink quiet;
    std::filesystem::path prefsFile;
    CommandLine options;
    GameSession game;
    FrameStepper stepper;
    long long frames = 0;
};

void BM_SoakGamesInARow(benchmark::State& state) {
    const int wanted = static_cast<int>(state.range(0));
    const std::vector<std::string> scenes = PlayableScenes();
    if (scenes.empty()) return state.SkipWithError("no scene has a simulated player");
    for (auto _ : state) {
        Session session(scenes.front());
        if (!session.Ready()) return state.SkipWithError("the first scene did not load");
        int games = 0;
        double startMb = 0.0;
        for (std::size_t visit = 0; games < wanted; ++visit) {
            const std::string& scene = scenes[visit % scenes.size()];
            const int chunk = std::min(gamesPerVisit, wanted - games);
            const int ended = session.Play(scene, chunk);
            games += ended;
            if (ended < chunk) return state.SkipWithError(("a game of " + scene + " did not end").c_str());
            if (visit + 1 == scenes.size()) startMb = PeakMb();
        }
        const double endMb = PeakMb();
        state.counters["games"] = games;
        state.counters["scenes"] = static_cast<double>(scenes.size());
        state.counters["frames"] = static_cast<double>(session.Frames());
        state.counters["peak_start_MB"] = startMb;
        state.counters["peak_end_MB"] = endMb;
        state.counters["growth_MB"] = endMb - startMb;
        state.counters["game"] =
            benchmark::Counter(games, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
        if (endMb - startMb > allowedGrowthMb) {
            const std::string why = "peak memory grew by more than 1 MB: from " + std::to_string(startMb) +
                                    " MB to " + std::to_string(endMb) + " MB";
            state.SkipWithError(why.c_str());
        }
    }
}
// The full soak, and a short one for a quick look (--benchmark_filter=BM_SoakGamesInARow/1000/).
BENCHMARK(BM_SoakGamesInARow)->Arg(10000)->Arg(1000)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
