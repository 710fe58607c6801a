#pragma once
// While World::Instantiate copies a template, the components' copy constructors copy their
// references unchanged, so a copy's reference to a part of itself would still name the template's
// part. A clone scope is active during the copying: every Ref copied meanwhile tells it where it
// lives (and forgets itself when it dies before the end). Once the whole copy exists, the scope
// points each of those that names an object or component of the template at the corresponding one
// of the copy, before any callback of the copy runs. References to anything else stay.
//
// A reference is found wherever it was copied to: a field, a container, a lambda held by a
// std::function. The last is safe because a lambda holding a Ref is not trivially copyable, which
// keeps std::function from storing it inline, so moving the std::function does not move the Ref.
#include <cstdint>
#include <unordered_map>
#include <unordered_set>

#include "platform/Object.h"

class CloneScope {
public:
    CloneScope();  // becomes the active scope until it ends
    ~CloneScope();
    CloneScope(const CloneScope&) = delete;
    CloneScope& operator=(const CloneScope&) = delete;

    static CloneScope* Active() { return active; }
    // Called by every Ref copied or assigned while a scope is active, and by every Ref that dies then.
    static void Track(ObjectId* reference) { active->references.insert(reference); }
    static void Forget(ObjectId* reference);

    // `copy` stands for `original` inside the clone.
    void Map(ObjectId original, ObjectId copy) { copies[Key(original)] = copy; }
    // Points the tracked references into the clone and ends the scope.
    void PatchAndEnd();

private:
    static std::uint64_t Key(ObjectId id) { return (std::uint64_t{id.slot} << 32) | id.generation; }
    void End();

    static inline constinit thread_local CloneScope* active = nullptr;
    CloneScope* previous;  // an outer scope, restored when this one ends
    bool ended = false;
    std::unordered_set<ObjectId*> references;
    std::unordered_map<std::uint64_t, ObjectId> copies;
};
