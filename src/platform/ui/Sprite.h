#pragma once
// A picture by name; the frontend finds it in the resource folder "Sprites". An empty name is
// "no picture".
#include <string>

struct Sprite {
    std::string name;
    bool operator==(const Sprite&) const = default;
    explicit operator bool() const { return !name.empty(); }
};
