// The desktop frontend's budgets: from start to the first frame shown (SDL, window, renderer,
// first scene, first draw and present), and processor time per frame while a game runs, drawing
// included, both back to back and paced at 60 Hz as the window runs frames. Without a display it
// runs on SDL's dummy video driver with the software renderer; under a display (xvfb-run) on
// whatever renderer the game would use. Whole processes against the floor of SDL itself:
// bench/startup (startup_timing).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

#include "app/DesktopApp.h"
#include "app/WorldRenderer.h"
#include "platform/World.h"

namespace fs = std::filesystem;

namespace {
constexpr float kFrame = 1.0f / 60.0f;

fs::path Scratch() {
    static const fs::path folder =
        fs::temp_directory_path() / ("pd-bench-frontend-" + std::to_string(getpid()));
    fs::create_directories(folder);
    return folder;
}

// Two players pushing in turn at the same rate: the arms sway about the middle and the duel goes on.
std::string EvenDuelScript() {
    const fs::path file = Scratch() / "even-duel.script";
    std::ofstream out(file);
    out << "0.2 tap TwoPlayersButton\n0.6 tap PlayTwoPlayers\n";
    for (int i = 0; i < 5000; ++i) {  // 500 s of duel; a script stays under its 1 MiB limit
        const double t = 4.0 + i * 0.1;
        out << t << " key A down\n" << t + 0.03 << " key A up\n";
        out << t + 0.05 << " key L down\n" << t + 0.08 << " key L up\n";
    }
    return file.string();
}

CommandLine Options(const std::string& script = {}) {
    CommandLine options;
    options.scene = "ArmWrestling";
    options.seed = 3;
    options.prefsPath = (Scratch() / "prefs.db").string();
    if (!script.empty()) options.scriptPath = script;
    return options;
}

WindowOptions Window() {
    WindowOptions window;
    window.width = 450;
    window.height = 800;
    return window;
}

void StartToFirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        const auto begin = std::chrono::steady_clock::now();
        auto app = std::make_unique<DesktopApp>(Options(), Window());
        if (app->Start() != 0) {
            state.SkipWithError("the game did not start");
            return;
        }
        app->Frame(kFrame);
        const auto shown = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(shown - begin).count());
        app.reset();
    }
}
BENCHMARK(StartToFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

// Sets up a two-player duel that is running; frames are then measured one by one.
std::unique_ptr<DesktopApp> DuelUnderWay(benchmark::State& state) {
    auto app = std::make_unique<DesktopApp>(Options(EvenDuelScript()), Window());
    if (app->Start() != 0) {
        state.SkipWithError("the game did not start");
        return nullptr;
    }
    for (int i = 0; i < 8 * 60; ++i) app->Frame(kFrame, i % 10 == 0);
    if (!app->world().Find("ArmFP") || app->world().Find("EndGamePanel")) {
        state.SkipWithError("no duel under way");
        return nullptr;
    }
    return app;
}

void DuelFrame(benchmark::State& state) {
    auto app = DuelUnderWay(state);
    if (!app) return;
    for (auto _ : state) app->Frame(kFrame);
    state.counters["still dueling"] = app->world().Find("EndGamePanel") ? 0 : 1;
    state.counters["widgets drawn"] = static_cast<double>(app->renderer().drawnLastFrame());
}
BENCHMARK(DuelFrame)->MeasureProcessCPUTime()->Unit(benchmark::kMicrosecond)->Iterations(1200);

// The same frames without drawing: what the scene's own step and the input and sound plumbing cost.
void DuelFrameWithoutDrawing(benchmark::State& state) {
    auto app = DuelUnderWay(state);
    if (!app) return;
    for (auto _ : state) app->Frame(kFrame, false);
}
BENCHMARK(DuelFrameWithoutDrawing)->MeasureProcessCPUTime()->Unit(benchmark::kMicrosecond)->Iterations(1200);
void DuelDrawOnly(benchmark::State& state) {
    auto app = DuelUnderWay(state);
    if (!app) return;
    for (auto _ : state) {
        app->window().BeginFrame();
        app->renderer().Draw(app->world());
        SDL_RenderFlush(app->window().renderer());
    }
}
BENCHMARK(DuelDrawOnly)->MeasureProcessCPUTime()->Unit(benchmark::kMicrosecond)->Iterations(1200);
void DuelPresentOnly(benchmark::State& state) {
    auto app = DuelUnderWay(state);
    if (!app) return;
    for (auto _ : state) {
        app->window().Present();
    }
}
BENCHMARK(DuelPresentOnly)->MeasureProcessCPUTime()->Unit(benchmark::kMicrosecond)->Iterations(1200);

// Frames as a window runs them: each frame's remaining 1/60 s slept, as DesktopApp::Run does, so
// that caches and the processor's clock cool between frames as they do in play (back to back
// they stay warm and read lower). Process time: the sound thread's mixing counts too.
void PacedFrames(benchmark::State& state, DesktopApp& app, bool draw = true) {
    const auto period = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::duration<double>(kFrame));
    for (auto _ : state) {
        const auto begin = std::chrono::steady_clock::now();
        app.Frame(kFrame, draw);
        std::this_thread::sleep_until(begin + period);
    }
}

