#pragma once
// The game's clocks, read from the current world. Game time (deltaTime, time) is scaled by
// timeScale and stands still at 0; unscaled time is real time.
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
};
