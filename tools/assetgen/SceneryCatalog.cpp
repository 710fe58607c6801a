/*
 * Queues one sprite job per full location, one per thumbnail and one for the table.
 */
#include "Catalog.h"
#include "Scenery.h"

void QueueScenerySprites(Jobs& jobs, AssetWriter& out) {
    for (int i = 0; i < LocationCount; ++i) {
        const std::string n = std::to_string(i);
        // The index and name are copied, but out is held by reference and must outlive the jobs.
        jobs.Add([&out, i, n] { out.Sprite("location_" + n, DrawLocation(i, 720, 1280)); });
        jobs.Add([&out, i, n] { out.Sprite("location_thumb_" + n, LocationThumbnail(i)); });
    }
    jobs.Add([&out] { out.Sprite("table", DrawTable(720, 260)); });
}
