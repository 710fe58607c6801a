/*
 * Draws shapes, masks and other canvases into a grid of pixels whose colours are stored already
 * multiplied by their alpha. Callers pass straight colours; Clear and Blend convert them. Fill
 * asks the shape for its distance at each pixel centre, turns that into coverage and lays the
 * paint over what is there. Copying, clipping and resizing work on the stored values, so they
 * scale all four channels alike.
 */
#include "Canvas.h"

#include <cmath>

namespace {
struct PixelSpan {
    int x0, y0, x1, y1;
};

// The end values are exclusive. A shape fully outside the canvas gives a start at or past the end,
// so the loops in Fill do nothing.
PixelSpan SpanOf(Rect r, float margin, int width, int height) {
    return {std::max(0, static_cast<int>(std::floor(r.x0 - margin))),
            std::max(0, static_cast<int>(std::floor(r.y0 - margin))),
            std::min(width, static_cast<int>(std::ceil(r.x1 + margin))),
            std::min(height, static_cast<int>(std::ceil(r.y1 + margin)))};
}

Color Premultiplied(Color c, float coverage) {
    const float a = c.a * coverage;
    return {c.r * a, c.g * a, c.b * a, a};
}

// Both colours must be premultiplied. White at half alpha over opaque black gives 0.5 in each
// colour channel and alpha 1.
void Over(Color& dst, Color src) {
    const float keep = 1.0f - src.a;
    dst = {src.r + dst.r * keep, src.g + dst.g * keep, src.b + dst.b * keep, src.a + dst.a * keep};
}

// Weights of source cells [first, first + count) that make up one destination cell.
struct Footprint {
    int first = 0;
    std::vector<float> weights;
};

// Both sizes must be positive. From 5 cells to 2 the scale is 2.5, so the first result takes cells
// 0 and 1 whole and half of cell 2, with weights 0.4, 0.4 and 0.2. Weights add up to 1, which
// keeps brightness unchanged.
std::vector<Footprint> Footprints(int from, int to) {
    std::vector<Footprint> result(to);
    const double scale = static_cast<double>(from) / to;
    for (int i = 0; i < to; ++i) {
        const double s0 = i * scale;
        const double s1 = (i + 1) * scale;
        result[i].first = static_cast<int>(std::floor(s0));
        // The second condition stops rounding in s1 from reaching past the last source cell.
        for (int s = result[i].first; s < s1 && s < from; ++s) {
            const double w = std::min<double>(s + 1, s1) - std::max<double>(s, s0);
            result[i].weights.push_back(static_cast<float>(w / scale));
        }
    }
    return result;
}
}  // namespace

// Distances are negative inside the shape. A hard edge still ramps over one pixel: -0.5 is full, 0
// is half and 0.5 is nothing. A soft edge ramps over twice the softness.
float EdgeCoverage(float distance, float softness) {
    if (softness <= 0.0f) return Clamp01(0.5f - distance);
    return 1.0f - SmoothStep(-softness, softness, distance);
}

Canvas::Canvas(int width, int height)
    : width(width), height(height), pixels(static_cast<size_t>(width) * height) {
    Clear(Color{0, 0, 0, 0});
}

void Canvas::Clear(Color color) {
    const Color p = Premultiplied(color, 1.0f);
    for (auto& px : pixels) px = p;
}

void Canvas::Blend(int x, int y, Color straight, float coverage) {
    Over(Pixel(x, y), Premultiplied(straight, coverage));
}

void Canvas::Fill(const Shape& shape, const Paint& paint, float softness) {
    // Even a hard edge touches pixels up to half a pixel outside the shape.
    const float reach = std::max(softness, 0.5f);
    const PixelSpan span = SpanOf(shape.bounds, reach + 1.0f, width, height);
    for (int y = span.y0; y < span.y1; ++y) {
        for (int x = span.x0; x < span.x1; ++x) {
            const Vec2 p{x + 0.5f, y + 0.5f};
            const float d = shape.distance(p);
            // Coverage is zero from here on, so the paint need not be asked.
            if (d >= reach) continue;
            Blend(x, y, paint(p), EdgeCoverage(d, softness));
        }
    }
}

