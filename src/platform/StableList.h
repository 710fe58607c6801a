#pragma once
// A list in insertion order from which an entry is removed in constant time: each element keeps
// its own position (the member `Index`), a removed entry leaves a null behind, and the nulls are
// squeezed out only once they are as many as the live entries, so squeezing (which touches every
// live element, mostly a cache miss each in a big world) costs one element per removal. Readers
// skip nulls. Squeeze only where nobody walks the list by position.
#include <cstdint>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

inline constexpr std::uint32_t kNotListed = std::numeric_limits<std::uint32_t>::max();

// P is a plain or owning pointer to an element type with a std::uint32_t member `Index`.
template <class P, auto Index>
class StableList {
public:
    const std::vector<P>& Items() const { return items; }
    std::size_t LiveCount() const { return items.size() - holes; }

    void Add(P item) {
        (*item).*Index = static_cast<std::uint32_t>(items.size());
        items.push_back(std::move(item));
    }
    // Whether `element` is the one listed at its position.
    template <class T>
    bool Holds(const T& element) const {
        const std::uint32_t at = element.*Index;
        return at < items.size() && std::to_address(items[at]) == &element;
    }
    // Asks the cache for the element's entry, which a Remove soon will write.
    template <class T>
    void Prefetch(const T& element) const {
        const std::uint32_t at = element.*Index;
        if (at < items.size()) __builtin_prefetch(&items[at], 1);
    }
    // Takes the element out, leaving a null; an owning list frees it.
    template <class T>
    void Remove(T& element) {
        if (!Holds(element)) return;
        const std::uint32_t at = element.*Index;
        element.*Index = kNotListed;
        items[at] = nullptr;  // last: it may free the element
        ++holes;
    }
    void SqueezeIfWorthIt() {
        if (holes < kFewestHoles || holes < items.size() - holes) return;
        std::size_t kept = 0;
        const std::size_t count = items.size();
        for (std::size_t i = 0; i < count; ++i) {
            // The elements are scattered over memory: each one's line is asked for well before it
            // is written, so that the misses overlap rather than come one after another.
            if (i + kPrefetchAhead < count && items[i + kPrefetchAhead]) {
                __builtin_prefetch(&((*items[i + kPrefetchAhead]).*Index), 1);
            }
            P& item = items[i];
            if (!item) continue;
            (*item).*Index = static_cast<std::uint32_t>(kept);
            if (&items[kept] != &item) items[kept] = std::move(item);
            ++kept;
        }
        items.resize(kept);
        holes = 0;
    }

private:
    static constexpr std::size_t kFewestHoles = 16;
    static constexpr std::size_t kPrefetchAhead = 16;
    std::vector<P> items;
    std::size_t holes = 0;
};
