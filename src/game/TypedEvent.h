#pragma once
// An ordered list of handlers that take one argument: what happened. It follows the engine's
// Event: raising calls the list as it was when the raise began, in subscription order, and skips
// handlers whose owner has been destroyed meanwhile; unsubscribing removes the most recent
// subscription of that owner and member. Owners are components or scene objects, held by Ref.
#include <cstddef>
#include <functional>
#include <type_traits>
#include <vector>

#include "platform/CopyOnWriteList.h"
#include "platform/HandlerKey.h"
#include "platform/Object.h"
#include "platform/Ref.h"

template <class Arg>
class TypedEvent {
public:
    template <class T>
    void Subscribe(T* owner, void (T::*method)(const Arg&)) {
        static_assert(std::is_base_of_v<Object, T>, "handlers belong to components or scene objects");
        handlers.Mutable().push_back({static_cast<const Object*>(owner)->Id(), HandlerKeyOf(method),
                                      [ref = Ref<T>(owner), method](const Arg& arg) {
                                          if (T* self = ref.Get()) (self->*method)(arg);
                                      }});
    }

    template <class T>
    void Unsubscribe(T* owner, void (T::*method)(const Arg&)) {
        const ObjectId id = static_cast<const Object*>(owner)->Id();
        const HandlerKey key = HandlerKeyOf(method);
        // Found first: a list shared with a raise under way is copied only when something goes.
        std::size_t found = handlers.size();
        if (const auto now = handlers.Snapshot()) {
            for (std::size_t i = now->size(); i-- > 0;) {
                if ((*now)[i].owner == id && (*now)[i].key == key) {
                    found = i;
                    break;
                }
            }
        }
        if (found == handlers.size()) return;
        auto& list = handlers.Mutable();
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(found));
    }

    void Raise(const Arg& arg) const {
        const auto snapshot = handlers.Snapshot();
        if (!snapshot) return;
        for (const Handler& handler : *snapshot) handler.call(arg);
    }

    int Count() const { return static_cast<int>(handlers.size()); }

private:
    struct Handler {
        ObjectId owner;
        HandlerKey key;
        std::function<void(const Arg&)> call;
    };

    CopyOnWriteList<Handler> handlers;
};
