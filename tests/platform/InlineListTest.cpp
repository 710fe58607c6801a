// The list an object keeps its components and children in: the same entries in the same order
// whether they sit inside the object or have moved to the heap, and owned entries destroyed first
// to last.
#include "platform/InlineList.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

std::vector<int> Values(const InlineList<std::unique_ptr<int>, 2>& list) {
    std::vector<int> values;
    for (const auto& entry : list) values.push_back(*entry);
    return values;
}

TEST(InlineList, KeepsOrderThroughGrowthEraseAndRemove) {
    InlineList<std::unique_ptr<int>, 2> owned;
    for (int i = 1; i <= 5; ++i) owned.push_back(std::make_unique<int>(i));  // past the two inside, twice
    EXPECT_EQ(Values(owned), (std::vector<int>{1, 2, 3, 4, 5}));
    owned.erase(owned.begin() + 1);
    EXPECT_EQ(Values(owned), (std::vector<int>{1, 3, 4, 5}));
    EXPECT_EQ(*owned.back(), 5);

    InlineList<int*, 2> plain;
    int a = 0, b = 0, c = 0;
    for (int* p : {&a, &b, &a, &c}) plain.push_back(p);
    plain.Remove(&a);
    ASSERT_EQ(plain.size(), 2u);
    EXPECT_EQ(plain[0], &b);
    EXPECT_EQ(plain[1], &c);
    plain.Remove(&b);
    plain.Remove(&c);
    EXPECT_TRUE(plain.empty());
}

struct Noted {
    std::vector<std::string>* log;
    std::string name;
    ~Noted() { log->push_back(name); }
};

TEST(InlineList, DestroysOwnedEntriesFirstToLast) {
    for (int count : {2, 3}) {  // inside, and moved to the heap
        std::vector<std::string> log;
        {
            InlineList<std::unique_ptr<Noted>, 2> list;
            for (int i = 0; i < count; ++i) list.push_back(std::make_unique<Noted>(Noted{&log, std::to_string(i)}));
            log.clear();  // the temporaries the entries were made from
        }
        std::vector<std::string> expected;
        for (int i = 0; i < count; ++i) expected.push_back(std::to_string(i));
        EXPECT_EQ(log, expected) << count << " entries";
    }
}

}  // namespace
