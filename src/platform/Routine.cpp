/*
 * Records what a suspended routine waits for: each await_suspend replaces the whole wait in the
 * routine's promise and leaves resuming to whoever reads it. An exception that escapes a routine
 * ends in the log.
 */
#include "platform/Routine.h"

#include "platform/Debug.h"
#include "platform/World.h"

void Routine::promise_type::unhandled_exception() {
    // Nothing may throw through a frame: the routine ends here and says why.
    try {
        throw;
    } catch (const std::exception& e) {
        Debug::LogError(std::string("routine ended by an exception: ") + e.what());
    } catch (...) {
        Debug::LogError("routine ended by an unknown exception");
    }
}

namespace {
double Now() { return World::Current() ? World::Current()->clock.time : 0.0; }
long long Frame() { return World::Current() ? World::Current()->clock.frameCount : 0; }
}  // namespace

void WaitForSeconds::await_suspend(Routine::Handle h) const {
    // At time 10 a wait of 0.5 stores resumeAt 10.5 and also the bare 0.5.
    h.promise().wait = {WaitKind::Seconds, Now() + seconds, 0, {}, seconds};
}

void WaitForEndOfFrame::await_suspend(Routine::Handle h) const { h.promise().wait = {WaitKind::EndOfFrame, 0.0, 0, {}}; }

void WaitForNextFrame::await_suspend(Routine::Handle h) const { h.promise().wait = {WaitKind::NextFrame, 0.0, Frame(), {}}; }

// Moved, not copied: once suspended, the awaiter has given its condition away.
void WaitUntil::await_suspend(Routine::Handle h) { h.promise().wait = {WaitKind::Until, 0.0, 0, std::move(condition)}; }
