#pragma once
// What tells two handlers of an event apart besides their owner: the bytes of the member or
// function pointer they call, so that "the same operation on the same object" compares equal.
#include <array>
#include <cstring>

using HandlerKey = std::array<unsigned char, 16>;

template <class P>
HandlerKey HandlerKeyOf(P pointer) {
    static_assert(sizeof(P) <= sizeof(HandlerKey));
    HandlerKey key{};
    std::memcpy(key.data(), &pointer, sizeof(P));
    return key;
}
