#pragma once
// Who and where: the duellists and locations the arm-wrestling scene offers, in the order of
// their pictures (portrait_i, head_fp_i, ..., location_i).
#include <array>

namespace arm_wrestling_cast {

inline constexpr std::array<const char*, 12> fighters{"Tom",  "Rosa", "Big Moe", "Spike", "Lena",  "Kenji",
                                                      "Duke", "Walt", "Zara",    "Bjorn", "Viper", "Rex"};
inline constexpr std::array<const char*, 3> locations{"Gym", "Beach", "Night Street"};

// From this index on a fighter turns the arms further and the bot pushes faster (index / 10).
inline constexpr int firstHardFighter = 10;
inline constexpr bool IsHard(int index) {
    return index >= firstHardFighter;
}

}  // namespace arm_wrestling_cast