void Canvas::Fill(const Shape& shape, Color color, float softness) {
    Fill(shape, Solid(color), softness);
}

void Canvas::FillMask(const Mask& mask, Vec2 at, const Paint& paint) {
    // The position is rounded to whole pixels, so the mask's coverage is used as it is and never
    // resampled.
    const int ox = static_cast<int>(std::lround(at.x));
    const int oy = static_cast<int>(std::lround(at.y));
    for (int my = 0; my < mask.height; ++my) {
        for (int mx = 0; mx < mask.width; ++mx) {
            const float c = mask.coverage[static_cast<size_t>(my) * mask.width + mx];
            const int x = ox + mx;
            const int y = oy + my;
            if (c <= 0.0f || x < 0 || y < 0 || x >= width || y >= height) continue;
            Blend(x, y, paint(Vec2{x + 0.5f, y + 0.5f}), c);
        }
    }
}

void Canvas::Draw(const Canvas& source, int atX, int atY, float opacity) {
    for (int sy = 0; sy < source.height; ++sy) {
        for (int sx = 0; sx < source.width; ++sx) {
            const int x = atX + sx;
            const int y = atY + sy;
            if (x < 0 || y < 0 || x >= width || y >= height) continue;
            const Color s = source.At(sx, sy);
            // Opacity scales the colour channels along with alpha, as premultiplied values
            // require.
            Over(Pixel(x, y), Color{s.r * opacity, s.g * opacity, s.b * opacity, s.a * opacity});
        }
    }
}

// Visits the whole canvas and not just the shape's bounds, because everything outside the shape
// has to be erased.
void Canvas::ClipTo(const Shape& keep) {
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const float c = EdgeCoverage(keep.distance(Vec2{x + 0.5f, y + 0.5f}), 0.0f);
            Color& p = Pixel(x, y);
            p = {p.r * c, p.g * c, p.b * c, p.a * c};
        }
    }
}

Canvas Canvas::FlippedVertically() const {
    Canvas out(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) out.Pixel(x, height - 1 - y) = At(x, y);
    return out;
}

Canvas Canvas::FlippedHorizontally() const {
    Canvas out(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) out.Pixel(width - 1 - x, y) = At(x, y);
    return out;
}

// Drawing with a negative offset brings pixel (x, y) to the corner. Parts of the rectangle beyond
// this canvas stay transparent.
Canvas Canvas::Cropped(int x, int y, int w, int h) const {
    Canvas out(w, h);
    out.Draw(*this, -x, -y);
    return out;
}

// Works in two passes, first columns into an intermediate canvas of the new width and old height,
// then rows. Averaging premultiplied colours keeps transparent pixels from tinting the edges. When
// enlarging, a cell that falls inside one source pixel just copies it.
Canvas Canvas::Resized(int newWidth, int newHeight) const {
    const auto columns = Footprints(width, newWidth);
    const auto rows = Footprints(height, newHeight);
    Canvas wide(newWidth, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < newWidth; ++x) {
            Color sum{0, 0, 0, 0};
            for (size_t k = 0; k < columns[x].weights.size(); ++k) {
                const Color& s = At(columns[x].first + static_cast<int>(k), y);
                const float w = columns[x].weights[k];
                sum = {sum.r + s.r * w, sum.g + s.g * w, sum.b + s.b * w, sum.a + s.a * w};
            }
            wide.Pixel(x, y) = sum;
        }
    }
    Canvas out(newWidth, newHeight);
    for (int y = 0; y < newHeight; ++y) {
        for (int x = 0; x < newWidth; ++x) {
            Color sum{0, 0, 0, 0};
            for (size_t k = 0; k < rows[y].weights.size(); ++k) {
                const Color& s = wide.At(x, rows[y].first + static_cast<int>(k));
                const float w = rows[y].weights[k];
                sum = {sum.r + s.r * w, sum.g + s.g * w, sum.b + s.b * w, sum.a + s.a * w};
            }
            out.Pixel(x, y) = sum;
        }
    }
    return out;
}
