#pragma once
// The objects of a world in creation order, as World::Objects() hands them out: a view that skips
// the places of objects destroyed since the world last squeezed its list.
#include <cstddef>
#include <iterator>
#include <memory>
#include <vector>

class GameObject;

class ObjectList {
public:
    using Owner = std::unique_ptr<GameObject>;
    class Iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = Owner;
        using difference_type = std::ptrdiff_t;
        using pointer = const Owner*;
        using reference = const Owner&;

        Iterator() = default;
        Iterator(const Owner* at, const Owner* end) : at(at), end(end) { SkipHoles(); }
        reference operator*() const { return *at; }
        pointer operator->() const { return at; }
        Iterator& operator++() {
            ++at;
            SkipHoles();
            return *this;
        }
        Iterator operator++(int) {
            Iterator before = *this;
            ++*this;
            return before;
        }
        bool operator==(const Iterator& other) const { return at == other.at; }

    private:
        void SkipHoles() {
            while (at != end && !*at) ++at;
        }
        const Owner* at = nullptr;
        const Owner* end = nullptr;
    };

    ObjectList(const std::vector<Owner>& items, std::size_t live) : items(&items), live(live) {}

    Iterator begin() const { return {items->data(), items->data() + items->size()}; }
    Iterator end() const { return {items->data() + items->size(), items->data() + items->size()}; }
    std::size_t size() const { return live; }
    bool empty() const { return live == 0; }
    const Owner& front() const { return *begin(); }
    // The index-th live object; walks the list when it has holes.
    const Owner& operator[](std::size_t index) const {
        if (live == items->size()) return (*items)[index];
        return *std::next(begin(), static_cast<std::ptrdiff_t>(index));
    }

private:
    const std::vector<Owner>* items;
    std::size_t live;
};
