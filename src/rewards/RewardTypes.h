#pragma once
#include <cstdint>

// How a lock item is unlocked.
enum class TypeOfLock : std::int32_t { Simple = 0, Shop = 1 };
// How a timed gift pays: at once, or when a rewarded video grants its reward.
enum class TypeOfReward : std::int32_t { Free = 0, Video = 1 };
