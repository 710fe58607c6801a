#pragma once
// Saves a canvas as an RGBA PNG through SDL_image.
#include <filesystem>

#include "Canvas.h"

void SavePng(const Canvas& canvas, const std::filesystem::path& path);
