#pragma once
// Timed routines as C++20 coroutines. A routine runs inside its caller up to its first wait, then
// the engine resumes it once the wait is over:
//
//     Routine LoadingScreen::LabelUpdate() {
//         co_await WaitForSeconds(labelUpdateTime);   // game seconds: stands still at time scale 0
//         ...
//     }
//
// A Routine is only a handle; StartCoroutine on a component hands it to the engine, which owns it
// from then on and ends it with that component.
#include <coroutine>
#include <functional>
#include <utility>

enum class WaitKind { None, Seconds, NextFrame, EndOfFrame, Until };

struct RoutineWait {
    WaitKind kind = WaitKind::None;
    double resumeAt = 0.0;           // game time, for Seconds
    long long frame = 0;             // frame in which the wait began, for NextFrame
    std::function<bool()> condition;  // for Until
    double seconds = 0.0;            // for Seconds: the engine counts them from its own clock
};

class Routine {
public:
    struct promise_type {
        RoutineWait wait;
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle(h) {}
    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            handle = std::exchange(other.handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    Handle Release() { return std::exchange(handle, {}); }
    bool Valid() const { return static_cast<bool>(handle); }

private:
    void Reset() {
        if (handle) handle.destroy();
        handle = {};
    }
    Handle handle;
};

// Waits the given seconds of game time.
struct WaitForSeconds {
    explicit WaitForSeconds(float seconds) : seconds(seconds) {}
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// Waits until the end of the current frame (after every LateUpdate).
struct WaitForEndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// Waits one frame.
struct WaitForNextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// Waits until the condition holds; checked once per frame.
//
// g++ 12 miscompiles a lambda that captures by copy anything with a destructor (a shared_ptr, a
// string) when the lambda is a temporary inside the co_await expression: it moves the capture
// from the wrong address. Name the awaiter (or the lambda) first:
//
//     WaitUntil loaded([operation] { return operation->isDone; });
//     co_await loaded;
//
// Captures by reference, of `this` or of plain numbers are safe either way.
struct WaitUntil {
    explicit WaitUntil(std::function<bool()> condition) : condition(std::move(condition)) {}
    std::function<bool()> condition;
    bool await_ready() const { return condition(); }
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};
