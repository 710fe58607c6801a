/*
 * Opens fonts on demand and keeps them until destruction; callers only borrow the pointers and
 * must not close them.
 */
#include "app/FontCache.h"

#include "platform/Debug.h"

FontCache::FontCache() {
    // The library is started only if it is not yet running, and ownsTtf records that, so the
    // destructor ends only what was started here.
    if (TTF_WasInit() == 0) {
        if (TTF_Init() != 0) {
            Debug::LogError(std::string("text: cannot start the font library (") + TTF_GetError() + ")");
            return;
        }
        ownsTtf = true;
    }
}

FontCache::~FontCache() {
    for (auto& [key, font] : fonts) {
        // Fonts have to be closed before the library quits.
        if (font) TTF_CloseFont(font);
    }
    if (ownsTtf) TTF_Quit();
}

TTF_Font* FontCache::Get(bool bold, int pixelSize, int outline) {
    const auto key = std::make_tuple(bold, pixelSize, outline);
    if (auto it = fonts.find(key); it != fonts.end()) return it->second;
    const std::string path = bold ? kBoldPath : kRegularPath;
    TTF_Font* font = nullptr;
    if (!failedFiles.count(path) && TTF_WasInit()) {
        font = TTF_OpenFont(path.c_str(), pixelSize);
        if (!font) {
            Debug::LogError("text: cannot open the font " + path + " (" + TTF_GetError() +
                            "); labels stay blank");
            failedFiles[path] = true;
        } else {
            TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
            if (outline > 0) TTF_SetFontOutline(font, outline);
        }
    }
    // Null is stored too, so a failed request is answered from the map next time.
    fonts[key] = font;
    return font;
}
