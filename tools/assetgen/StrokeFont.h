#pragma once
// A tiny font of rounded strokes for the capitals and digits the game's art uses.
#include <string>

#include "Canvas.h"

// Coverage of the text drawn with strokes `thickness` wide, `size` pixels tall.
Mask StrokeText(const std::string& text, float size, float thickness);
