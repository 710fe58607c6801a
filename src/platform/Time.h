#pragma once
// The game's clocks, read from the current world. Game time (deltaTime, time) is scaled by
// timeScale and stands still at 0; unscaled time is real time.
#include <cmath>

class Time {
public:
    static float deltaTime();  // inside FixedUpdate: the fixed step
    static float unscaledDeltaTime();
    static float time();
    static float realtimeSinceStartup();
    static float fixedDeltaTime();
    static float timeScale();
    static void SetTimeScale(float value);
    static long long frameCount();

    // Frame times are floats: five frames of 0.02f add up to a hair less than 0.1f. A moment
    // within this margin of `now` counts as reached, so that a wait of 0.1 s in frames of 0.02 s
    // ends in the fifth frame, not the sixth. The margin grows with the clock because the float
    // error of every frame accumulates; it stays far below any frame length.
    static double Margin(double now) { return 1e-6 + std::abs(now) * 1e-7; }
    static bool Reached(double now, double due) { return now + Margin(now) >= due; }
};
