#pragma once
// The simulated player of the gallery and the sniper range: it holds a finger on the newest enemy
// (the arrow's target) so that the aim turns the view towards it, and once the centre of the view
// lies on that enemy it fires, at most `rate` times a second: a tap on the fire control for the
// gun (after which it presses afresh to aim, since a press on the control stops the aim), the
// "Fire1" button held for a frame for the rifle.
#include <vector>

#include "platform/Input.h"

class World;

void PlayGalleryFrame(World& world, float rate, std::vector<Touch>& touches);
void PlaySniperFrame(World& world, float rate, std::vector<Touch>& touches);
