#pragma once
// The sheep duel's numbers, in world units (the camera shows x 0 to 10.5 on the portrait canvas)
// and seconds.
//
// The tap phase lasts 5 s. The bot taps at 0.05 s and then every botPower: with 0.25 that is 20
// taps (0.05, 0.30, ..., 4.80). A player tapping r times a second counts about 5r: 8 a second
// (40) wins, 2 a second (10) loses, and two players at the same rate tie. 40 taps fill a bar.
#include <array>

namespace sheep_duel_tuning {

inline constexpr float botPower = 0.25f;
inline constexpr float countdownStart = 3.0f;

// The view: centred on the meeting points 3.25 and 7.25, 10.5 wide on a 720 x 1280 canvas.
inline constexpr float cameraX = 5.25f;
inline constexpr float viewWidth = 10.5f;
inline constexpr float orthographicSize = viewWidth * 1280.0f / 720.0f * 0.5f;

// The sheep stand on the grass; each starts 1.65 short of its meeting point, which the run of
// runAcceleration covers in 0.74 s.
inline constexpr float sheepY = -3.0f;
inline constexpr float sheepSize = 3.4f;
inline constexpr float leftStartX = 1.6f;
inline constexpr float rightStartX = 8.9f;
inline constexpr float runAcceleration = 6.0f;

// Where the heads meet, a little above the sheep's middle.
inline constexpr float impactY = sheepY + 0.4f;

inline constexpr std::array<const char*, 2> locations{"Meadow", "Sunset Farm"};
// Ten, because the two-player lock search reads the shared "lockitem_" keys 1 to 10: every one of them
// must name a sheep here.
inline constexpr std::array<const char*, 10> sheep{"Dolly",  "Shadow", "Rosie", "Cool Cloud", "King Fluff",
                                                   "Ram",    "Minty",  "Ginger", "Ruby",      "Splash"};

// Frames of each flip-book, as the pictures are drawn: sheep<i>_<name><frame>.
inline constexpr int idleFrames = 2;
inline constexpr int runFrames = 4;
inline constexpr int punchFrames = 3;

}  // namespace sheep_duel_tuning
