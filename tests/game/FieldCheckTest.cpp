// The place an error line names is taken from the compiler's name of the calling function.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/FieldCheck.h"

namespace outer::inner {
namespace {

// Checks that an error line's place is cut down to "Class.Method", or to the bare name for a free
// function. Probe, Box and FreeFunction call Place from different kinds of function, so that the
// running compiler supplies the spelling, while the last test feeds PlaceName fixed strings and so
// covers spellings this compiler may not produce.
struct Probe {
    std::string Member(const std::vector<int>& /*list*/) const { return Place(); }
    std::string LambdaInside() {
        return [] { return Place(); }();
    }
    std::string operator()(int /*value*/) const { return Place(); }
    std::string operator<<(int /*value*/) const { return Place(); }
    static std::vector<std::string> Static() { return {Place()}; }
    // A helper that reports on behalf of its caller names the caller.
    std::string Public() { return Helper(); }
    // The default argument is evaluated where Helper is called, so `where` describes Public. It
    // must be passed on, as a bare Place() here would name Helper.
    std::string Helper(FieldCheck::Where where = FieldCheck::Where::current()) { return Place(where); }
};

template <class T>
struct Box {
    template <class U>
    const T* Put(U /*value*/, std::string& place) {
        // The place leaves through a reference because the return type is part of the test: a
        // pointer to a template type puts spaces, commas and nested brackets before the name.
        place = Place();
        return nullptr;
    }
};

}  // namespace
}  // namespace outer::inner

namespace {
using outer::inner::Probe;

std::string FreeFunction() {
    return Place();
}

TEST(PlaceNameTest, NamesClassAndMethodWhateverSurroundsThem) {
    Probe probe;
    std::string templated;
    outer::inner::Box<std::vector<std::pair<int, int>>>().Put(3, templated);
    const struct {
        const char* kind;
        std::string place;
        const char* expected;
    } cases[] = {
        {"member with namespaces and parameters", probe.Member({}), "Probe.Member"},
        {"lambda inside a member", probe.LambdaInside(), "Probe.LambdaInside"},
        {"call operator", probe(1), "Probe.operator()"},
        {"operator with brackets", probe << 1, "Probe.operator<<"},
        {"static member returning a template", Probe::Static().front(), "Probe.Static"},
        {"member template of a class template", templated, "Box.Put"},
        {"free function of one file", FreeFunction(), "FreeFunction"},
        {"helper on behalf of its caller", probe.Public(), "Probe.Public"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.place, c.expected) << c.kind;
}

TEST(PlaceNameTest, ReadsTheCompilersSpellingsOfReturnTypesAndTemplates) {
    // The spellings hold traps for simple splitting: a space inside "operator bool", a lone "<" in
    // "operator<", braces in the anonymous namespace, and a "[with ...]" tail after the
    // parameters.
    const struct {
        const char* functionName;
        const char* expected;
    } cases[] = {
        {"void EpicGame::OpenTwoPlayers(const std::vector<int>&)", "EpicGame.OpenTwoPlayers"},
        {"static std::vector<std::__cxx11::basic_string<char> > ns::{anonymous}::A::g()", "A.g"},
        {"const T* ns::B<T>::put(U) [with U = int; T = float]", "B.put"},
        {"ns::B<float>::put<int>(int)::<lambda()>", "B.put"},
        {"ns::{anonymous}::A::operator bool() const", "A.operator bool"},
        {"bool A::operator<(const A&) const", "A.operator<"},
        {"ns::A::~A()", "A.~A"},
    };
    for (const auto& c : cases) EXPECT_EQ(PlaceName(c.functionName), c.expected) << c.functionName;
}

}  // namespace
