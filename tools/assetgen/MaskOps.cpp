/*
 * Widens and blurs coverage masks, which are rows of floats stored one after another. Blurring
 * keeps the mask's size, so a glow needs Padded first to have room to spread. Both functions build
 * a new mask and leave their input as it was.
 */
#include "MaskOps.h"

namespace {
float& At(Mask& m, int x, int y) {
    // Widens y before multiplying so large masks do not overflow int. There is no range check, so
    // callers must stay inside the mask.
    return m.coverage[static_cast<size_t>(y) * m.width + x];
}
float At(const Mask& m, int x, int y) {
    return m.coverage[static_cast<size_t>(y) * m.width + x];
}

// One box blur along rows (dx = 1) or columns (dx = 0).
Mask BoxPass(const Mask& in, int radius, bool alongRows) {
    Mask out{in.width, in.height, std::vector<float>(in.coverage.size(), 0.0f)};
    const int lines = alongRows ? in.height : in.width;
    const int length = alongRows ? in.width : in.height;
    const float scale = 1.0f / (2 * radius + 1);
    for (int line = 0; line < lines; ++line) {
        auto sample = [&](int i) {
            // Samples beyond the ends count as empty, so coverage near the border fades instead of
            // being repeated.
            if (i < 0 || i >= length) return 0.0f;
            return alongRows ? At(in, i, line) : At(in, line, i);
        };
        float sum = 0.0f;
        for (int i = -radius; i <= radius; ++i) sum += sample(i);
        for (int i = 0; i < length; ++i) {
            (alongRows ? At(out, i, line) : At(out, line, i)) = sum * scale;
            // Slides the window one step: the sample entering on the right is added, the one
            // leaving on the left removed.
            sum += sample(i + radius + 1) - sample(i - radius);
        }
    }
    return out;
}
}  // namespace

// Centres the old mask in a larger empty one. The margin must not be negative, or the copy would
// write outside the new mask.
Mask Padded(const Mask& mask, int margin) {
    Mask out{mask.width + margin * 2, mask.height + margin * 2, {}};
    out.coverage.assign(static_cast<size_t>(out.width) * out.height, 0.0f);
    for (int y = 0; y < mask.height; ++y)
        for (int x = 0; x < mask.width; ++x) At(out, x + margin, y + margin) = At(mask, x, y);
    return out;
}

Mask Blurred(const Mask& mask, int radius) {
    // A radius of 10 gives boxes of 5, and three passes spread coverage up to 15 pixels. The lower
    // limit of 1 means that even a radius of 0 blurs slightly.
    const int box = std::max(1, radius / 2);
    Mask out = mask;
    for (int pass = 0; pass < 3; ++pass) out = BoxPass(BoxPass(out, box, true), box, false);
    return out;
}
