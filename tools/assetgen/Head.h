#pragma once
// A duellist's head, face on. In the frame's units the head is about 1.6 wide and 2 tall,
// centred on the origin; hair and hats reach up to about -1.6.
#include "Canvas.h"
#include "Characters.h"
#include "Frame.h"

void DrawHead(Canvas& canvas, const CharacterLook& look, const Frame& frame);
