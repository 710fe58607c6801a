#pragma once
// Scene data is supplied by scene builders and is trusted by the game rules, yet an index or a
// reference that is off must never become undefined behaviour. These checks turn such a slip into
// one error line that names the component, the operation and the field, and let the caller skip
// the step. A reporter made with onceOnly writes each distinct line only once, so that a check in
// a per-frame step does not flood the log.
//
// The place in a line ("EpicGame.OpenTwoPlayers") is taken from the caller's source location, so
// it follows the code when an operation is renamed or a step moves into a helper. A helper that
// reports on behalf of its caller takes a `std::source_location where = current()` parameter of
// its own and hands it on, so that the line names the operation the caller ran.
#include <source_location>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

#include "platform/Ref.h"

// "Class.Method" of a function as the compiler names it: return type, namespaces, template
// arguments, parameters and an enclosing lambda are dropped ("void ns::Box<T>::Put(U) [with ...]"
// gives "Box.Put"); a free function in an unnamed namespace gives its bare name.
std::string PlaceName(std::string_view functionName);

// The place of the caller, or of `where`: Place() inside EpicSelect::Awake gives "EpicSelect.Awake".
inline std::string Place(const std::source_location& where = std::source_location::current()) {
    return PlaceName(where.function_name());
}

class FieldCheck {
public:
    using Where = std::source_location;

    explicit FieldCheck(bool onceOnly = false) : onceOnly(onceOnly) {}

    void Error(const std::string& text);

    // Null (and an error line) when the reference is unset or its object was destroyed.
    template <class T>
    T* Need(const Ref<T>& ref, std::string_view field, Where where = Where::current()) {
        T* object = ref.Get();
        if (!object) Error(MissingText(Place(where), field));
        return object;
    }

    // Null (and an error line) when the index lies outside the list; `what` names the index.
    template <class T>
    const T* At(const std::vector<T>& list, long long index, std::string_view listName,
                std::string_view what = "index", Where where = Where::current()) {
        if (Inside(list, index)) return &list[static_cast<std::size_t>(index)];
        Error(OutsideText(Place(where), what, index, listName, list.size()));
        return nullptr;
    }
    template <class T>
    T* At(std::vector<T>& list, long long index, std::string_view listName, std::string_view what = "index",
          Where where = Where::current()) {
        return const_cast<T*>(At(std::as_const(list), index, listName, what, where));
    }

    // The object behind entry `index` of a list of references, or null with an error line.
    template <class T>
    T* NeedAt(const std::vector<Ref<T>>& list, long long index, std::string_view listName,
              std::string_view what = "index", Where where = Where::current()) {
        const Ref<T>* entry = At(list, index, listName, what, where);
        if (!entry) return nullptr;
        T* object = entry->Get();
        if (!object) Error(MissingEntryText(Place(where), listName, index));
        return object;
    }

    // The same checks with the place given as text, for components not yet moved to the forms above.
    template <class T>
    T* Need(const Ref<T>& ref, std::string_view where, std::string_view field) {
        T* object = ref.Get();
        if (!object) Error(MissingText(where, field));
        return object;
    }
    template <class T>
    const T* Entry(const std::vector<T>& list, long long index, std::string_view where,
                   std::string_view listName, std::string_view what = "index") {
        if (Inside(list, index)) return &list[static_cast<std::size_t>(index)];
        Error(OutsideText(where, what, index, listName, list.size()));
        return nullptr;
    }
    template <class T>
    T* Entry(std::vector<T>& list, long long index, std::string_view where, std::string_view listName,
             std::string_view what = "index") {
        return const_cast<T*>(Entry(std::as_const(list), index, where, listName, what));
    }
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
    template <class T>
    static bool Inside(const std::vector<T>& list, long long index) {
        return index >= 0 && index < static_cast<long long>(list.size());
    }

    bool onceOnly;
    std::unordered_set<std::string> written;
};
