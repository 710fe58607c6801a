/*
 * Awake puts the global time scale back to 1.
 */
#include "scenes/RunGameTime.h"

#include "platform/Time.h"

void RunGameTime::Awake() {
    Time::SetTimeScale(1.0f);
}
