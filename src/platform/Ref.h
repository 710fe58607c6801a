#pragma once
// A weak reference to a scene object or component: reads as null once its object is destroyed.
// Copied while a template is being cloned, it is pointed into the clone afterwards (CloneScope).
#include <type_traits>

#include "platform/CloneScope.h"
#include "platform/Object.h"

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : id(object ? static_cast<const Object*>(object)->Id() : ObjectId{}) {}
    Ref(T& object) : Ref(&object) {}
    template <class U, class = std::enable_if_t<std::is_base_of_v<T, U>>>
    Ref(const Ref<U>& other) : Ref(other.Get()) {
        TrackIfCloning();
    }
    Ref(const Ref& other) : id(other.id) { TrackIfCloning(); }
    Ref& operator=(const Ref& other) {
        id = other.id;
        TrackIfCloning();
        return *this;
    }
    ~Ref() {
        if (CloneScope::Active()) CloneScope::Forget(&id);
    }

    T* Get() const { return static_cast<T*>(Object::Find(id)); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    ObjectId Id() const { return id; }

    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    void TrackIfCloning() {
        if (CloneScope::Active()) CloneScope::Track(&id);
    }

    ObjectId id;
};
