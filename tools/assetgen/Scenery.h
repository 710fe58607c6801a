#pragma once
// The three duel locations, their menu thumbnails and the table the duel happens on.
// Each location can be drawn tall (the full screen) or compact (the thumbnail's proportions);
// the band in the middle of the tall version stays quiet because the table covers it.
#include "Canvas.h"

constexpr int LocationCount = 3;

Canvas DrawGym(int width, int height);
Canvas DrawBeach(int width, int height);
Canvas DrawNightStreet(int width, int height);
Canvas DrawLocation(int index, int width, int height);
Canvas LocationThumbnail(int index);
Canvas DrawTable(int width, int height);
