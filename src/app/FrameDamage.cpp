#include "app/FrameDamage.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr std::size_t kNone = static_cast<std::size_t>(-1);

bool Empty(const SDL_Rect& r) { return r.w <= 0 || r.h <= 0; }

bool Same(const SDL_Rect& a, const SDL_Rect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }

// Whole pixels, kept within what an int holds.
int Floor(float v) { return static_cast<int>(std::floor(std::clamp(v, -1e8f, 1e8f))); }
int Ceil(float v) { return static_cast<int>(std::ceil(std::clamp(v, -1e8f, 1e8f))); }
}  // namespace

void FrameDamage::Begin(const SDL_Rect& area) {
    target = area;
    everything = false;
    noted.clear();
}

void FrameDamage::Note(const SDL_Rect& bounds, std::uint64_t hash, bool exact) {
    SDL_Rect inside;
    if (!SDL_IntersectRect(&bounds, &target, &inside)) return;  // nothing of it shows
    noted.push_back({inside, hash, exact});
}

std::uint64_t FrameDamage::KeyOf(const Piece& piece) {
    return DrawHash().Add(piece.hash).Add(piece.bounds).value();
}

const std::vector<SDL_Rect>& FrameDamage::Finish() {
    damage.clear();
    if (haveShown && !everything && Same(target, shownTarget)) {
        Changed();
        do Join();
        while (Widen());
        for (SDL_Rect& r : damage) {
            if (!SDL_IntersectRect(&r, &target, &r)) r = {0, 0, 0, 0};
        }
        std::erase_if(damage, Empty);
    } else if (!Empty(target)) {
        damage.push_back(target);
    }
    shown.swap(noted);
    shownTarget = target;
    haveShown = true;
    return damage;
}

// Pieces are matched in order, each to the first not yet matched with the same key. A matched
// piece that comes before one matched ahead of it in the shown frame has changed places with it:
// the pixels they share are in its bounds.
void FrameDamage::Changed() {
    firstOf.clear();
    nextOf.assign(shown.size(), kNone);
    matched.assign(shown.size(), false);
    for (std::size_t i = shown.size(); i-- > 0;) {
        auto [it, added] = firstOf.try_emplace(KeyOf(shown[i]), i);
        if (!added) {
            nextOf[i] = it->second;
            it->second = i;
        }
    }
    std::size_t furthest = 0;
    bool anyMatched = false;
    for (const Piece& piece : noted) {
        const auto it = firstOf.find(KeyOf(piece));
        const std::size_t at = it == firstOf.end() ? kNone : it->second;
        if (at == kNone || shown[at].hash != piece.hash || !Same(shown[at].bounds, piece.bounds)) {
            damage.push_back(piece.bounds);
            continue;
        }
        it->second = nextOf[at];
        matched[at] = true;
        if (anyMatched && at < furthest) damage.push_back(piece.bounds);
        furthest = std::max(furthest, at);
        anyMatched = true;
    }
    for (std::size_t i = 0; i < shown.size(); ++i) {
        if (!matched[i]) damage.push_back(shown[i].bounds);
    }
}

namespace {
long long Area(const SDL_Rect& r) { return static_cast<long long>(r.w) * r.h; }

// What joining two rectangles costs in pixels drawn that neither needs (overlapping ones would
// draw their shared pixels twice apart), less what a pass of its own costs, some 64x64 pixels.
long long JoinCost(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect both;
    SDL_UnionRect(&a, &b, &both);
    SDL_Rect shared;
    const long long overlap = SDL_IntersectRect(&a, &b, &shared) ? Area(shared) : 0;
    return Area(both) - (Area(a) + Area(b) - overlap) - 64 * 64;
}
}  // namespace

