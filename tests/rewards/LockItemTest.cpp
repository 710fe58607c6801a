/*
 * Checks how a LockItem settles its locked state when the scene wakes, and which store key and
 * overlay that state reaches. The tests build a controller and items, seed the store where needed,
 * wake the scene, then compare the item's flag, the stored number and the overlay. Keys depend on
 * the item's number, which the controller assigns from 2 upwards to the items in its list, so
 * seeding has to use that number and come before waking.
 */
#include <string>
#include <vector>

#include "rewards/RewardsStage.h"

namespace rewards_test {
namespace {

using LockItems = RewardsStage;

TEST_F(LockItems, OnlyAStoredOneIsUnlockedAndOnlyZeroOrOneIsWritten) {
    struct Case {
        int stored;  // -1: nothing stored
        bool available;
        int storedAfter;
    };
    const Case cases[] = {{-1, false, 0}, {0, false, 0}, {1, true, 1}, {2, false, 0}};
    BuildController();
    std::vector<LockItem*> items;
    std::vector<GameObject*> overlays;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        overlays.push_back(&Object("Overlay" + std::to_string(i)));  // shown by the scene
        // The overlay is pushed before this call because the lambda takes overlays.back().
        items.push_back(&AddLockItem("Item" + std::to_string(i), TypeOfLock::Shop, [&](LockItem& item) {
            item.useGlobalLock = false;
            item.localLockUI = overlays.back();
        }));
        rvc->lockItems.push_back(items.back());
        // The list numbers its items from 2, so case i is seeded under i + 2: the stored 2 of the
        // last case sits under lockitem_5. A case of -1 leaves the key absent.
        if (cases[i].stored >= 0) prefs.SetInt("lockitem_" + std::to_string(i + 2), cases[i].stored);
    }
    Wake();
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].stored);
        EXPECT_EQ(items[i]->available, cases[i].available);
        EXPECT_EQ(prefs.GetInt(items[i]->Key(), -1), cases[i].storedAfter);
        EXPECT_TRUE(overlays[i]->activeSelf());  // locked: shown; unlocked with lockOnStart: left as it was
    }
    EXPECT_FALSE(rvc->currentLockItem);  // local-lock items register only for their dialog
}

TEST_F(LockItems, WithoutLockOnStartTheSecondInitialisationUnlocksForGood) {
    // With noLockItems the item stays out of the list, so it keeps its own number 5.
    BuildController([](RewardedVideoController& c) { c.noLockItems = true; });
    GameObject& overlay = Object("Overlay");
    LockItem& item = AddLockItem("Free", TypeOfLock::Shop, [&](LockItem& i) {
        i.lockOnStart = false;
        i.useGlobalLock = false;
        i.localLockUI = &overlay;
        i.itemIndex = 5;
    });
    Wake();
    EXPECT_TRUE(item.isInitialized);
    EXPECT_FALSE(prefs.HasKey("lockitem_5"));  // the first initialisation only reads
    // Switching the object off and on runs the second initialisation, the one that unlocks.
    item.gameObject().SetActive(false);
    item.gameObject().SetActive(true);
    EXPECT_TRUE(item.available);
    EXPECT_EQ(prefs.GetInt("lockitem_5"), 1);
    EXPECT_FALSE(overlay.activeSelf());
}

TEST_F(LockItems, ALocalItemWithoutItsOverlayWarnsAndStillStoresItsState) {
    BuildController();
    LockItem& item = AddLockItem("Bare", TypeOfLock::Simple, [](LockItem& i) { i.useGlobalLock = false; });
    rvc->lockItems = {&item};
    Wake();
    EXPECT_EQ(Warnings(), std::vector<std::string>{"Item's local LockUI not found!"});
    // The -1 fallback tells a written 0 from a missing key.
    EXPECT_EQ(prefs.GetInt("lockitem_2", -1), 0);
}

TEST_F(LockItems, TheStateIsAppliedUnderTheControllersNumberInEitherCreationOrder) {
    for (const bool itemsFirst : {false, true}) {
        SCOPED_TRACE(itemsFirst ? "items created first" : "controller created first");
        // Declared before the scene so that it outlives the scene's objects; each pass starts with
        // only lockitem_3 stored.
        MemoryPreferencesStore store;
        PlayerPrefs::Use(&store);
        store.SetInt("lockitem_3", 1);
        World scene;
        GameObject& stage = scene.CreateGameObject("Stage");
        // While the stage is off no component wakes, so both orders reach the wake at
        // SetActive(true) with their numbers and the list in place.
        stage.SetActive(false);
        std::vector<LockItem*> items;
        const auto addItems = [&] {
            for (int i = 0; i < 2; ++i) {
                auto& item = scene.CreateGameObject("Item", &stage).AddComponent<LockItem>();
                item.typeLock = TypeOfLock::Shop;
                item.lockOnStart = true;
                item.useGlobalLock = false;
                item.localLockUI = &scene.CreateGameObject("Overlay", &stage);
                item.itemIndex = 40 + i;  // the scene's numbers, replaced by the controller's
                items.push_back(&item);
            }
        };
        if (itemsFirst) addItems();
        auto& controller = scene.CreateGameObject("Rewards", &stage).AddComponent<RewardedVideoController>();
        if (!itemsFirst) addItems();
        controller.lockItems = {items[0], items[1]};
        stage.SetActive(true);
        EXPECT_EQ(items[0]->itemIndex, 2);
        EXPECT_EQ(items[1]->itemIndex, 3);
        EXPECT_EQ(store.GetInt("lockitem_2", -1), 0);
        EXPECT_TRUE(items[1]->available);
        EXPECT_FALSE(store.HasKey("lockitem_40"));
        EXPECT_FALSE(store.HasKey("lockitem_41"));
    }
    // The last local store is gone here, so the fixture's own one has to be put back.
    PlayerPrefs::Use(&prefs);
}

TEST_F(LockItems, AGlobalItemFollowsTheSharedOverlayOfItsType) {
    BuildController();
    LockItem& item = AddLockItem("Fighter", TypeOfLock::Shop);
    rvc->lockItems = {&item};
    Wake();
    EXPECT_TRUE(Shown(rvc->shopLockUI));
    EXPECT_FALSE(Shown(rvc->simpleLockUI));
    item.Unlock();
    EXPECT_FALSE(Shown(rvc->shopLockUI));
    item.Lock();
    EXPECT_TRUE(Shown(rvc->shopLockUI));
    EXPECT_EQ(prefs.GetInt("lockitem_2", -1), 0);
}

}  // namespace
}  // namespace rewards_test
