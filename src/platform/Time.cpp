/*
 * Reads and sets the current world's clock. Without a world the times, deltas and frame count are
 * 0, while the fixed step reads 0.02 and the time scale 1.
 */
#include "platform/Time.h"

#include "platform/World.h"

namespace {
Clock* CurrentClock() { return World::Current() ? &World::Current()->clock : nullptr; }
}  // namespace

float Time::deltaTime() {
    Clock* c = CurrentClock();
    if (!c) return 0.0f;
    // Code shared by frame updates and fixed steps gets the step length that fits where it runs.
    return c->inFixedStep ? c->fixedDeltaTime : c->deltaTime;
}
float Time::unscaledDeltaTime() { return CurrentClock() ? CurrentClock()->unscaledDeltaTime : 0.0f; }
float Time::time() { return CurrentClock() ? static_cast<float>(CurrentClock()->time) : 0.0f; }
float Time::realtimeSinceStartup() {
    return CurrentClock() ? static_cast<float>(CurrentClock()->realtimeSinceStartup) : 0.0f;
}
float Time::fixedDeltaTime() { return CurrentClock() ? CurrentClock()->fixedDeltaTime : 0.02f; }
float Time::timeScale() { return CurrentClock() ? CurrentClock()->timeScale : 1.0f; }
void Time::SetTimeScale(float value) {
    // A negative scale becomes 0, so -1 stops time.
    if (CurrentClock()) CurrentClock()->timeScale = value < 0.0f ? 0.0f : value;
}
long long Time::frameCount() { return CurrentClock() ? CurrentClock()->frameCount : 0; }
