#pragma once
// Saves a canvas as an RGBA PNG with libpng, unfiltered: the game decodes its pictures every time
// it starts, and an unfiltered picture decodes in less than half the time of one with filters,
// for files of about the same size.
#include <filesystem>

#include "Canvas.h"

void SavePng(const Canvas& canvas, const std::filesystem::path& path);
