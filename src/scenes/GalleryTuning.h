#pragma once
// The numbers of the shooting gallery and the sniper range, and the arithmetic behind them. The
// player stands at the origin with the eye 1.6 m up, looking along +z; the near spawn points lie
// 14 to 22 m out (a 1.8 m enemy fills a fifth of the x2 scope), the far ones 55 to 80 m (the same
// in the x8 and x16 scopes).
#include <array>
#include <glm/glm.hpp>

namespace gallery_tuning {

inline constexpr float eyeHeight = 1.6f;
inline constexpr float viewFieldOfView = 60.0f;
inline constexpr float gunFieldOfView = 50.0f;

// Layers: the gun, the arrow and the cases are drawn by the gun's own camera over the world, and
// shots pass through them.
inline constexpr int gunLayer = 8;
inline constexpr unsigned gunMask = 1u << gunLayer;

inline constexpr std::array<glm::vec3, 5> closePoints{{{-6.0f, 1.05f, 16.0f},
                                                       {-2.5f, 1.05f, 20.0f},
                                                       {0.0f, 1.05f, 14.0f},
                                                       {4.5f, 1.05f, 22.0f},
                                                       {7.0f, 1.05f, 17.0f}}};
inline constexpr std::array<glm::vec3, 5> farPoints{{{-14.0f, 1.05f, 62.0f},
                                                     {-6.0f, 1.05f, 75.0f},
                                                     {0.0f, 1.05f, 56.0f},
                                                     {7.0f, 1.05f, 80.0f},
                                                     {13.0f, 1.05f, 66.0f}}};

// One enemy every 2.5 s, each firing every 4 s: with ten points of health a player who never
// shoots is down after about 16 s, one who clears each enemy within 4 s is never hit.
inline constexpr float spawnIntervalMax = 2.5f;
inline constexpr float shootIntervalMax = 0.6f;
inline constexpr float shellejectdelay = 0.15f;
inline constexpr float enemyShootIntervalMax = 4.0f;
inline constexpr float health = 10.0f;
inline constexpr float roundSeconds = 60.0f;

// The gun's clips (seconds): a shot and its bolt cycle take 0.55 s, under the least time between
// shots, so that the gun is idle again when the next body shot is due.
inline constexpr float fireClip = 0.2f;
inline constexpr float ejectshellClip = 0.35f;
inline constexpr float readyClip = 0.6f;
inline constexpr float reloadClip = 1.6f;
inline constexpr float hideClip = 0.5f;

inline constexpr int rifleClip = 5;
inline constexpr int rifleReserve = 25;

inline constexpr float caseMass = 0.3f;  // the case's push of (30, 80) x 0.02 s leaves at 2 and 5.3 m/s
inline constexpr float caseLifetime = 2.0f;
// Sand holds a case that lands at some 8 m/s within a few centimetres (grip 1, the product of the
// two frictions) and stops its tumbling; the case rests, asleep, once it has lain slower than
// 0.5 m/s and 4 rad/s for 0.05 s. A case lying still costs nothing; one still tumbling on the sand
// costs more than one in the air.
inline constexpr float sandFriction = 1.0f;
inline constexpr float caseFriction = 1.0f;
inline constexpr float caseRollingFriction = 0.1f;
inline constexpr float caseSleepVelocity = 0.5f;
inline constexpr float caseSleepAngularVelocity = 4.0f;
inline constexpr float caseSleepTime = 0.05f;

}  // namespace gallery_tuning
