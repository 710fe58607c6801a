/*
 * Writes each pair into both rows, so Collide answers alike in either order.
 */
#include "platform/physics/LayerCollisions.h"

#include <utility>

bool LayerCollisions::Set(int a, int b, bool collide) {
    if (!Valid(a) || !Valid(b)) return false;
    for (const auto& [row, column] : {std::pair{a, b}, std::pair{b, a}}) {
        std::uint32_t& bits = rows[Index(row)];
        const bool wasFull = bits == ~0u;
        const std::uint32_t bit = 1u << column;
        bits = collide ? bits | bit : bits & ~bit;
        // Adds 1 when a full row loses a bit, takes 1 when it refills.
        ignored += static_cast<int>(wasFull) - static_cast<int>(bits == ~0u);
    }
    return true;
}
