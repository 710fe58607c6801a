#pragma once
// Changing coverage masks: adding margins and blurring (for glows).
#include "Canvas.h"

Mask Padded(const Mask& mask, int margin);
// Three box blurs in a row, close to a gaussian of about `radius` pixels.
Mask Blurred(const Mask& mask, int radius);
