#include "platform/CloneScope.h"

CloneScope::CloneScope() : previous(active) { active = this; }

CloneScope::~CloneScope() { End(); }

void CloneScope::Forget(ObjectId* reference) {
    // Every open scope: a reference tracked by an outer scope may die while an inner one is active.
    for (CloneScope* scope = active; scope; scope = scope->previous) scope->references.erase(reference);
}

void CloneScope::PatchAndEnd() {
    End();  // first: the stores below are no copies to track
    for (ObjectId* reference : references) {
        if (auto it = copies.find(Key(*reference)); it != copies.end()) *reference = it->second;
    }
    references.clear();
}

void CloneScope::End() {
    if (ended) return;
    ended = true;
    active = previous;
}
