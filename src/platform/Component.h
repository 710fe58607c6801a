#pragma once
// The base of every game component. The engine calls, in this order for a new component:
// Awake (once, when its object is first active), OnEnable, then Start once before its first
// FixedUpdate or Update; every frame FixedUpdate (per physics step), Update and LateUpdate while it
// is enabled and its object active; OnDisable when that ends; OnDestroy when it is destroyed.
// UI presses and clicks on its object arrive as OnPress and OnClick; physics contacts as
// OnTriggerEnter, OnTriggerExit and OnCollisionEnter.
#include <cstdint>
#include <string>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/Object.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/StableList.h"

class GameObject;
class Transform;
class World;
class Collider;
struct Collision;

// Which per-frame callbacks a component type overrides, known when it is added, so that each
// frame walks only the components that have something to do.
enum ComponentCallbacks : std::uint8_t { kRunsUpdate = 1, kRunsFixedUpdate = 2, kRunsLateUpdate = 4 };

class Component : public Object {
public:
    Component() = default;
    Component(const Component& other);  // copies the tunables only: no owner, schedule or routines
    ~Component() override;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnPress(bool /*pressed*/) {}
    virtual void OnClick() {}
    // Physics contacts, delivered in the fixed step after the physics world moved.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnDestroy() {}

    GameObject& gameObject() const { return *owner; }
    Transform& transform() const;
    World& world() const;
    bool enabled() const { return isEnabled; }
    void SetEnabled(bool value);
    // Enabled, awake and on an active object: the engine is calling it.
    bool isActiveAndEnabled() const;
    const std::string& name() const;

    // Scheduled calls of this component's own methods, by name, in game time. A method of a class
    // this component is not an instance of is refused with an error line, checked once here.
    template <class T>
    void Invoke(const std::string& methodName, void (T::*method)(), float delay) {
        if (T* self = AsOwnerOf<T>(methodName)) ScheduleCall(methodName, Bind(self, method), delay, -1.0f);
    }
    template <class T>
    void InvokeRepeating(const std::string& methodName, void (T::*method)(), float delay, float period) {
        if (T* self = AsOwnerOf<T>(methodName)) {
            ScheduleCall(methodName, Bind(self, method), delay, period < 0.0f ? 0.0f : period);
        }
    }
    // The same, with the method checked by the compiler against the caller's own class:
    // `Invoke(this, "PushSP", &ArmControll::PushSP, 0.05f)` from inside an ArmControll.
    template <class Self, class T>
    static void Invoke(Self* self, const std::string& methodName, void (T::*method)(), float delay) {
        if constexpr (IsOwnMethod<Self, T>()) {
            static_cast<Component*>(self)->ScheduleCall(methodName, Bind(static_cast<T*>(self), method), delay,
                                                        -1.0f);
        }
    }
    template <class Self, class T>
    static void InvokeRepeating(Self* self, const std::string& methodName, void (T::*method)(), float delay,
                                float period) {
        if constexpr (IsOwnMethod<Self, T>()) {
            static_cast<Component*>(self)->ScheduleCall(methodName, Bind(static_cast<T*>(self), method), delay,
                                                        period < 0.0f ? 0.0f : period);
        }
    }
    void CancelInvoke(const std::string& methodName);
    void CancelInvoke();
    bool IsInvoking(const std::string& methodName) const;
    bool IsInvoking() const;

    // Runs the routine now up to its first wait; the engine resumes it from then on.
    void StartCoroutine(Routine routine);
    void StartCoroutine(const std::string& routineName, Routine routine);
    void StopCoroutine(const std::string& routineName);
    void StopAllCoroutines();

protected:
    // A component with nothing to do for a while (a silent sound source) leaves the frame's walks
    // until it has again; its callbacks are not called meanwhile.
    void SetResting(bool value) {
        if (resting == value) return;
        resting = value;
        RefreshRunning();
    }

private:
    friend class GameObject;
    friend class World;
    template <auto>
    friend class CallbackList;
    // How to copy a component when its object is cloned; null for a type that cannot be copied.
    using Cloner = std::unique_ptr<Component> (*)(const Component&);

    template <class T>
    static std::function<void()> Bind(T* self, void (T::*method)()) {
        return [self, method] { (self->*method)(); };
    }
    template <class T>
    T* AsOwnerOf(const std::string& methodName) {
        static_assert(std::is_base_of_v<Component, T>, "Invoke: the method must be one of a component class");
        T* self = dynamic_cast<T*>(this);
        if (!self) RefuseForeignMethod(methodName, typeid(T));
        return self;
    }
    // True, or a compile error that says why (the caller's code is not instantiated on false).
    template <class Self, class T>
    static constexpr bool IsOwnMethod() {
        static_assert(std::is_base_of_v<Component, Self>, "Invoke: the caller must be a component");
        static_assert(std::is_base_of_v<T, Self>, "Invoke: the method is not one of the caller's class");
        return std::is_base_of_v<Component, Self> && std::is_base_of_v<T, Self>;
    }
    void RefuseForeignMethod(const std::string& methodName, const std::type_info& methodClass) const;
    void ScheduleCall(const std::string& methodName, std::function<void()> call, float delay, float period);
    // Calls one of the engine's callbacks on this component; an exception it throws is an error line.
    void Run(void (Component::*callback)(), const char* callbackName);
    // Called wherever one of the conditions of `running` changes.
    void RefreshRunning();

    GameObject* owner = nullptr;
    Cloner cloner = nullptr;
    std::uint8_t callbacks = kRunsUpdate | kRunsFixedUpdate | kRunsLateUpdate;
    bool isEnabled = true;
    bool awoken = false;
    bool started = false;
    bool enableNotified = false;  // OnEnable was called and OnDisable not yet
    bool startedRoutine = false;  // a routine was ever started: only then has a destroy any to stop
    // Started, enabled, alive, not resting and on an active object: the frame's walks call it. Kept here so that
    // a walk reads one flag of the component instead of four, one of them on its object.
    bool running = false;
    bool resting = false;  // see SetResting
    // Places in the world's lists: all components, and those that run each per-frame callback.
    std::uint32_t componentIndex = kNotListed;
    std::uint32_t updaterIndex = kNotListed;
    std::uint32_t fixedUpdaterIndex = kNotListed;
    std::uint32_t lateUpdaterIndex = kNotListed;
};

// A type overrides a callback when `&T::Update` names a member of a class below Component.
template <class T>
constexpr std::uint8_t CallbacksOf() {
    using Inherited = void (Component::*)();
    std::uint8_t mask = 0;
    if constexpr (!std::is_same_v<decltype(&T::Update), Inherited>) mask |= kRunsUpdate;
    if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), Inherited>) mask |= kRunsFixedUpdate;
    if constexpr (!std::is_same_v<decltype(&T::LateUpdate), Inherited>) mask |= kRunsLateUpdate;
    return mask;
}
