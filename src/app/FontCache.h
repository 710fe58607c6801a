#pragma once
// The game's two faces (DejaVu Sans and its bold cut), opened once per pixel size and outline.
#include <SDL_ttf.h>

#include <map>
#include <string>
#include <tuple>

class FontCache {
public:
    static constexpr const char* kRegularPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    static constexpr const char* kBoldPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

    FontCache();
    ~FontCache();
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;

    // Null when the face cannot be opened (reported once per file).
    TTF_Font* Get(bool bold, int pixelSize, int outline = 0);

private:
    std::map<std::tuple<bool, int, int>, TTF_Font*> fonts;
    std::map<std::string, bool> failedFiles;
    bool ownsTtf = false;
};
