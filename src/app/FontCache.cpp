#include "app/FontCache.h"

#include <fstream>
#include <mutex>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "platform/Debug.h"

struct FontCache::Face {
    const char* path = nullptr;
    std::vector<char> bytes;  // the whole file: the fonts read from here
    TTF_Font* plain = nullptr;
    TTF_Font* outlined = nullptr;
    int plainSize = 0;
    int outlinedSize = 0;
    int outlineWidth = 0;
    bool failed = false;
    bool reported = false;
    std::string error;  // why it failed, told once by Get (it may have failed on the worker)
};

struct FontCache::Faces {
    Face face[2];  // regular, bold
    bool ready = false;  // the font library is started
    bool ownsTtf = false;
    Faces();
    ~Faces();
};

struct FontCache::Opening {
    Faces faces;
    std::thread worker;
    Faces& Join() {
        if (worker.joinable()) worker.join();
        return faces;
    }
    ~Opening() { Join(); }
};

namespace {
// FreeType's library object is shared by every font: faces are opened and closed one at a time,
// whichever cache and thread does it.
std::mutex& FaceLock() {
    static std::mutex lock;
    return lock;
}

constexpr int kAheadSize = 20;  // any size: what is slow to set up belongs to the face, not the size

}  // namespace

bool FontCache::Read(Face& face) {
    if (!face.bytes.empty()) return true;
    std::ifstream in(face.path, std::ios::binary | std::ios::ate);
    const std::streamoff size = in ? static_cast<std::streamoff>(in.tellg()) : -1;
    face.bytes.resize(size > 0 ? static_cast<std::size_t>(size) : 0);
    if (size <= 0 || !in.seekg(0) || !in.read(face.bytes.data(), size)) {
        face.bytes = {};
        face.error = "cannot read the file";
        return false;
    }
    return true;
}

// The face's font object for plain or outlined text, opened at `pixelSize` if it is not open yet.
TTF_Font* FontCache::Font(Face& face, bool outlined, int pixelSize) {
    TTF_Font*& font = outlined ? face.outlined : face.plain;
    if (font || face.failed) return font;
    if (Read(face)) {
        const std::lock_guard<std::mutex> hold(FaceLock());
        font = TTF_OpenFontRW(SDL_RWFromConstMem(face.bytes.data(), static_cast<int>(face.bytes.size())), 1,
                              pixelSize);
        if (!font) face.error = TTF_GetError();
    }
    if (!font) {
        face.failed = true;
        return nullptr;
    }
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    (outlined ? face.outlinedSize : face.plainSize) = pixelSize;
    return font;
}

std::unique_ptr<FontCache::Opening> FontCache::StartOpening() {
    auto opening = std::make_unique<Opening>();
#ifndef __EMSCRIPTEN__  // the page runs on one thread: the faces are opened when first asked for
    try {
        if (opening->faces.ready) opening->worker = std::thread(&FontCache::OpenBold, &opening->faces);
    } catch (const std::system_error&) {
        // No thread to spare: the faces are opened when first asked for.
    }
#endif
    return opening;
}

// What OpenAhead started, until a cache takes it over (or the program ends).
struct FontCache::Ahead {
    std::mutex lock;
    std::unique_ptr<Opening> opening;
};

FontCache::Ahead& FontCache::Started() {
    FaceLock();  // made first, so that it outlives what is left here at the program's end
    static Ahead ahead;
    return ahead;
}

FontCache::Faces::Faces() {
    face[0].path = kRegularPath;
    face[1].path = kBoldPath;
    const std::lock_guard<std::mutex> hold(FaceLock());
    if (TTF_WasInit() == 0) {
        if (TTF_Init() != 0) {
            Debug::LogError(std::string("text: cannot start the font library (") + TTF_GetError() + ")");
            return;
        }
        ownsTtf = true;
    }
    ready = true;
}

FontCache::Faces::~Faces() {
    const std::lock_guard<std::mutex> hold(FaceLock());
    for (Face& one : face) {
        if (one.plain) TTF_CloseFont(one.plain);
        if (one.outlined) TTF_CloseFont(one.outlined);
    }
    if (ownsTtf) TTF_Quit();
}

// The first text drawn with a font object pays for setting up its face (hinting, shaping); a
// throwaway one here moves that off the first frame. Nothing is reported from here: Get does.
void FontCache::OpenBold(Faces* faces) {
    Face& bold = faces->face[1];
    for (const bool outlined : {false, true}) {
        TTF_Font* font = Font(bold, outlined, kAheadSize);
        if (!font) return;
        if (outlined) {
            TTF_SetFontOutline(font, 1);
            bold.outlineWidth = 1;
        }
        if (SDL_Surface* text = TTF_RenderUTF8_Blended(font, "0", SDL_Color{255, 255, 255, 255})) SDL_FreeSurface(text);
    }
}

void FontCache::OpenAhead() {
    Ahead& ahead = Started();
    const std::lock_guard<std::mutex> hold(ahead.lock);
    if (!ahead.opening) ahead.opening = StartOpening();
}

FontCache::FontCache() {
    Ahead& ahead = Started();
    {
        const std::lock_guard<std::mutex> hold(ahead.lock);
        faces = std::move(ahead.opening);
    }
    if (!faces) faces = StartOpening();
}

FontCache::~FontCache() = default;

TTF_Font* FontCache::Get(bool bold, int pixelSize, int outline) {
    Faces& opened = faces->Join();
    if (!opened.ready) return nullptr;
    Face& face = opened.face[bold ? 1 : 0];
    const bool outlined = outline > 0;
    TTF_Font* font = Font(face, outlined, pixelSize);
    if (!font) {
        if (!face.reported)
            Debug::LogError(std::string("text: cannot open the font ") + face.path + " (" + face.error +
                            "); labels stay blank");
        face.reported = true;
        return nullptr;
    }
    int& size = outlined ? face.outlinedSize : face.plainSize;
    if (size != pixelSize) {
        if (TTF_SetFontSize(font, pixelSize) != 0) return nullptr;
        size = pixelSize;
    }
    if (outlined && face.outlineWidth != outline) {
        TTF_SetFontOutline(font, outline);
        face.outlineWidth = outline;
    }
    return font;
}
