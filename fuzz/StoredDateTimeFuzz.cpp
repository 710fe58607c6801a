// The text a timed gift kept for its last payout, as a save file may hold anything: the first
// four bytes choose a local offset within a day either way, the rest is the text. Whatever is read
// back is a moment the format can store again, and storing it reads back the same moment.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "rewards/StoredDateTime.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::int32_t offsetBits = 0;
    if (size >= sizeof offsetBits) {
        std::memcpy(&offsetBits, data, sizeof offsetBits);
        data += sizeof offsetBits;
        size -= sizeof offsetBits;
    }
    constexpr std::int32_t daySeconds = 24 * 60 * 60;
    const std::chrono::seconds offset(offsetBits % daySeconds);
    const WallClock::OffsetRule rule = [offset](WallClock::Instant) { return offset; };
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    for (const WallClock::OffsetRule& localOffset : {rule, WallClock::OffsetRule(WallClock::LocalOffset)}) {
        const std::optional<WallClock::Instant> read = StoredDateTime::Read(text, localOffset);
        if (!read) continue;
        // Only a decimal number is a stored date.
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (!(text[i] >= '0' && text[i] <= '9') && !(i == 0 && text[i] == '-')) __builtin_trap();
        }
        const std::string stored = StoredDateTime::Write(*read);
        // The written form: a minus sign and 19 digits, whatever the moment.
        if (stored.size() != 20 || stored[0] != '-') __builtin_trap();
        const std::optional<WallClock::Instant> again = StoredDateTime::Read(stored, localOffset);
        if (!again || *again != *read) __builtin_trap();
    }
    return 0;
}
