#pragma once
// The program's options. A bad option is reported in one line and the program exits with 2.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// What the simulated ad viewer does with every ad shown (--ads-viewer).
enum class AdViewer { Watch, Close, Click };

struct CommandLine {
    // --choose takes menu positions; anything above this is no position a menu could have.
    static constexpr int kMaxChoiceIndex = 999;

    bool headless = false;
    std::string scene;               // empty: the game's first scene
    std::optional<double> seconds;   // stop after this much real time
    float dt = 1.0f / 60.0f;
    std::optional<unsigned int> seed;
    std::optional<std::string> prefsPath;
    std::optional<std::string> scriptPath;
    std::optional<std::string> screenshotPath;
    std::optional<float> autoplayRate;
    std::optional<std::pair<float, float>> twoPlayerRates;
    std::optional<std::pair<int, int>> choice;  // each 0..kMaxChoiceIndex; the scene's lists may be shorter
    int games = 1;
    bool traceUi = false;
    bool help = false;
    std::optional<std::int64_t> now;  // --now: the wall clock's start, Unix seconds (UTC)
    float adsFill = 1.0f;             // fraction of ad loads that fill, 0..1
    AdViewer adsViewer = AdViewer::Watch;
    bool adsViewerGiven = false;      // without it the window leaves every ad to the player
};

struct ParseResult {
    CommandLine options;
    std::string error;  // empty when the arguments are fine
};

ParseResult ParseCommandLine(const std::vector<std::string>& args);
std::string UsageText();

// The frames a run of `seconds` at `dt` per frame takes, rounded to the nearest; nullopt when that
// is more than can be counted.
std::optional<long long> FrameCount(double seconds, float dt);

// "YYYY-MM-DDTHH:MM:SSZ", strictly, as Unix seconds; nullopt for anything else or a date that
// does not exist.
std::optional<std::int64_t> ParseUtcTime(const std::string& text);
