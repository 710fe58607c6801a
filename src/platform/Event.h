#pragma once
// An ordered list of handlers without arguments. A handler's identity is its owner and its member
// function, so unsubscribing removes the most recent subscription of that pair. Raising calls the
// list as it was when the raise began and skips handlers whose owner has been destroyed meanwhile.
// Copying an event copies the list of that moment. A handler of a scene object or component
// holds it by Ref, so that an event copied into a clone calls the clone's part of it.
#include <cstddef>
#include <functional>
#include <type_traits>
#include <vector>

#include "platform/CopyOnWriteList.h"
#include "platform/HandlerKey.h"
#include "platform/Object.h"
#include "platform/Ref.h"

using Callback = std::function<void()>;

class Event {
public:
    template <class T>
    void Subscribe(T* owner, void (T::*method)()) {
        if constexpr (std::is_base_of_v<Object, T>) {
            handlers.Mutable().push_back({Ref<Object>(owner), nullptr, HandlerKeyOf(method),
                                          [ref = Ref<T>(owner), method] {
                                              if (T* self = ref.Get()) (self->*method)();
                                          }});
        } else {
            handlers.Mutable().push_back({{}, owner, HandlerKeyOf(method), [owner, method] { (owner->*method)(); }});
        }
    }
    void Subscribe(void (*function)()) {
        handlers.Mutable().push_back({{}, nullptr, HandlerKeyOf(function), function});
    }

    template <class T>
    void Unsubscribe(T* owner, void (T::*method)()) {
        if constexpr (std::is_base_of_v<Object, T>) {
            RemoveLast(owner ? static_cast<const Object*>(owner)->Id() : ObjectId{}, nullptr, HandlerKeyOf(method));
        } else {
            RemoveLast({}, owner, HandlerKeyOf(method));
        }
    }
    void Unsubscribe(void (*function)()) { RemoveLast({}, nullptr, HandlerKeyOf(function)); }

    void Raise() const;
    // The list of this moment, as a callback; an empty event gives an empty callback.
    Callback AsCallback() const;

    bool IsEmpty() const { return handlers.empty(); }
    int Count() const { return static_cast<int>(handlers.size()); }
    void Clear() { handlers.clear(); }

private:
    struct Handler {
        Ref<Object> owner;         // scene objects and components: tells a destroyed owner
        const void* ownerAddress;  // other owners
        HandlerKey key;
        std::function<void()> call;
    };

    void RemoveLast(ObjectId owner, const void* ownerAddress, const HandlerKey& key);

    CopyOnWriteList<Handler> handlers;
};
