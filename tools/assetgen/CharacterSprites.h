#pragma once
// Every sprite of one duellist: the menu portrait and the duel's head, shoulders and arm.
#include "Canvas.h"
#include "Characters.h"

Canvas CharacterPortrait(const CharacterLook& look);
// Face on, the same for both sides of the table.
Canvas CharacterHead(const CharacterLook& look);
// Shoulders along the top edge, chest running down; the far side's is this flipped upside down.
Canvas CharacterShoulders(const CharacterLook& look);
// Fist at the top, elbow at the bottom; the far side's is this flipped upside down.
Canvas CharacterArm(const CharacterLook& look);
