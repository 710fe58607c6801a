// Includes point down only: app -> scenes -> game folders -> platform. The engine layer never sees
// game code, scenes or the app; game code and scenes never see SDL or the app; a game folder never
// sees the scenes. Every source file under src is read and each of its includes is checked.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {
const std::vector<std::string> kGameFolders{"game",    "menu", "duels", "shooting", "world",
                                            "rewards", "ads",  "audio", "visual"};

// The first folder of a path under src ("platform" for platform/ui/UILabel.h), or "SDL" for an
// SDL header, or "" for a system or library header.
std::string LayerOf(const std::string& include) {
    if (include.rfind("SDL", 0) == 0) return "SDL";
    const auto slash = include.find('/');
    return slash == std::string::npos ? "" : include.substr(0, slash);
}

bool IsGameFolder(const std::string& layer) {
    return std::find(kGameFolders.begin(), kGameFolders.end(), layer) != kGameFolders.end();
}

// Why `from` may not include `to`, or "" when it may.
std::string Forbidden(const std::string& from, const std::string& to) {
    if (from == "platform" && (IsGameFolder(to) || to == "scenes" || to == "app"))
        return "the engine layer never includes game code, scenes or the app";
    if (from == "platform" && to == "SDL")
        return "the engine layer's headers reach game code; SDL stays in the app";
    if ((IsGameFolder(from) || from == "scenes") && (to == "SDL" || to == "app"))
        return "game code never includes SDL or the app";
    if (IsGameFolder(from) && to == "scenes") return "a game folder never includes the scenes";
    return "";
}

// What an include names, as a path under src: "platform/World.h" as written, or a name next to the
// including file ("WavReader.h" in platform/audio) resolved against its folder.
std::string UnderSource(const fs::path& src, const fs::path& file, const std::string& include, bool quoted) {
    if (!quoted) return include;
    const fs::path beside = file.parent_path() / include;
    std::error_code error;
    if (fs::exists(beside, error))
        return fs::relative(fs::weakly_canonical(beside), fs::canonical(src)).string();
    return include;
}

struct Scan {
    int files = 0;
    std::vector<std::string> violations;
};

Scan ScanIncludes(const fs::path& src) {
    static const std::regex includeLine(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
    Scan scan;
    for (const auto& entry : fs::recursive_directory_iterator(src)) {
        const std::string extension = entry.path().extension().string();
        if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp")) continue;
        ++scan.files;
        const std::string from = LayerOf(fs::relative(entry.path(), src).generic_string());
        std::ifstream in(entry.path());
        std::smatch match;
        int number = 0;
        for (std::string line; std::getline(in, line);) {
            ++number;
            if (!std::regex_search(line, match, includeLine)) continue;
            const std::string target = UnderSource(src, entry.path(), match[2], match[1] == "\"");
            const std::string why = Forbidden(from, LayerOf(target));
            if (why.empty()) continue;
            scan.violations.push_back(fs::relative(entry.path(), src).generic_string() + ":" +
                                      std::to_string(number) + " includes " + match[2].str() + ": " + why);
        }
    }
    std::sort(scan.violations.begin(), scan.violations.end());
    return scan;
}

TEST(Layers, NoIncludeGoesAgainstTheLayers) {
    const Scan scan = ScanIncludes(PD_SOURCE_DIR);
    ASSERT_GT(scan.files, 0) << "no sources found under " << PD_SOURCE_DIR;
    for (const auto& violation : scan.violations) ADD_FAILURE() << violation;
}

// The scan itself must see what it is there to see; a scanner that finds nothing passes anything.
TEST(Layers, TheScanFindsEachKindOfWrongInclude) {
    const fs::path src = fs::temp_directory_path() / ("pd-layers-" + std::to_string(getpid()));
    const std::vector<std::pair<std::string, std::string>> files{
        {"platform/World.h", "#include <vector>\n#include \"platform/Time.h\"\n#include \"duels/Arm.h\"\n"},
        {"platform/audio/Clip.cpp", "  #  include <SDL.h>\n#include \"Clip.h\"\n"},
        {"platform/audio/Clip.h", "#pragma once\n"},
        {"menu/Item.cpp",
         "#include \"platform/World.h\"\n#include \"scenes/Lobby.h\"\n#include <SDL_image.h>\n"},
        {"scenes/Lobby.cpp", "#include \"menu/Item.h\"\n#include \"app/GameWindow.h\"\n"},
        {"app/Main.cpp", "#include <SDL.h>\n#include \"scenes/Lobby.h\"\n"},
    };
    for (const auto& [name, text] : files) {
        fs::create_directories((src / name).parent_path());
        std::ofstream(src / name) << text;
    }
    const Scan scan = ScanIncludes(src);
    fs::remove_all(src);
    std::vector<std::string> where;
    for (const auto& violation : scan.violations) where.push_back(violation.substr(0, violation.find(" ")));
    const std::vector<std::string> expected{"menu/Item.cpp:2", "menu/Item.cpp:3", "platform/World.h:3",
                                            "platform/audio/Clip.cpp:1", "scenes/Lobby.cpp:2"};
    EXPECT_EQ(where, expected) << ::testing::PrintToString(scan.violations);
}
}  // namespace
