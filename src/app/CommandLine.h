#pragma once
// The program's options. A bad option is reported in one line and the program exits with 2.
#include <optional>
#include <string>
#include <vector>

struct CommandLine {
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
    std::optional<std::pair<int, int>> choice;
    int games = 1;
    bool traceUi = false;
    bool help = false;
};

struct ParseResult {
    CommandLine options;
    std::string error;  // empty when the arguments are fine
};

ParseResult ParseCommandLine(const std::vector<std::string>& args);
std::string UsageText();
