#pragma once
// An RGBA pixel buffer that shapes are painted into. Pixels are stored premultiplied so that
// compositing, scaling and masking stay simple and free of dark fringes.
#include <vector>

#include "Paint.h"
#include "Shape.h"

// Per-pixel coverage 0..1, e.g. rendered text.
struct Mask {
    int width = 0;
    int height = 0;
    std::vector<float> coverage;
};

class Canvas {
public:
    Canvas(int width, int height);

    int Width() const { return width; }
    int Height() const { return height; }
    Rect Area() const { return {0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height)}; }
    Vec2 Centre() const { return {width * 0.5f, height * 0.5f}; }

    void Clear(Color color);
    // Paints the shape; `softness` blurs the edge over that many pixels (shadows, glows).
    void Fill(const Shape& shape, const Paint& paint, float softness = 0.0f);
    void Fill(const Shape& shape, Color color, float softness = 0.0f);
    void FillMask(const Mask& mask, Vec2 at, const Paint& paint);
    // Composites another canvas with its top-left corner at `at` (whole pixels).
    void Draw(const Canvas& source, int atX, int atY, float opacity = 1.0f);
    // Keeps only what lies inside the shape, with an anti-aliased edge.
    void ClipTo(const Shape& keep);

    Canvas FlippedVertically() const;
    Canvas FlippedHorizontally() const;
    Canvas Cropped(int x, int y, int w, int h) const;
    // Area-averaging resize, meant for shrinking.
    Canvas Resized(int newWidth, int newHeight) const;

    // Premultiplied pixel, for saving and tests.
    const Color& At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }

private:
    Color& Pixel(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
    void Blend(int x, int y, Color straight, float coverage);

    int width;
    int height;
    std::vector<Color> pixels;
};

float EdgeCoverage(float distance, float softness);
