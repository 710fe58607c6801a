#pragma once
// Which pairs of the 32 object layers collide with one another: all of them until told otherwise.
// Symmetric; out-of-range layers collide with everything.
#include <array>
#include <cstddef>
#include <cstdint>

class LayerCollisions {
public:
    static constexpr int kLayers = 32;

    LayerCollisions() { rows.fill(~0u); }

    static bool Valid(int layer) { return layer >= 0 && layer < kLayers; }
    bool Collide(int a, int b) const { return !Valid(a) || !Valid(b) || (rows[Index(a)] >> b & 1u) != 0; }
    // False when the layers are out of range (nothing changes then).
    bool Set(int a, int b, bool collide);
    // Whether any pair is kept apart.
    bool AnyIgnored() const { return ignored > 0; }

private:
    static std::size_t Index(int layer) { return static_cast<std::size_t>(layer); }

    std::array<std::uint32_t, kLayers> rows{};
    int ignored = 0;  // rows with a cleared bit
};
