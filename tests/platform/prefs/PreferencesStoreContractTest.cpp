// Both backends must answer identically: the game is tested against the memory store
// and ships with the SQLite one.
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "PrefsTestSupport.h"
#include "platform/prefs/MemoryPreferencesStore.h"
#include "platform/prefs/SqlitePreferencesStore.h"

namespace {
struct MemoryBackend {
    // The folder goes unused; the parameter only gives both backends the same signature, so the
    // fixture can call either.
    static std::unique_ptr<IPreferencesStore> Make(const TempFolder&) {
        return std::make_unique<MemoryPreferencesStore>();
    }
};

struct SqliteBackend {
    static std::unique_ptr<IPreferencesStore> Make(const TempFolder& folder) {
        auto store = SqlitePreferencesStore::Open(folder / "prefs.db");
        // Open can fall back to a memory store. Without this check the suite could then test the
        // memory backend twice and still pass.
        EXPECT_NE(dynamic_cast<SqlitePreferencesStore*>(store.get()), nullptr);
        return store;
    }
};

template <typename Backend>
class PreferencesStoreContract : public ::testing::Test {
protected:
    // Declared before the store, so it exists when Make needs it and is removed only after the
    // store has been destroyed.
    TempFolder folder;
    std::unique_ptr<IPreferencesStore> store = Backend::Make(folder);
};

using Backends = ::testing::Types<MemoryBackend, SqliteBackend>;
TYPED_TEST_SUITE(PreferencesStoreContract, Backends);

TYPED_TEST(PreferencesStoreContract, AbsentKeyGivesDefaults) {
    // The fixture's base depends on the type parameter, so its members are found only through
    // this->.
    auto& store = *this->store;
    EXPECT_FALSE(store.HasKey("missing"));
    EXPECT_EQ(store.GetInt("missing"), 0);
    EXPECT_EQ(store.GetInt("missing", -7), -7);
    EXPECT_EQ(store.GetString("missing"), "");
    EXPECT_EQ(store.GetString("missing", "fallback"), "fallback");
}

TYPED_TEST(PreferencesStoreContract, IntegersRoundTripAndAreNotText) {
    auto& store = *this->store;
    for (int value : {0, 1, -1, 42, INT_MAX, INT_MIN}) {
        SCOPED_TRACE(value);
        store.SetInt("score", value);
        EXPECT_TRUE(store.HasKey("score"));
        // 99 is not among the tested values, so a default returned by mistake cannot pass for the
        // stored one.
        EXPECT_EQ(store.GetInt("score", 99), value);
        EXPECT_EQ(store.GetString("score", "not text"), "not text");
    }
}

TYPED_TEST(PreferencesStoreContract, TextsRoundTripAndAreNotIntegers) {
    auto& store = *this->store;
    // The length 10 keeps the embedded zero (3 + 1 + 6 characters); without it the string would
    // end at "nul". The split literal stops the escape \xBC from swallowing the "e" that follows.
    const std::vector<std::string> texts = {
        "",
        "Ann",
        "42",
        "-3",
        " 7 ",
        "1e3",
        "d\xC3\xBC"
        "ell \xE2\x9C\x93",
        std::string("nul\0inside", 10),
        std::string(100000, 'x'),
    };
    for (const auto& text : texts) {
        // Cut to 20 characters so that a failure on the 100000-character text stays readable.
        SCOPED_TRACE(text.substr(0, 20));
        store.SetString("name", text);
        EXPECT_TRUE(store.HasKey("name"));
        EXPECT_EQ(store.GetString("name", "default"), text);
        // Holds for "42" and "-3" too: the setter used decides the kind, not what the text looks
        // like.
        EXPECT_EQ(store.GetInt("name", -5), -5);
    }
}

TYPED_TEST(PreferencesStoreContract, OverwriteChangesKind) {
    auto& store = *this->store;
    store.SetInt("slot", 3);
    store.SetString("slot", "three");
    // The new kind replaces the old one under the same key; the earlier 3 must not show through.
    EXPECT_EQ(store.GetInt("slot", -1), -1);
    EXPECT_EQ(store.GetString("slot"), "three");
    store.SetInt("slot", 4);
    EXPECT_EQ(store.GetInt("slot"), 4);
    EXPECT_EQ(store.GetString("slot", "gone"), "gone");
}

TYPED_TEST(PreferencesStoreContract, DeleteRemovesOnlyThatKey) {
    auto& store = *this->store;
    store.SetInt("keep", 1);
    store.SetString("drop", "x");
    store.DeleteKey("drop");
    // Deleting a key that was never set must leave the others alone.
    store.DeleteKey("never-set");
    EXPECT_FALSE(store.HasKey("drop"));
    EXPECT_EQ(store.GetString("drop", "default"), "default");
    EXPECT_EQ(store.GetInt("keep"), 1);
    store.SetString("drop", "back");
    EXPECT_EQ(store.GetString("drop"), "back");
}

// Keys that differ only in case, spacing, quoting or pattern characters are distinct.
TYPED_TEST(PreferencesStoreContract, KeysMatchExactly) {
    auto& store = *this->store;
    // The last two keys differ only after a zero byte, so a comparison that stops there would take
    // both for "k".
    const std::vector<std::string> keys = {
        "volume",
        "Volume",
        "volume ",
        "",
        "it's",
        "x'); DROP TABLE prefs; --",
        "%",
        "_",
        "vol%",
        "a.b",
        std::string("k\0a", 3),
        std::string("k\0b", 3),
    };
    // All keys are written before the first is read, so a mix-up shows as a wrong number: if
    // "Volume" matched "volume", index 0 would read 101 and not 100.
    for (size_t i = 0; i < keys.size(); ++i) store.SetInt(keys[i], static_cast<int>(i) + 100);
    for (size_t i = 0; i < keys.size(); ++i) {
        SCOPED_TRACE(keys[i]);
        EXPECT_EQ(store.GetInt(keys[i]), static_cast<int>(i) + 100);
    }
    // Taken as an SQL pattern, "%" would match every key and "vol%" would vanish with it.
    store.DeleteKey("%");
    EXPECT_FALSE(store.HasKey("%"));
    EXPECT_TRUE(store.HasKey("vol%"));
}
}  // namespace
