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

// The first four fighters are everyone's; the others are bought with coins or unlocked by a
// rewarded video, for good.
enum class Unlock { Open, Coins, Video };
inline constexpr std::array<Unlock, 12> unlocks{Unlock::Open,  Unlock::Open,  Unlock::Open,  Unlock::Open,
                                                Unlock::Coins, Unlock::Coins, Unlock::Video, Unlock::Coins,
                                                Unlock::Coins, Unlock::Video, Unlock::Coins, Unlock::Video};

// Coins earned per coin, by fighter. With a video reward of 2000 (free gift 500) the fighters sold
// for coins are priced trunc(m[i] * a * 1000) + 500 * (a - 1), a = 2, 3, ... in their order:
//   fighter 4: 1.25 * 2 -> 3000, 5: 1.25 * 3 -> 4750, 7: 2.0 * 4 -> 9500, 8: 2.0 * 5 -> 12000,
//   10: 3.0 * 6 -> 20500.
inline constexpr std::array<float, 12> rewardMultipliers{1.0f, 1.0f, 1.0f, 1.0f, 1.25f, 1.25f,
                                                         1.5f, 2.0f, 2.0f, 2.5f, 3.0f,  4.0f};

}  // namespace arm_wrestling_cast
