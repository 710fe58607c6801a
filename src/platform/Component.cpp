/*
 * Keeps a component's enabled and running state and hands its timed calls and coroutines to the
 * world under the component's Id. SetEnabled refreshes the running flag before it notifies the
 * component; RefreshRunning derives that flag and reports changes to the world. The timed-call
 * methods do nothing or answer false without an owner, whereas transform, world and name need one.
 */
#include "platform/Component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "platform/Debug.h"
#include "platform/GameObject.h"
#include "platform/World.h"

// The lifecycle flags and list positions keep their defaults, so a copy begins neither awake nor
// started and in no list.
Component::Component(const Component& other)
    : Object(other), callbacks(other.callbacks), isEnabled(other.isEnabled) {}

Component::~Component() = default;

Transform& Component::transform() const { return owner->transform(); }

World& Component::world() const { return owner->world(); }

const std::string& Component::name() const { return owner->name; }

void Component::SetEnabled(bool value) {
    if (isEnabled == value || !IsAlive()) return;
    isEnabled = value;
    RefreshRunning();
    // On an inactive object or while the world is building, only the flags change and no callback
    // runs.
    if (!owner || !owner->activeInHierarchy() || world().IsBuilding()) return;
    if (value) {
        world().WakeIfActive(*this);
    } else if (enableNotified) {
        enableNotified = false;
        Run(&Component::OnDisable, "OnDisable");
    }
}

void Component::Run(void (Component::*callback)(), const char* callbackName) {
    Debug::Contain([&] { (this->*callback)(); }, [&] {
        return std::string(callbackName) + " of " + (owner ? owner->name : std::string("?"));
    });
}

void Component::RefreshRunning() {
    const bool now = started && isEnabled && !resting && IsAlive() && owner && owner->activeInHierarchy();
    // Reporting only real changes matters: each note makes a CallbackList rebuild its running list
    // at the next walk.
    if (now == running) return;
    running = now;
    if (owner && callbacks) owner->world().NoteRunningChanged(*this);
}

bool Component::isActiveAndEnabled() const {
    // Looser than `running`: a component that is resting or still awaits Start counts here.
    return IsAlive() && isEnabled && awoken && owner && owner->activeInHierarchy();
}

namespace {
std::string TypeName(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle allocates the name with malloc, hence the free deleter.
    std::unique_ptr<char, decltype(&std::free)> readable(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                         &std::free);
    return status == 0 && readable ? readable.get() : type.name();
}
}  // namespace

void Component::RefuseForeignMethod(const std::string& methodName, const std::type_info& methodClass) const {
    Debug::LogError("Invoke \"" + methodName + "\": the method is one of " + TypeName(methodClass) + ", but " +
                    TypeName(typeid(*this)) + " on " + (owner ? owner->name : std::string("?")) +
                    " is not one; nothing scheduled");
}

void Component::ScheduleCall(const std::string& methodName, std::function<void()> call, float delay, float period) {
    if (!IsAlive() || !owner) return;
    World& w = world();
    // The due time is absolute: at clock time 10 a delay of 0.5 gives 10.5. Invoke passes period
    // -1 for a single call, while InvokeRepeating raises negative periods to 0.
    w.scheduler().Schedule(Id(), methodName, std::move(call), w.clock.time + delay, period);
}

void Component::CancelInvoke(const std::string& methodName) {
    if (owner) world().scheduler().Cancel(Id(), methodName);
}

void Component::CancelInvoke() {
    if (owner) world().scheduler().CancelAll(Id());
}

bool Component::IsInvoking(const std::string& methodName) const {
    return owner && world().scheduler().IsScheduled(Id(), methodName);
}

bool Component::IsInvoking() const { return owner && world().scheduler().IsScheduled(Id()); }

void Component::StartCoroutine(Routine routine) { StartCoroutine("", std::move(routine)); }

void Component::StartCoroutine(const std::string& routineName, Routine routine) {
    if (!routine.Valid()) return;
    // isEnabled is not tested, so a disabled component on an active object can still start
    // routines.
    if (!IsAlive() || !owner || !owner->activeInHierarchy()) {
        Debug::LogWarning("Coroutine '" + routineName + "' couldn't be started: the object " +
                          (owner ? owner->name : std::string("?")) + " is inactive or destroyed");
        return;
    }
    world().StartRoutine(*this, routineName, std::move(routine));
}

void Component::StopCoroutine(const std::string& routineName) {
    if (owner) world().StopRoutines(Id(), &routineName);
}

void Component::StopAllCoroutines() {
    // The null name selects by component alone, so named and unnamed routines both stop.
    if (owner) world().StopRoutines(Id(), nullptr);
}
