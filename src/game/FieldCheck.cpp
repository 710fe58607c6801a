#include "game/FieldCheck.h"

#include <fmt/format.h>

#include "platform/Debug.h"

void FieldCheck::Error(const std::string& text) {
    if (onceOnly && !written.insert(text).second) return;
    Debug::LogError(text);
}

std::string FieldCheck::MissingText(std::string_view where, std::string_view field) {
    return fmt::format("{}: {} is not set or was destroyed", where, field);
}

std::string FieldCheck::MissingEntryText(std::string_view where, std::string_view listName, long long index) {
    return fmt::format("{}: {}[{}] is not set or was destroyed", where, listName, index);
}

std::string FieldCheck::OutsideText(std::string_view where, std::string_view what, long long index,
                                    std::string_view listName, std::size_t count) {
    return fmt::format("{}: {} {} is outside {} ({} {})", where, what, index, listName, count,
                       count == 1 ? "entry" : "entries");
}
