#pragma once
// The game's two faces (DejaVu Sans and its bold cut). Each file is read once into memory, and one
// font object per face serves every pixel size (a second one the outlined sizes): opening a face
// and the first text drawn with it cost far more than changing its size. The bold face, which
// most labels use, is opened on a worker thread ahead of the first text.
#include <SDL_ttf.h>

#include <memory>

class FontCache {
public:
    static constexpr const char* kRegularPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    static constexpr const char* kBoldPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

    // Starts opening the faces now, for the next cache made to take over: a window asks for it
    // before it opens, so that the faces are ready by its first frame. Without it, a cache starts
    // the opening itself when it is made.
    static void OpenAhead();

    FontCache();
    ~FontCache();
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;

    // The face set to this pixel size and outline, until the next call; null when the face cannot
    // be opened (reported once per file).
    TTF_Font* Get(bool bold, int pixelSize, int outline = 0);

private:
    struct Face;
    struct Faces;    // both faces and the font library they were opened with
    struct Opening;  // the faces, and the worker thread that may still be opening them
    struct Ahead;
    static Ahead& Started();
    static std::unique_ptr<Opening> StartOpening();
    static void OpenBold(Faces* faces);
    static TTF_Font* Font(Face& face, bool outlined, int pixelSize);
    static bool Read(Face& face);

    std::unique_ptr<Opening> faces;  // joined before any font is used here
};
