#pragma once
// The pictures a scene shows as it stands: the sprite names of every enabled picture widget and
// renderer on an active object, in creation order, each once. What the first frame will ask the
// picture cache for, known before there is a window to draw it in.
#include <string>
#include <vector>

class World;

std::vector<std::string> ShownPictures(const World& world);
