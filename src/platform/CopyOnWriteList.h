#pragma once
// The handler list of an event: raising walks the list as it was when the raise began, so every
// raise used to copy it (and every std::function in it, often to the heap) for the odd handler
// that subscribes or unsubscribes meanwhile. Here a raise shares the list instead, and a change
// while it is shared copies it first. Copies of an event share the list too, except while a
// template is being cloned: then the entries are copied, so that the clone's references in them
// are pointed into the clone (CloneScope) and the template's list stays as it is.
#include <memory>
#include <vector>

#include "platform/CloneScope.h"

template <class T>
class CopyOnWriteList {
public:
    using Items = std::vector<T>;

    CopyOnWriteList() = default;
    CopyOnWriteList(const CopyOnWriteList& other) : items(other.ForCopy()) {}
    CopyOnWriteList& operator=(const CopyOnWriteList& other) {
        if (this != &other) items = other.ForCopy();
        return *this;
    }
    CopyOnWriteList(CopyOnWriteList&&) noexcept = default;
    CopyOnWriteList& operator=(CopyOnWriteList&&) noexcept = default;

    // The list of this moment; it stays as it is whatever happens to this one meanwhile.
    std::shared_ptr<const Items> Snapshot() const { return items; }
    // For a change: a list of its own first, when a raise or a copy shares this one.
    Items& Mutable() {
        if (!items) {
            items = std::make_shared<Items>();
        } else if (items.use_count() > 1) {
            items = std::make_shared<Items>(*items);
        }
        return *items;
    }
    bool empty() const { return !items || items->empty(); }
    std::size_t size() const { return items ? items->size() : 0; }
    void clear() { items.reset(); }

private:
    std::shared_ptr<Items> ForCopy() const {
        if (items && CloneScope::Active()) return std::make_shared<Items>(*items);
        return items;
    }

    std::shared_ptr<Items> items;
};
