#pragma once
// The numbers the three collect-and-move scenes share: the arena's size and walls, the chair, the
// cameras and the dashboard. World units are metres; the ground's top is y = 0.
#include <array>
#include <glm/glm.hpp>

namespace world_tuning {

// The yard: a square of ground inside four tall walls, with low blocks to steer round. The walls
// are taller than the follow camera flies, so that it meets them near the edge (the clip crutch).
inline constexpr float halfSize = 22.0f;
inline constexpr float wallHeight = 6.0f;
inline constexpr float wallThickness = 1.0f;
inline constexpr float blockHeight = 1.6f;
inline constexpr int groundTiles = 16;  // a side: 2.75 m tiles
struct Block {
    glm::vec2 centre;  // x, z
    glm::vec2 size;
};
inline constexpr std::array<Block, 4> blocks{{{{-9.0f, 8.0f}, {3.0f, 6.0f}},
                                              {{10.0f, -7.0f}, {6.0f, 3.0f}},
                                              {{8.0f, 11.0f}, {3.0f, 3.0f}},
                                              {{-10.0f, -10.0f}, {4.0f, 2.0f}}}};

// The chair: a capsule as tall as the seat's back, started at the yard's south end facing north,
// far enough from the wall that the follow camera has its whole distance behind it.
inline constexpr float chairHeight = 1.4f;
inline constexpr float chairRadius = 0.5f;
inline constexpr glm::vec3 chairStart{0.0f, chairHeight * 0.5f + 0.05f, -12.0f};
inline constexpr float chairSpeed = 6.0f;  // ChairMover's default: the yard is 7 s across
inline constexpr float turnRate = 8.0f;    // how fast the seat turns to face its way, per second

// The follow camera: behind and above, looking a little ahead of the chair, its bumper as long as
// the way back to it; the clip crutch lifts it up and in while a wall touches it.
inline constexpr float cameraDistance = 7.0f;
inline constexpr float cameraHeight = 4.5f;
inline constexpr glm::vec3 cameraLookAhead{0.0f, 0.4f, 3.0f};
inline constexpr float bumperLength = 7.5f;
inline constexpr glm::vec3 clipWallPosition{0.0f, 1.8f, 3.0f};
inline constexpr float clipDamping = 4.0f;
inline constexpr glm::vec3 clipVolume{1.6f, 1.6f, 1.6f};
inline constexpr float fieldOfView = 60.0f;
// The inside view: at the sitter's eyes, looking ahead and a little down.
inline constexpr glm::vec3 eyes{0.0f, 0.55f, 0.1f};
inline constexpr float eyesPitch = 12.0f;

// Pick-ups float a little above the ground and bob between two heights while they spin.
inline constexpr float pickUpSize = 1.3f;
inline constexpr float pickUpRadius = 1.0f;  // the trigger: wider than the bob, so it never leaves it
inline constexpr float pickUpLow = 0.9f;
inline constexpr float pickUpHigh = 1.3f;
inline constexpr float bobSpeed = 0.5f;
inline constexpr float spinSpeed = 90.0f;

// The dashboard. The needle sweeps from 120 degrees (parked) down to -120 at 4.5 degrees a unit of
// the speed shown, which is km/h: 6 m/s shows 21.6 km/h, so the dial is scaled by `dialScale` to
// make a straight run sweep three quarters of the dial and a diagonal one (x 1.41) all of it.
inline constexpr glm::vec2 speedometerAngles{120.0f, -120.0f};
inline constexpr float kmhPerMetrePerSecond = 3.6f;
inline constexpr float dialScale = 1.8f;
// Gears by the speed shown: 1 below 15 km/h, 2 below 30, 3 above.
inline constexpr float kmhPerGear = 15.0f;
inline constexpr int topGear = 2;

}  // namespace world_tuning
