#pragma once
// Scene data is supplied by scene builders and is trusted by the game rules, yet an index or a
// reference that is off must never become undefined behaviour. These checks turn such a slip into
// one error line that names the component, the operation and the field, and let the caller skip
// the step. A reporter made with onceOnly writes each distinct line only once, so that a check in
// a per-frame step does not flood the log.
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

#include "platform/Ref.h"

class FieldCheck {
public:
    explicit FieldCheck(bool onceOnly = false) : onceOnly(onceOnly) {}

    void Error(const std::string& text);

    // Null (and an error line) when the reference is unset or its object was destroyed.
    template <class T>
    T* Need(const Ref<T>& ref, std::string_view where, std::string_view field) {
        T* object = ref.Get();
        if (!object) Error(MissingText(where, field));
        return object;
    }

    // Null (and an error line) when the index lies outside the list.
    template <class T>
    const T* Entry(const std::vector<T>& list, long long index, std::string_view where,
                   std::string_view listName, std::string_view what = "index") {
        if (index >= 0 && index < static_cast<long long>(list.size()))
            return &list[static_cast<std::size_t>(index)];
        Error(OutsideText(where, what, index, listName, list.size()));
        return nullptr;
    }

    template <class T>
    T* Entry(std::vector<T>& list, long long index, std::string_view where, std::string_view listName,
             std::string_view what = "index") {
        return const_cast<T*>(Entry(std::as_const(list), index, where, listName, what));
    }

    // The object behind entry `index` of a list of references, or null with an error line.
    template <class T>
    T* NeedEntry(const std::vector<Ref<T>>& list, long long index, std::string_view where,
                 std::string_view listName, std::string_view what = "index") {
        const Ref<T>* entry = Entry(list, index, where, listName, what);
        if (!entry) return nullptr;
        T* object = entry->Get();
        if (!object) Error(MissingEntryText(where, listName, index));
        return object;
    }

    static std::string MissingText(std::string_view where, std::string_view field);
    static std::string MissingEntryText(std::string_view where, std::string_view listName, long long index);
    static std::string OutsideText(std::string_view where, std::string_view what, long long index,
                                   std::string_view listName, std::size_t count);

private:
    bool onceOnly;
    std::unordered_set<std::string> written;
};
