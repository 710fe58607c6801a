/*
 * Checks that the static PlayerPrefs calls act on whichever store Use() last selected, by writing
 * through one side and reading through the other. That selection is static state shared between
 * tests, so the fixture resets it after each one.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/prefs/MemoryPreferencesStore.h"
#include "platform/prefs/PlayerPrefs.h"

namespace {
class PlayerPrefsTest : public ::testing::Test {
protected:
    // Runs before the fixture's members are destroyed, so PlayerPrefs is not left pointing at a
    // dead store.
    void TearDown() override { PlayerPrefs::Use(nullptr); }
    MemoryPreferencesStore store;
};

TEST_F(PlayerPrefsTest, WorksBeforeAnyStoreIsChosen) {
    PlayerPrefs::Use(nullptr);
    ASSERT_NE(PlayerPrefs::Current(), nullptr);
    PlayerPrefs::SetInt("early.coins", 4);
    PlayerPrefs::SetString("early.name", "Ann");
    EXPECT_EQ(PlayerPrefs::GetInt("early.coins"), 4);
    EXPECT_EQ(PlayerPrefs::GetString("early.name"), "Ann");
    PlayerPrefs::DeleteKey("early.coins");
    EXPECT_FALSE(PlayerPrefs::HasKey("early.coins"));
}

TEST_F(PlayerPrefsTest, EveryCallGoesToTheChosenStore) {
    PlayerPrefs::Use(&store);
    EXPECT_EQ(PlayerPrefs::Current(), &store);
    PlayerPrefs::SetInt("coins", 7);
    PlayerPrefs::SetString("name", "Bo");
    EXPECT_EQ(store.GetInt("coins"), 7);
    EXPECT_EQ(store.GetString("name"), "Bo");
    store.SetInt("level", 3);
    EXPECT_TRUE(PlayerPrefs::HasKey("level"));
    EXPECT_EQ(PlayerPrefs::GetInt("level"), 3);
    // "level" holds an integer, so the text read gives the caller's default and not "3".
    EXPECT_EQ(PlayerPrefs::GetString("level", "not text"), "not text");
    EXPECT_EQ(PlayerPrefs::GetInt("absent", 11), 11);
    PlayerPrefs::DeleteKey("name");
    EXPECT_FALSE(store.HasKey("name"));
}

TEST_F(PlayerPrefsTest, UseNullReturnsToTheMemoryStore) {
    PlayerPrefs::Use(&store);
    PlayerPrefs::SetInt("chosen.only", 1);
    PlayerPrefs::Use(nullptr);
    EXPECT_NE(PlayerPrefs::Current(), &store);
    // Fails if switching stores carried values across.
    EXPECT_FALSE(PlayerPrefs::HasKey("chosen.only"));
    PlayerPrefs::SetInt("fallback.only", 2);
    EXPECT_FALSE(store.HasKey("fallback.only"));
}
}  // namespace
