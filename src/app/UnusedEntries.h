#pragma once
// The window's caches of textures (scaled copies, laid backdrops, rendered text) keep an entry while
// it is drawn and let it go once it has not been drawn for a while; checked every `period` frames,
// so that a frame does not walk the cache.

namespace unused_entries {

// Erases the entries of `entries` (a map whose values have `lastUsed`, a frame number) not used for
// more than `keepFrames` frames, handing each to `release` first. Runs only on every `period`th frame.
template <class Map, class Release>
void Drop(Map& entries, long long frame, long long period, long long keepFrames, Release release) {
    if (frame % period != 0) return;
    for (auto it = entries.begin(); it != entries.end();) {
        if (frame - it->second.lastUsed > keepFrames) {
            release(it->second);
            it = entries.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace unused_entries
