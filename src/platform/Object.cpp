#include "platform/Object.h"

#include <new>
#include <vector>

namespace {
// Blocks by size class (16-byte steps) in chunks that are never handed back: the game's objects
// reach a steady number. Under AddressSanitizer every block is its own allocation, so that a use
// after destruction is still caught.
class BlockPool {
public:
    void* Take(std::size_t size) {
        const std::size_t sizeClass = ClassOf(size);
        if (sizeClass >= kClasses) return ::operator new(size);
        FreeBlock*& head = freeBlocks[sizeClass];
        if (!head) Carve(sizeClass);
        FreeBlock* block = head;
        head = block->next;
        return block;
    }
    void Give(void* memory, std::size_t size) {
        const std::size_t sizeClass = ClassOf(size);
        if (sizeClass >= kClasses) {
            ::operator delete(memory, size);
            return;
        }
        auto* block = static_cast<FreeBlock*>(memory);
        block->next = freeBlocks[sizeClass];
        freeBlocks[sizeClass] = block;
    }

private:
    struct FreeBlock {
        FreeBlock* next;
    };
    static constexpr std::size_t kStep = 16;
    static constexpr std::size_t kClasses = 64;  // blocks up to 1 KiB
    static constexpr std::size_t kChunkBytes = 64 * 1024;
    static std::size_t ClassOf(std::size_t size) { return (size + kStep - 1) / kStep; }

    void Carve(std::size_t sizeClass) {
        const std::size_t blockBytes = sizeClass * kStep;
        char* chunk = static_cast<char*>(::operator new(kChunkBytes));
        // Linked in address order, so that objects made one after another sit side by side.
        for (std::size_t at = kChunkBytes / blockBytes; at-- > 0;) {
            auto* block = reinterpret_cast<FreeBlock*>(chunk + at * blockBytes);
            block->next = freeBlocks[sizeClass];
            freeBlocks[sizeClass] = block;
        }
    }

    FreeBlock* freeBlocks[kClasses] = {};
};

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPooled = false;
#else
constexpr bool kPooled = true;
#endif

BlockPool& Pool() {
    static BlockPool* pool = new BlockPool;  // outlives every static that may still hold objects
    return *pool;
}
}  // namespace

void* Object::operator new(std::size_t size) {
    if constexpr (kPooled) return Pool().Take(size);
    return ::operator new(size);
}

void Object::operator delete(void* block, std::size_t size) {
    if constexpr (kPooled) {
        Pool().Give(block, size);
        return;
    }
    ::operator delete(block, size);
}

// Single-threaded by design: the whole game runs on the main thread. Freed slots are reused with
// a new generation, so an old id never finds the newer object.
struct Object::Table {
    std::vector<Slot> slots{Slot{}};
    std::vector<std::uint32_t> freeSlots;
};

Object::Table& Object::Ids() {
    static Table* table = new Table;  // outlives every static that may still hold objects
    return *table;
}

ObjectId Object::Register(Object* object) {
    Table& table = Ids();
    std::uint32_t slot;
    if (table.freeSlots.empty()) {
        slot = static_cast<std::uint32_t>(table.slots.size());
        table.slots.push_back({});
        slots = table.slots.data();
        slotCount = static_cast<std::uint32_t>(table.slots.size());
    } else {
        slot = table.freeSlots.back();
        table.freeSlots.pop_back();
    }
    table.slots[slot].object = object;
    return {slot, table.slots[slot].generation};
}

void Object::Unregister(ObjectId id) {
    Table& table = Ids();
    if (id.slot == 0 || id.slot >= table.slots.size() || table.slots[id.slot].generation != id.generation) return;
    table.slots[id.slot].object = nullptr;
    table.slots[id.slot].generation++;
    table.freeSlots.push_back(id.slot);
}

Object::Object() : id(Register(this)) {}

Object::Object(const Object&) : id(Register(this)) {}

Object::~Object() { Unregister(id); }

void Object::MarkDestroyed() { destroyed = true; }