void DuelFramePaced(benchmark::State& state) {
    auto app = DuelUnderWay(state);
    if (!app) return;
    PacedFrames(state, *app);
    state.counters["still dueling"] = app->world().Find("EndGamePanel") ? 0 : 1;
}
BENCHMARK(DuelFramePaced)->MeasureProcessCPUTime()->Unit(benchmark::kMicrosecond)->Iterations(300);

// The floor under the paced frames: the same duel paced without drawing (the step, the sound
// thread's mixing, the sleeps).
void DuelFramePacedWithoutDrawing(benchmark::State& state) {
    auto app = DuelUnderWay(state);
    if (!app) return;
    PacedFrames(state, *app, false);
}
BENCHMARK(DuelFramePacedWithoutDrawing)->MeasureProcessCPUTime()->Unit(benchmark::kMicrosecond)->Iterations(300);

// The sheep duel under way: both players tapping at the same rate from the start, the countdown
// over; its round lasts five seconds, so that these frames all fall within it.
void SheepDuelFramePaced(benchmark::State& state) {
    const fs::path file = Scratch() / "sheep.script";
    {
        std::ofstream out(file);
        for (int i = 0; i < 200; ++i) {
            const double t = 0.5 + i * 0.1;
            out << t << " key A down\n" << t + 0.03 << " key A up\n";
            out << t + 0.05 << " key L down\n" << t + 0.08 << " key L up\n";
        }
    }
    CommandLine options = Options(file.string());
    options.scene = "SheepDuel";
    auto app = std::make_unique<DesktopApp>(options, Window());
    if (app->Start() != 0) {
        state.SkipWithError("the game did not start");
        return;
    }
    for (int i = 0; i < 4 * 60; ++i) app->Frame(kFrame, i % 10 == 0);
    PacedFrames(state, *app);
}
BENCHMARK(SheepDuelFramePaced)->MeasureProcessCPUTime()->Unit(benchmark::kMicrosecond)->Iterations(180);

// The lobby as the game opens on it, frames back to back (paced:0) and paced (1).
void LobbyFrame(benchmark::State& state) {
    CommandLine options = Options();
    options.scene = "Lobby";
    auto app = std::make_unique<DesktopApp>(options, Window());
    if (app->Start() != 0) {
        state.SkipWithError("the game did not start");
        return;
    }
    for (int i = 0; i < 60; ++i) app->Frame(kFrame);
    if (state.range(0) == 1) {
        PacedFrames(state, *app);
    } else {
        for (auto _ : state) app->Frame(kFrame);
    }
}
BENCHMARK(LobbyFrame)->ArgName("paced")->Arg(0)->Arg(1)->MeasureProcessCPUTime()->Unit(benchmark::kMicrosecond)->Iterations(300);

