/*
 * Calls and edits an event's handlers; Raise and AsCallback work on copies, so a handler may
 * subscribe or unsubscribe during the call.
 */
#include "platform/Event.h"

void Event::Raise() const {
    const std::vector<Handler> snapshot = handlers;
    for (const Handler& handler : snapshot) {
        // An owner with slot 0 never counts as destroyed.
        const bool ownerGone = handler.owner.Id().slot != 0 && !handler.owner;
        if (!ownerGone) handler.call();
    }
}

Callback Event::AsCallback() const {
    if (handlers.empty()) return {};
    return [copy = *this] { copy.Raise(); };
}

void Event::RemoveLast(ObjectId owner, const void* ownerAddress, const HandlerKey& key) {
    for (auto it = handlers.rbegin(); it != handlers.rend(); ++it) {
        if (it->owner.Id() == owner && it->ownerAddress == ownerAddress && it->key == key) {
            // base() lies one past the element, hence the std::next.
            handlers.erase(std::next(it).base());
            return;
        }
    }
}
