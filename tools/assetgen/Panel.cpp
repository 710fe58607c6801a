// The dark translucent panel that menus and results are laid out on.
#include "Cartoon.h"
#include "ShapeOps.h"
#include "Ui.h"

Canvas Panel(int width, int height) {
    Canvas c(width, height);
    const float w = static_cast<float>(width);
    const float h = static_cast<float>(height);
    const Shape body = RoundBox(Rect{6, 6, w - 6, h - 6}, 44);
    c.Fill(body, Hex(0x0A0C1E, 0.9f));
    // A negative Grow shrinks the body. Later fills land on top, so the order of these calls is
    // the layering.
    c.Fill(Grow(body, -6),
           LinearGradient({0, 0}, {0, h}, {{0, Hex(0x2C3470, 0.86f)}, {1, Hex(0x151A3C, 0.86f)}}));
    // The gloss is cut at the height where its gradient reaches zero alpha, so the cut shows no
    // edge.
    c.Fill(Intersect(Grow(body, -12), Above(h * 0.14f)),
           VerticalGradient(0, h * 0.14f, Hex(0xFFFFFF, 0.14f), Hex(0xFFFFFF, 0.0f)));
    // Outline straddles the edge it is given, so this rim covers 3 to 9 pixels inside the body.
    c.Fill(Outline(Grow(body, -6), 6), Hex(0xE6ECFF, 0.95f));
    c.Fill(Outline(Grow(body, -16), 2), Hex(0xFFFFFF, 0.18f));
    c.Fill(Outline(body, 3), Hex(0x0A0C1E));
    return c;
}