// A 3D game under way in a window of the game's own size (450x800, what a desktop window opens at;
// state.range(0) 0) or of the phone's full canvas (720x1280; 1): the start button tapped, the
// countdown over, ten seconds into play. Then only the drawing of a frame is measured.
std::unique_ptr<DesktopApp> SceneUnderWay(benchmark::State& state, const std::string& scene) {
    const fs::path file = Scratch() / (scene + ".script");
    std::ofstream(file) << "0.3 tap StartButton\n";
    CommandLine options = Options(file.string());
    options.scene = scene;
    WindowOptions window = Window();
    if (state.range(0) == 1) {
        window.width = 720;
        window.height = 1280;
    }
    auto app = std::make_unique<DesktopApp>(options, window);
    if (app->Start() != 0) {
        state.SkipWithError("the game did not start");
        return nullptr;
    }
    for (int i = 0; i < 10 * 60; ++i) app->Frame(kFrame, i % 10 == 0);
    if (!app->world().Find("GamePanel")) {
        state.SkipWithError("no game under way");
        return nullptr;
    }
    return app;
}

void SceneDrawOnly(benchmark::State& state, const std::string& scene) {
    auto app = SceneUnderWay(state, scene);
    if (!app) return;
    for (auto _ : state) {
        app->window().BeginFrame();
        app->renderer().Draw(app->world());
        SDL_RenderFlush(app->window().renderer());
    }
}
BENCHMARK_CAPTURE(SceneDrawOnly, ShootingGallery, std::string("ShootingGallery"))
    ->ArgName("fullCanvas")->Arg(0)->Arg(1)->MeasureProcessCPUTime()->Unit(benchmark::kMicrosecond)->Iterations(300);
BENCHMARK_CAPTURE(SceneDrawOnly, CollectRun, std::string("CollectRun"))
    ->ArgName("fullCanvas")->Arg(0)->Arg(1)->MeasureProcessCPUTime()->Unit(benchmark::kMicrosecond)->Iterations(300);
BENCHMARK_CAPTURE(SceneDrawOnly, FuelRun, std::string("FuelRun"))
    ->ArgName("fullCanvas")->Arg(0)->Arg(1)->MeasureProcessCPUTime()->Unit(benchmark::kMicrosecond)->Iterations(300);
BENCHMARK_CAPTURE(SceneDrawOnly, CheckpointRace, std::string("CheckpointRace"))
    ->ArgName("fullCanvas")->Arg(0)->Arg(1)->MeasureProcessCPUTime()->Unit(benchmark::kMicrosecond)->Iterations(300);

// A whole frame of a 3D game under way in the game's own window size (events, step, sound, drawing,
// present), back to back (paced:0) and paced as a window runs it (1).
void SceneFrame(benchmark::State& state, const std::string& scene) {
    auto app = SceneUnderWay(state, scene);
    if (!app) return;
    if (state.range(1) == 1) {
        PacedFrames(state, *app);
    } else {
        for (auto _ : state) app->Frame(kFrame);
    }
}
#define PD_SCENE_FRAME(scene)                                                                  \
    BENCHMARK_CAPTURE(SceneFrame, scene, std::string(#scene))                                  \
        ->ArgNames({"fullCanvas", "paced"})->Args({0, 0})->Args({0, 1})->MeasureProcessCPUTime() \
        ->Unit(benchmark::kMicrosecond)->Iterations(300)
PD_SCENE_FRAME(ShootingGallery);
PD_SCENE_FRAME(SniperRange);
PD_SCENE_FRAME(CollectRun);
PD_SCENE_FRAME(FuelRun);
PD_SCENE_FRAME(CheckpointRace);
}  // namespace

int main(int argc, char** argv) {
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        setenv("SDL_RENDER_DRIVER", "software", 0);
    }
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::error_code ignored;
    fs::remove_all(Scratch(), ignored);
    return 0;
}
