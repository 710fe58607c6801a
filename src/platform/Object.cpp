#include "platform/Object.h"

#include <vector>

namespace {
struct Slot {
    Object* object = nullptr;
    std::uint32_t generation = 0;
};

// Single-threaded by design: the whole game runs on the main thread.
struct SlotTable {
    std::vector<Slot> slots{Slot{}};
    std::vector<std::uint32_t> freeSlots;

    ObjectId Add(Object* object) {
        std::uint32_t slot;
        if (freeSlots.empty()) {
            slot = static_cast<std::uint32_t>(slots.size());
            slots.push_back({});
        } else {
            slot = freeSlots.back();
            freeSlots.pop_back();
        }
        slots[slot].object = object;
        return {slot, slots[slot].generation};
    }

    void Clear(ObjectId id) {
        if (id.slot == 0 || id.slot >= slots.size() || slots[id.slot].generation != id.generation) return;
        slots[id.slot].object = nullptr;
        slots[id.slot].generation++;
        freeSlots.push_back(id.slot);
    }
};

SlotTable& Table() {
    static SlotTable table;
    return table;
}
}  // namespace

Object::Object() : id(Table().Add(this)) {}

Object::Object(const Object&) : id(Table().Add(this)) {}

Object::~Object() { Table().Clear(id); }

void Object::MarkDestroyed() { destroyed = true; }

Object* Object::Find(ObjectId id) {
    Object* object = FindInMemory(id);
    return object && object->IsAlive() ? object : nullptr;
}

Object* Object::FindInMemory(ObjectId id) {
    auto& table = Table();
    if (id.slot == 0 || id.slot >= table.slots.size()) return nullptr;
    const Slot& slot = table.slots[id.slot];
    return slot.generation == id.generation ? slot.object : nullptr;
}
