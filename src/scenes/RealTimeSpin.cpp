/*
 * Turns the object about its z axis by speed times unscaled frame time.
 */
#include "scenes/RealTimeSpin.h"

#include "platform/Time.h"
#include "platform/Transform.h"

void RealTimeSpin::Update() {
    transform().Rotate({0.0f, 0.0f, degreesPerSecond * Time::unscaledDeltaTime()});
}