// Each rectangle goes into the kept one it costs least to join (or stays apart while there is room
// and joining costs), then the kept ones are joined pairwise, cheapest first: a frame whose every
// piece moved (a camera turning) has hundreds of rectangles.
void FrameDamage::Join() {
    constexpr std::size_t kKept = 2 * kMostRectangles;
    std::vector<SDL_Rect> kept;
    kept.reserve(kKept);
    for (const SDL_Rect& r : damage) {
        if (Empty(r)) continue;
        std::size_t best = 0;
        long long bestCost = 0;
        for (std::size_t k = 0; k < kept.size(); ++k) {
            const long long cost = JoinCost(kept[k], r);
            if (k == 0 || cost < bestCost) {
                best = k;
                bestCost = cost;
            }
        }
        if (kept.empty() || (bestCost > 0 && kept.size() < kKept)) {
            kept.push_back(r);
        } else {
            SDL_UnionRect(&kept[best], &r, &kept[best]);
        }
    }
    damage.swap(kept);
    for (;;) {
        std::size_t bestA = 0, bestB = 0;
        long long best = 0;
        bool found = false;
        for (std::size_t a = 0; a < damage.size(); ++a) {
            for (std::size_t b = a + 1; b < damage.size(); ++b) {
                const long long cost = JoinCost(damage[a], damage[b]);
                if (!found || cost < best) {
                    best = cost;
                    bestA = a;
                    bestB = b;
                    found = true;
                }
            }
        }
        if (!found || (best > 0 && damage.size() <= kMostRectangles)) return;
        SDL_UnionRect(&damage[bestA], &damage[bestB], &damage[bestA]);
        damage.erase(damage.begin() + static_cast<std::ptrdiff_t>(bestB));
    }
}

// Each rectangle grows over the pieces it cuts that are drawn differently under a clip; true
// when any grew.
bool FrameDamage::Widen() {
    bool grewAny = false;
    for (SDL_Rect& r : damage) {
        for (bool grew = true; grew;) {
            grew = false;
            for (const Piece& piece : noted) {
                SDL_Rect inside;
                if (piece.exact || !SDL_IntersectRect(&piece.bounds, &r, &inside) || Same(inside, piece.bounds))
                    continue;
                SDL_UnionRect(&r, &piece.bounds, &r);
                grew = grewAny = true;
            }
        }
    }
    return grewAny;
}

SDL_Rect FrameDamage::Bounds(const SDL_FRect& rect, double angle, SDL_FPoint centre) {
    if (angle == 0.0) {
        const int left = Floor(rect.x) - 1, top = Floor(rect.y) - 1;
        return {left, top, Ceil(rect.x + rect.w) + 1 - left, Ceil(rect.y + rect.h) + 1 - top};
    }
    const double turn = angle * 3.14159265358979323846 / 180.0;
    const float c = static_cast<float>(std::cos(turn)), s = static_cast<float>(std::sin(turn));
    const float cx = rect.x + centre.x, cy = rect.y + centre.y;
    SDL_FPoint corners[4];
    const float xs[2] = {rect.x, rect.x + rect.w}, ys[2] = {rect.y, rect.y + rect.h};
    for (int k = 0; k < 4; ++k) {
        const float dx = xs[k & 1] - cx, dy = ys[k >> 1] - cy;
        corners[k] = {cx + dx * c - dy * s, cy + dx * s + dy * c};
    }
    return Bounds(corners, 4);
}

SDL_Rect FrameDamage::Bounds(const SDL_FPoint* points, int count) {
    if (count <= 0) return {0, 0, 0, 0};
    float left = points[0].x, right = points[0].x, top = points[0].y, bottom = points[0].y;
    for (int k = 1; k < count; ++k) {
        left = std::min(left, points[k].x);
        right = std::max(right, points[k].x);
        top = std::min(top, points[k].y);
        bottom = std::max(bottom, points[k].y);
    }
    if (!std::isfinite(left + right + top + bottom)) return {-100000000, -100000000, 200000000, 200000000};
    // Rotated pictures are turned through a temporary a pixel or two larger than the turned rectangle.
    const int x = Floor(left) - 2, y = Floor(top) - 2;
    return {x, y, Ceil(right) + 2 - x, Ceil(bottom) + 2 - y};
}
