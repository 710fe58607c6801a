#include "platform/Object.h"

#include <new>
#include <vector>

namespace {
// Blocks by size class (16-byte steps) that are never handed back: the game's objects reach a
// steady number. A class without a free block takes the next bytes of one chunk shared by all
// classes, so that an object and the components and children made right after it sit side by side,
// and a destroy, which touches the whole tree of a random object, finds it in a few neighbouring
// cache lines rather than in one chunk per size. A freed block goes to the front of its class, so
// that the next object of that size takes it while it is still in the cache; a tree destroyed and
// one of the same shape made are laid out alike. Under AddressSanitizer every block is its own
// allocation, so that a use after destruction is still caught.
class BlockPool {
public:
    void* Take(std::size_t size) {
        const std::size_t sizeClass = ClassOf(size);
        if (sizeClass >= kClasses) return ::operator new(size);
        FreeBlock*& head = freeBlocks[sizeClass];
        if (!head) return Carve(sizeClass * kStep);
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

    void* Carve(std::size_t blockBytes) {
        if (chunkLeft < blockBytes) {
            // The tail of the old chunk goes to the free lists rather than being lost.
            for (std::size_t sizeClass = kClasses - 1; sizeClass > 0; --sizeClass) {
                while (chunkLeft >= sizeClass * kStep) Give(Cut(sizeClass * kStep), sizeClass * kStep);
            }
            chunkAt = static_cast<char*>(::operator new(kChunkBytes));
            chunkLeft = kChunkBytes;
        }
        return Cut(blockBytes);
    }
    void* Cut(std::size_t bytes) {
        void* block = chunkAt;
        chunkAt += bytes;
        chunkLeft -= bytes;
        return block;
    }

    FreeBlock* freeBlocks[kClasses] = {};
    char* chunkAt = nullptr;
    std::size_t chunkLeft = 0;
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
