#pragma once
// An ordered list of handlers that take one argument: what happened. It follows the engine's
// Event: raising calls the list as it was when the raise began, in subscription order, and skips
// handlers whose owner has been destroyed meanwhile; unsubscribing removes the most recent
// subscription of that owner and member. Owners are components or scene objects, held by Ref.
#include <functional>
#include <type_traits>
#include <vector>

#include "platform/HandlerKey.h"
#include "platform/Object.h"
#include "platform/Ref.h"

template <class Arg>
class TypedEvent {
public:
    template <class T>
    void Subscribe(T* owner, void (T::*method)(const Arg&)) {
        static_assert(std::is_base_of_v<Object, T>, "handlers belong to components or scene objects");
        handlers.push_back({static_cast<const Object*>(owner)->Id(), HandlerKeyOf(method),
                            [ref = Ref<T>(owner), method](const Arg& arg) {
                                if (T* self = ref.Get()) (self->*method)(arg);
                            }});
    }

    template <class T>
    void Unsubscribe(T* owner, void (T::*method)(const Arg&)) {
        const ObjectId id = static_cast<const Object*>(owner)->Id();
        const HandlerKey key = HandlerKeyOf(method);
        for (auto it = handlers.rbegin(); it != handlers.rend(); ++it) {
            if (it->owner == id && it->key == key) {
                handlers.erase(std::next(it).base());
                return;
            }
        }
    }

    void Raise(const Arg& arg) const {
        const std::vector<Handler> snapshot = handlers;
        for (const Handler& handler : snapshot) handler.call(arg);
    }

    int Count() const { return static_cast<int>(handlers.size()); }

private:
    struct Handler {
        ObjectId owner;
        HandlerKey key;
        std::function<void(const Arg&)> call;
    };


    std::vector<Handler> handlers;
};
