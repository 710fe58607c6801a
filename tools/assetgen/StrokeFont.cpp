/*
 * Draws text from a built-in table of pen strokes and returns its coverage per pixel. A glyph is a
 * width and some polylines in a box one unit high. StrokeText scales those points to the wanted
 * size, strokes them on a temporary canvas and copies the canvas's alpha into the mask. The table
 * is built on first use and is read-only afterwards.
 */
#include "StrokeFont.h"

#include <map>

#include "ShapeOps.h"

namespace {
using Stroke = std::vector<Vec2>;

// Widths and points are fractions of the text height, with y = 0 at the top and 1 at the baseline.
// A width of 0.7 is 70 pixels at size 100.
struct Glyph {
    float width;
    std::vector<Stroke> strokes;
};

// Points along an ellipse from one angle to another (degrees, y pointing down).
Stroke Bow(Vec2 centre, float rx, float ry, float fromDegrees, float toDegrees) {
    Stroke points;
    const int steps = 16;
    // Gives 17 points, both ends included. The angles may run downwards: 'C' goes from -40 to
    // -320, from the upper right over the top, down the left side and round to the lower right.
    for (int i = 0; i <= steps; ++i) {
        const float a = (fromDegrees + (toDegrees - fromDegrees) * i / steps) * Pi / 180.0f;
        points.push_back({centre.x + rx * std::cos(a), centre.y + ry * std::sin(a)});
    }
    return points;
}

// Makes one continuous stroke, so a straight segment links the end of `a` to the start of `b`. The
// 'U' gets its two uprights this way, from single points joined to either end of its bowl.
Stroke Join(Stroke a, const Stroke& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

const std::map<char, Glyph>& Glyphs() {
    // A local static is initialised once even if several threads get here together, so the lookups
    // need no lock.
    static const std::map<char, Glyph> glyphs = {
        {'O', {0.7f, {Bow({0.35f, 0.5f}, 0.33f, 0.5f, 0, 360)}}},
        {'C', {0.62f, {Bow({0.35f, 0.5f}, 0.33f, 0.5f, -40, -320)}}},
        {'G',
         {0.68f,
          {Bow({0.35f, 0.5f}, 0.33f, 0.5f, -40, -340), {{0.38f, 0.58f}, {0.68f, 0.58f}, {0.68f, 0.9f}}}}},
        {'P',
         {0.6f,
          {Join({{0.05f, 1.0f}, {0.05f, 0.0f}},
                Join(Bow({0.32f, 0.27f}, 0.27f, 0.27f, -90, 90), {{0.05f, 0.54f}}))}}},
        {'R',
         {0.62f,
          {Join({{0.05f, 1.0f}, {0.05f, 0.0f}},
                Join(Bow({0.32f, 0.27f}, 0.27f, 0.27f, -90, 90), {{0.05f, 0.54f}})),
           {{0.32f, 0.54f}, {0.62f, 1.0f}}}}},
        {'B',
         {0.62f,
          {Join({{0.05f, 1.0f}, {0.05f, 0.0f}},
                Join(Bow({0.3f, 0.25f}, 0.25f, 0.25f, -90, 90), Bow({0.33f, 0.75f}, 0.28f, 0.25f, -90, 90))),
           {{0.05f, 1.0f}, {0.33f, 1.0f}}}}},
        {'D',
         {0.66f,
          {Join({{0.05f, 1.0f}, {0.05f, 0.0f}},
                Join(Bow({0.28f, 0.5f}, 0.36f, 0.5f, -90, 90), {{0.05f, 1.0f}}))}}},
        {'K',
         {0.6f,
          {{{0.05f, 0.0f}, {0.05f, 1.0f}}, {{0.6f, 0.0f}, {0.05f, 0.62f}}, {{0.26f, 0.42f}, {0.62f, 1.0f}}}}},
        {'E',
         {0.55f,
          {{{0.55f, 0.0f}, {0.05f, 0.0f}, {0.05f, 1.0f}, {0.55f, 1.0f}}, {{0.05f, 0.5f}, {0.45f, 0.5f}}}}},
        {'T', {0.62f, {{{0.0f, 0.0f}, {0.62f, 0.0f}}, {{0.31f, 0.0f}, {0.31f, 1.0f}}}}},
        {'U',
         {0.64f, {Join({{0.05f, 0.0f}}, Join(Bow({0.32f, 0.7f}, 0.27f, 0.3f, 180, 0), {{0.59f, 0.0f}}))}}},
        {'L', {0.52f, {{{0.05f, 0.0f}, {0.05f, 1.0f}, {0.52f, 1.0f}}}}},
        {'S',
         {0.6f,
          {Join(Bow({0.31f, 0.25f}, 0.26f, 0.25f, -20, -270), Bow({0.31f, 0.75f}, 0.28f, 0.25f, -90, 160))}}},
        {'A', {0.66f, {{{0.0f, 1.0f}, {0.33f, 0.0f}, {0.66f, 1.0f}}, {{0.14f, 0.62f}, {0.52f, 0.62f}}}}},
        {'1', {0.45f, {{{0.05f, 0.22f}, {0.28f, 0.0f}, {0.28f, 1.0f}}, {{0.05f, 1.0f}, {0.5f, 1.0f}}}}},
        {'2', {0.6f, {Join(Bow({0.3f, 0.28f}, 0.27f, 0.27f, -165, 25), {{0.03f, 1.0f}, {0.6f, 1.0f}})}}},
        {'3',
         {0.6f,
          {Join(Bow({0.3f, 0.26f}, 0.25f, 0.25f, -160, 90), Bow({0.3f, 0.75f}, 0.29f, 0.25f, -90, 160))}}},
        {'!', {0.1f, {{{0.05f, 0.0f}, {0.05f, 0.64f}}, {{0.05f, 0.96f}, {0.05f, 0.97f}}}}},
        {' ', {0.3f, {}}},
    };
    return glyphs;
}

// The gap of 0.3 heights follows the last glyph too, so the mask has some empty space on its
// right.
float Advance(const Glyph& glyph) {
    return glyph.width + 0.3f;
}
}  // namespace

Mask StrokeText(const std::string& text, float size, float thickness) {
    float advance = 0.0f;
    // Skips the same characters as the drawing loop below; if the two disagreed, the canvas would
    // not fit the text.
    for (char c : text) advance += Glyphs().count(c) ? Advance(Glyphs().at(c)) : 0.0f;
    // Strokes reach half their thickness beyond their points, so this margin keeps them on the
    // canvas. An "O" at size 100 and thickness 20 has an advance of 1.0 and gets a canvas of about
    // 140 by 140.
    const float pad = thickness;
    Canvas canvas(static_cast<int>(std::ceil(advance * size + pad * 2)),
                  static_cast<int>(std::ceil(size + pad * 2)));
    float x = pad;
    for (char c : text) {
        // A character without a glyph draws nothing and takes no room, while a space has a glyph
        // with no strokes and does advance.
        if (!Glyphs().count(c)) continue;
        const Glyph& glyph = Glyphs().at(c);
        for (const Stroke& stroke : glyph.strokes) {
            Stroke placed;
            for (Vec2 p : stroke) placed.push_back({x + p.x * size, pad + p.y * size});
            // The colour does not matter, since just the alpha is read back.
            canvas.Fill(Polyline(placed, thickness), Hex(0xFFFFFF));
        }
        x += Advance(glyph) * size;
    }
    Mask mask{canvas.Width(), canvas.Height(), {}};
    mask.coverage.resize(static_cast<size_t>(mask.width) * mask.height);
    for (int y = 0; y < mask.height; ++y)
        for (int x2 = 0; x2 < mask.width; ++x2)
            mask.coverage[static_cast<size_t>(y) * mask.width + x2] = canvas.At(x2, y).a;
    return mask;
}
