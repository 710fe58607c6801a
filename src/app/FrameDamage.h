#pragma once
// What changed on screen since the frame shown last. Each frame is first gone through without
// drawing: every piece it would draw is noted with the pixels it can touch and a hash of all that
// decides its look (picture, place, tint...). Pieces noted alike in both frames, in the same order,
// show the same pixels; the rest, as they were and as they are, bound what must be drawn again: a
// few rectangles, near ones joined. Each is then drawn in a pass clipped to it, over pixels the
// target kept from the last frame. A piece whose drawing under a clip differs from its drawing
// whole (SDL's scaled copies pick their texels from the clipped rectangle) widens a rectangle that
// cuts it to all of itself.
#include <SDL.h>

#include <cstdint>
#include <cstring>
#include <type_traits>
#include <unordered_map>
#include <vector>

// FNV-1a over the bytes of plain values.
class DrawHash {
public:
    template <class T>
    DrawHash& Add(const T& value) {
        static_assert(std::is_trivially_copyable_v<T>);
        unsigned char bytes[sizeof(T)];
        std::memcpy(bytes, &value, sizeof(T));
        for (unsigned char b : bytes) state = (state ^ b) * 0x100000001B3ull;
        return *this;
    }
    std::uint64_t value() const { return state; }

private:
    std::uint64_t state = 0xCBF29CE484222325ull;
};

class FrameDamage {
public:
    // Starts noting a frame drawn over `target` (its pixel rectangle).
    void Begin(const SDL_Rect& target);
    void Note(const SDL_Rect& bounds, std::uint64_t hash, bool exact);
    // This frame is drawn whole, whatever was noted (something drawn that is not noted).
    void Everything() { everything = true; }
    // The pixels shown are lost (a new window surface, an exposed window): the next frame is whole.
    void Forget() { haveShown = false; }
    static constexpr std::size_t kMostRectangles = 4;

    // After noting: the rectangles to draw again (at most kMostRectangles), none when the frame
    // shows what the last one did. The noted frame becomes the one shown.
    const std::vector<SDL_Rect>& Finish();

    // The bounds of a rectangle turned by `angle` degrees about `centre` (relative to its top left),
    // widened to whole pixels and one more on every side for filtering and rounding.
    static SDL_Rect Bounds(const SDL_FRect& rect, double angle = 0.0, SDL_FPoint centre = {0, 0});
    static SDL_Rect Bounds(const SDL_FPoint* points, int count);

private:
    struct Piece {
        SDL_Rect bounds;
        std::uint64_t hash;
        bool exact;
    };
    static std::uint64_t KeyOf(const Piece& piece);
    void Changed();
    // Joins rectangles that overlap or lie close, down to kMostRectangles.
    void Join();
    bool Widen();

    SDL_Rect target{0, 0, 0, 0};
    SDL_Rect shownTarget{0, 0, 0, 0};
    bool haveShown = false;
    bool everything = false;
    std::vector<Piece> noted, shown;
    // Pieces of the shown frame by key, in their order: the first not yet matched, and each one's next.
    std::unordered_map<std::uint64_t, std::size_t> firstOf;
    std::vector<std::size_t> nextOf;
    std::vector<bool> matched;
    std::vector<SDL_Rect> damage;
};

// Where a drawing pass stands: noting the pieces of a frame (and drawing nothing), or drawing
// those that reach `area` (all of them when not clipped).
struct DrawPass {
    FrameDamage* noting = nullptr;
    bool clipped = false;
    SDL_Rect area{0, 0, 0, 0};

    // True when the piece is to be drawn now.
    bool Reaches(const SDL_Rect& bounds, std::uint64_t hash, bool exact) const {
        if (noting) {
            noting->Note(bounds, hash, exact);
            return false;
        }
        return !clipped || SDL_HasIntersection(&bounds, &area);
    }
};

// Every piece drawn, for drawers used on their own.
inline const DrawPass kWholeFrame{};
