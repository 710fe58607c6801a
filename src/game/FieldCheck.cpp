/*
 * Turns a function's signature into the short "Class.Method" place of an error line, and words and
 * logs those lines. PlaceName cuts the text down in steps: the parameter list goes first, then
 * whatever precedes the qualified name, and the rest is split at "::" so that the last two scopes
 * can be joined with a dot. Each step singles out an operator's name, since its symbols and spaces
 * would otherwise read as brackets or separators.
 */
#include "game/FieldCheck.h"

#include <fmt/format.h>

#include "platform/Debug.h"

namespace {

bool IsWordCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// Where the keyword "operator" of an operator's name starts, or npos.
std::size_t OperatorKeyword(std::string_view name, std::size_t from) {
    for (std::size_t at = name.find("operator", from); at != std::string_view::npos;
         at = name.find("operator", at + 1)) {
        // Both neighbours are tested so that longer identifiers such as "my_operator" or
        // "operators" do not count as the keyword.
        const bool starts = at == 0 || !IsWordCharacter(name[at - 1]);
        const std::size_t end = at + 8;
        const bool ends = end >= name.size() || !IsWordCharacter(name[end]);
        if (starts && ends) return at;
    }
    return std::string_view::npos;
}

// One past the operator's own name: "operator()" keeps its "()", "operator bool" its type.
std::size_t OperatorEnd(std::string_view name, std::size_t keyword) {
    std::size_t at = keyword + 8;
    if (name.substr(at, 2) == "()") return at + 2;
    while (at < name.size() && name[at] != '(') ++at;
    return at;
}

// The part before the parameter list ("void ns::Box<T>::Put"), with nested brackets skipped.
std::string_view BeforeParameters(std::string_view name) {
    int depth = 0;
    for (std::size_t at = 0; at < name.size(); ++at) {
        const char c = name[at];
        // Jumping past the operator's name keeps the '<' of "operator<" out of depth and the first
        // "()" of "operator()" from ending the scan; the -1 offsets the loop's ++at.
        if (c == 'o' && OperatorKeyword(name, at) == at) {
            at = OperatorEnd(name, at) - 1;
        } else if (c == '<' || c == '{') {
            ++depth;
        } else if ((c == '>' || c == '}') && depth > 0) {
            --depth;
        } else if (c == '(' && depth == 0) {
            // The first '(' outside brackets ends the name, so "void
            // EpicGame::Start()::<lambda()>" gives "void EpicGame::Start".
            return name.substr(0, at);
        }
    }
    return name;
}

// "ns::Box<T>::Put" from "const T* ns::Box<T>::Put": the last word outside brackets, with the
// operator's own spaces ("operator bool") kept.
std::string_view QualifiedName(std::string_view head) {
    const std::size_t keyword = OperatorKeyword(head, 0);
    const std::size_t searchEnd = keyword == std::string_view::npos ? head.size() : keyword;
    int depth = 0;
    std::size_t start = 0;
    for (std::size_t at = 0; at < searchEnd; ++at) {
        const char c = head[at];
        if (c == '<' || c == '{') ++depth;
        if ((c == '>' || c == '}') && depth > 0) --depth;
        if (c == ' ' && depth == 0) start = at + 1;
    }
    return head.substr(start);
}

// The scopes of a qualified name without template arguments: {"ns", "Box", "Put"}.
std::vector<std::string_view> Scopes(std::string_view qualified) {
    std::vector<std::string_view> scopes;
    int depth = 0;
    std::size_t start = 0;
    std::size_t end = std::string_view::npos;  // where the template arguments of this scope begin
    const std::size_t keyword = OperatorKeyword(qualified, 0);
    // Runs one step past the text, where c reads as ':', so that the last scope is closed like the
    // ones before it.
    for (std::size_t at = 0; at <= qualified.size(); ++at) {
        if (at == keyword) break;
        const char c = at < qualified.size() ? qualified[at] : ':';
        if (c == '<' && depth++ == 0) end = at;
        if (c == '>' && depth > 0) --depth;
        if (depth == 0 && c == ':' && (at == qualified.size() || qualified.substr(at, 2) == "::")) {
            // In "ns::Box<T>::Put" end is 7, at the '<', so the second scope is substr(4, 3),
            // "Box"; without template arguments end is npos and at decides.
            const std::string_view scope = qualified.substr(start, std::min(at, end) - start);
            if (scope != "{anonymous}") scopes.push_back(scope);  // a helper of one file names itself
            start = at + 2;
            end = std::string_view::npos;
            ++at;
        }
    }
    if (keyword != std::string_view::npos) scopes.push_back(qualified.substr(keyword));
    return scopes;
}

}  // namespace

std::string PlaceName(std::string_view functionName) {
    const std::string_view head = BeforeParameters(functionName);
    const std::vector<std::string_view> scopes = Scopes(QualifiedName(head));
    // No scope is left when the name was only "{anonymous}"; the full text then stands in.
    if (scopes.empty()) return std::string(functionName);
    if (scopes.size() == 1) return std::string(scopes.back());
    return fmt::format("{}.{}", scopes[scopes.size() - 2], scopes.back());
}

void FieldCheck::Error(const std::string& text) {
    // The short circuit leaves the set empty for a reporter that may repeat lines; with onceOnly,
    // a line that differs only in its index still counts as new.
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
