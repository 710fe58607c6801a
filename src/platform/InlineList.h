#pragma once
// A list that keeps its first N entries inside its owner and moves to the heap only beyond them.
// A scene object's components and children live in one: most objects hold a few of each, so a
// destroy of a random object finds them in the object's own cache lines instead of in two more
// heap blocks, and making and destroying one calls no allocator. Entries go on being contiguous
// (indexes, iterators that are pointers); they are destroyed first to last, as a vector's are.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>

template <class T, std::size_t N>
class InlineList {
public:
    InlineList() = default;
    InlineList(const InlineList&) = delete;
    InlineList& operator=(const InlineList&) = delete;
    ~InlineList() {
        clear();
        if (items != local) delete[] items;
    }

    T* begin() { return items; }
    T* end() { return items + count; }
    const T* begin() const { return items; }
    const T* end() const { return items + count; }
    std::size_t size() const { return count; }
    bool empty() const { return count == 0; }
    T& operator[](std::size_t index) { return items[index]; }
    const T& operator[](std::size_t index) const { return items[index]; }
    T& back() { return items[count - 1]; }

    void push_back(T value) {
        if (count == capacity) Grow();
        items[count++] = std::move(value);
    }
    // Closes the gap; returns where the next entry now is.
    T* erase(T* at) {
        std::move(at + 1, end(), at);
        items[--count] = T{};
        return at;
    }
    // Every entry equal to `value`, as std::erase does for a vector.
    void Remove(const T& value) {
        T* kept = std::remove(begin(), end(), value);
        while (end() != kept) items[--count] = T{};
    }
    void clear() {
        for (std::size_t i = 0; i < count; ++i) items[i] = T{};
        count = 0;
    }

private:
    void Grow() {
        const std::size_t larger = capacity * 2;
        T* moved = new T[larger]();
        std::move(begin(), end(), moved);
        if (items != local) delete[] items;
        items = moved;
        capacity = static_cast<std::uint32_t>(larger);
    }

    T* items = local;  // `local`, or an array of `capacity` on the heap
    std::uint32_t count = 0;
    std::uint32_t capacity = N;
    T local[N] = {};
};
