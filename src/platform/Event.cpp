/*
 * Runs, packages and trims an event's handler list: raising and searching read a snapshot, and
 * only an actual removal asks for the mutable list.
 */
#include "platform/Event.h"

void Event::Raise() const {
    const auto snapshot = handlers.Snapshot();
    if (!snapshot) return;
    for (const Handler& handler : *snapshot) {
        // Slot 0 means no Object owner, as with a free function; without this test its empty Ref
        // would pass for a destroyed owner.
        const bool ownerGone = handler.owner.Id().slot != 0 && !handler.owner;
        if (!ownerGone) handler.call();
    }
}

Callback Event::AsCallback() const {
    if (handlers.empty()) return {};
    return [copy = *this] { copy.Raise(); };
}

void Event::RemoveLast(ObjectId owner, const void* ownerAddress, const HandlerKey& key) {
    // Found first: a list shared with a raise under way is copied only when something goes.
    std::size_t found = handlers.size();
    if (const auto now = handlers.Snapshot()) {
        for (std::size_t i = now->size(); i-- > 0;) {
            const Handler& handler = (*now)[i];
            if (handler.owner.Id() == owner && handler.ownerAddress == ownerAddress && handler.key == key) {
                // Kept as an index because Mutable may switch to a fresh copy, where an iterator
                // into the snapshot would be invalid.
                found = i;
                break;
            }
        }
    }
    if (found == handlers.size()) return;
    std::vector<Handler>& list = handlers.Mutable();
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(found));
}
