#pragma once
// Shoulders and chest in the character's outfit. In the frame's units the neck base is at the
// origin, the shoulders are about 4.7 wide and the chest runs down to y = 4.
#include "Canvas.h"
#include "Characters.h"
#include "Frame.h"

void DrawTorso(Canvas& canvas, const CharacterLook& look, const Frame& frame);
