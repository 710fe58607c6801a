#pragma once
// Bold display text for badges and signs. Uses the TrueType font when it is there and falls
// back to simple stroked capitals when it is not, so every sprite is still produced.
#include <string>

#include "Canvas.h"

struct TextStyle {
    Color top = Hex(0xFFFFFF);
    Color bottom = Hex(0xFFFFFF);
    Color outline = Hex(0x2A1A22);
    float outlineWidth = 0.0f;
    Color shadow = Hex(0x000000, 0.0f);
    Vec2 shadowOffset{0.0f, 0.0f};
};

// The glyph coverage and its outline, both trimmed to the same box.
struct TextMasks {
    Mask fill;
    Mask outline;
};

class Text {
public:
    // Opens the font once; prints one warning if it is missing.
    static bool Open(const std::string& fontPath);
    static void Close();
    static bool HasFont();

    static TextMasks Render(const std::string& text, float size, float outlineWidth);
    // Draws the text centred on `centre`, shrunk if needed to fit `maxWidth`.
    static void Draw(Canvas& canvas, const std::string& text, Vec2 centre, float size, float maxWidth,
                     const TextStyle& style);
};
