#pragma once
// Every scene object and component is an Object with a generational id, so that a Ref can tell
// "still there" from "destroyed" without touching freed memory.
#include <cstddef>
#include <cstdint>
#include <string>

struct ObjectId {
    std::uint32_t slot = 0;  // 0 is never used: a default id is "no object"
    std::uint32_t generation = 0;
    bool operator==(const ObjectId&) const = default;
};

class Object {
public:
    Object();
    Object(const Object& other);  // a copy is a new object with a new id
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    ObjectId Id() const { return id; }
    // False once Destroy was called on the object (even before its memory is released).
    bool IsAlive() const { return !destroyed; }
    virtual bool IsGameObject() const { return false; }

    // Objects and components come and go by the thousand: their memory is kept in free lists by
    // size, so that a new one takes the block the last one of its size left, still in the cache.
    static void* operator new(std::size_t size);
    static void operator delete(void* block, std::size_t size);

    // Looks an object up by id: null when it never existed or has been destroyed. Inline: every
    // Ref read is one, dozens a frame.
    static Object* Find(ObjectId id) {
        Object* object = FindInMemory(id);
        return object && !object->destroyed ? object : nullptr;
    }
    // The same, but also while it is marked destroyed and not yet released.
    static Object* FindInMemory(ObjectId id) {
        if (id.slot >= slotCount) return nullptr;  // slot 0 holds no object
        const Slot& slot = slots[id.slot];
        return slot.generation == id.generation ? slot.object : nullptr;
    }

protected:
    friend class World;
    void MarkDestroyed();

private:
    struct Slot {
        Object* object = nullptr;
        std::uint32_t generation = 0;
    };
    struct Table;
    static Table& Ids();
    // Asks the cache for the id's slot, which a lookup or an unregistering soon will touch.
    static void PrefetchSlot(ObjectId id) {
        if (id.slot < slotCount) __builtin_prefetch(&slots[id.slot], 1);
    }
    static ObjectId Register(Object* object);
    static void Unregister(ObjectId id);

    // The id table, a slot per id; its storage lives in Object.cpp, published here for lookups.
    static inline const Slot* slots = nullptr;
    static inline std::uint32_t slotCount = 0;

    ObjectId id;
    bool destroyed = false;
};
