#pragma once
// The components of a world whose type overrides one per-frame callback, in creation order, and
// beside them the few of those that are running now (started, enabled, alive, not resting, on
// an active object). Most such components of a scene wait on inactive panels, so a frame walks the kept
// list of running ones; it is made again, in the same order, at the first walk after any of
// them started or stopped running, or came or went.
#include <cstdint>
#include <vector>

#include "platform/Component.h"
#include "platform/StableList.h"

template <auto Index>
class CallbackList {
public:
    const std::vector<Component*>& Items() const { return all.Items(); }
    void Add(Component* component) {
        all.Add(component);
        ++changes;
    }
    void Remove(Component& component) {
        all.Remove(component);
        ++changes;
    }
    void NoteRunningChanged() { ++changes; }
    void SqueezeIfWorthIt() { all.SqueezeIfWorthIt(); }

    // Counts every change; a walk that sees it move goes on over all entries instead.
    std::uint64_t Changes() const { return changes; }
    const std::vector<Component*>& Running() {
        if (builtAt != changes) Rebuild();
        return running;
    }
    static std::uint32_t PositionOf(const Component& component) { return component.*Index; }

private:
    void Rebuild() {
        running.clear();
        for (Component* component : all.Items()) {
            if (component && component->running) running.push_back(component);
        }
        builtAt = changes;
    }

    StableList<Component*, Index> all;
    std::vector<Component*> running;
    std::uint64_t changes = 1;
    std::uint64_t builtAt = 0;
};
