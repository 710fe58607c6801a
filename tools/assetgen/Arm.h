#pragma once
// A forearm standing up from the elbow with a clenched fist on top, sleeve at the elbow.
#include "Canvas.h"
#include "Characters.h"

// Fills a canvas (sized like the duel's arm sprite) with the fist at the top.
Canvas DrawArm(const CharacterLook& look, int width, int height);
