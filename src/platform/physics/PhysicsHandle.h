#pragma once
// A component's link to its entry in the physics world. A copy starts empty: a clone made by
// World::Instantiate must never share the original's entry; it registers its own when enabled.
#include <cstddef>

class PhysicsHandle {
public:
    PhysicsHandle() = default;
    PhysicsHandle(const PhysicsHandle&) {}
    PhysicsHandle& operator=(const PhysicsHandle&) = delete;

    void* get() const { return entry; }
    void Set(void* value) { entry = value; }
    explicit operator bool() const { return entry != nullptr; }
    bool operator==(std::nullptr_t) const { return entry == nullptr; }

private:
    void* entry = nullptr;
};
