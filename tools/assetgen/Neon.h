#pragma once
// Glowing neon tubes: text and shapes with a coloured halo and a white-hot core.
#include <string>

#include "Canvas.h"

void NeonText(Canvas& canvas, const std::string& text, Vec2 centre, float size, Color glow);
void NeonShape(Canvas& canvas, const Shape& tube, Color glow);
