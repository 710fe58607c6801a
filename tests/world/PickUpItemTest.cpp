// Pick-up items and their spawners: counting by game type, the respawn wait and roll, and the
// item's animation while a round runs.
#include <glm/gtx/vector_angle.hpp>

#include "game/GameTestStage.h"
#include "platform/Random.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Collider.h"
#include "world/PickUpItem.h"
#include "world/PickUpItemsSpawn.h"

namespace {
using game_test::StageTest;

// Build lays out the scene without waking it, and WakeAndOpen then wakes it and normally opens a
// round. Tests change fields between the two calls, so that the components already find them when
// they wake. The pointers below own nothing and are null until Build has run.
class PickUpItemTest : public StageTest {
protected:
    // A game controller, the sound player, the player and one spawner with its item. The roll
    // always succeeds unless a test changes it.
    void Build(GameType type) {
        GameObject& sounds = Object("Sound");
        // Kept so that Plays can look at the voices this source holds.
        oneShots = &sounds.AddComponent<AudioSource>();
        AudioPlayer& player = sounds.AddComponent<AudioPlayer>();
        player.oneShotSoundsSource = oneShots;
        game = &Add<EpicGame>("Game");
        game->gameType = type;
        game->placeModels = {&Object("Place", false)};
        game->collectedItemContainer = &Object("Items");
        game->pickUpItemSound = pickUp;
        game->fuelCountUI = {&Add<UISprite>("Can0"), &Add<UISprite>("Can1"), &Add<UISprite>("Can2")};
        GameObject& body = Object("Player");
        body.tag = "Player";
        // Tests hand this collider to OnTriggerEnter themselves, which makes a contact without any
        // physics.
        playerCollider = &body.AddComponent<BoxCollider>();
        spawn = &Add<PickUpItemsSpawn>("Spawn");
        spawn->timeToRespawn = 1.0f;
        // The item hangs below the spawner, so hiding it leaves the spawner's own object active
        // and able to run the wait.
        GameObject& itemObject = Object("Item", true, &spawn->gameObject());
        item = &itemObject.AddComponent<PickUpItem>();
        item->variants = {{"gem"}, {"star"}, {"coin"}};
        item->renderer = &Object("Picture", true, &itemObject).AddComponent<WorldSprite>();
        // The link goes both ways: the item tells its spawner that it was taken, and the spawner
        // shows and hides the item through itemModel.
        item->ItemSpawn = spawn;
        spawn->itemModel = &itemObject;
    }
    void WakeAndOpen(bool open = true) {
        Wake();
        AudioPlayer::Instance->sounds[pickUp->name()] = pickUp;
        world.Step(0.02f);
        // Without this call the scene is awake but no round runs, which is what the pick-up before
        // the start needs.
        if (open) game->Open({0}, true);
    }
    // Counts by clip, so other sounds on the same source do not disturb the result.
    int Plays() const {
        int n = 0;
        for (const AudioVoice& voice : oneShots->Voices()) n += voice.clip == pickUp ? 1 : 0;
        return n;
    }
    bool Shown() const { return item->gameObject().activeSelf(); }

    AudioClipPtr pickUp = MakeClip("pickup", 100.0f);
    AudioSource* oneShots = nullptr;
    EpicGame* game = nullptr;
    Collider* playerCollider = nullptr;
    PickUpItemsSpawn* spawn = nullptr;
    PickUpItem* item = nullptr;
};

// ---- picking up ----

struct PickCase {
    GameType type;
    int itemsAfter;
    int cansAfter;
};

class PickUpByGameTypeTest : public PickUpItemTest, public ::testing::WithParamInterface<PickCase> {};

// Only CollectedItem raises the item counter and only LimitedFuel the fuel counter. Hiding, the
// restarted wait and the sound are expected in all four game types.
TEST_P(PickUpByGameTypeTest, CountsByGameTypeAndAlwaysHidesAndSounds) {
    Build(GetParam().type);
    WakeAndOpen();
    // The item must be visible first, or the later check that it is hidden would pass without any
    // pick-up.
    ASSERT_TRUE(Shown());
    item->OnTriggerEnter(*playerCollider);
    EXPECT_EQ(game->countPickUpItems, GetParam().itemsAfter);
    EXPECT_EQ(game->countFuel, GetParam().cansAfter);
    EXPECT_FALSE(Shown());
    EXPECT_FALSE(spawn->isSpawn);
    // No step runs between the contact and this check, so the timer still holds the full
    // timeToRespawn.
    EXPECT_FLOAT_EQ(spawn->respawnTimer, 1.0f);
    EXPECT_EQ(Plays(), 1);
}

INSTANTIATE_TEST_SUITE_P(Types, PickUpByGameTypeTest,
                         ::testing::Values(PickCase{GameType::CollectedItem, 1, 0},
                                           PickCase{GameType::LimitedFuel, 0, 1},
                                           PickCase{GameType::Checkpoints, 0, 0},
                                           PickCase{GameType::None, 0, 0}));

// Both player contacts arrive with no step between them, so the second must be refused by state
// that the first one changed at once.
TEST_F(PickUpItemTest, TwoContactsInOneStepCountOnceAndOthersThanThePlayerNone) {
    Build(GameType::CollectedItem);
    GameObject& stranger = Object("Stranger");
    Collider& strangerCollider = stranger.AddComponent<BoxCollider>();
    WakeAndOpen();
    // The stranger goes first, while the item is still there to take, so only the missing Player
    // tag can explain that nothing happens.
    item->OnTriggerEnter(strangerCollider);
    EXPECT_TRUE(Shown());
    item->OnTriggerEnter(*playerCollider);
    item->OnTriggerEnter(*playerCollider);  // a second contact before the item is gone
    EXPECT_EQ(game->countPickUpItems, 1);
    EXPECT_EQ(Plays(), 1);
}

TEST_F(PickUpItemTest, AnItemIsPickedUpBeforeTheRoundStarts) {
    Build(GameType::LimitedFuel);
    WakeAndOpen(false);
    item->OnTriggerEnter(*playerCollider);
    EXPECT_EQ(game->countFuel, 1);
    EXPECT_FALSE(Shown());
}

// The spawner is checked before anything is counted or played, and a repeated failure logs its
// message only once.
TEST_F(PickUpItemTest, WithoutSpawnerOrControllerAContactIsOneErrorLineAndNothingElse) {
    Build(GameType::CollectedItem);
    item->ItemSpawn = nullptr;
    WakeAndOpen();
    item->OnTriggerEnter(*playerCollider);
    item->OnTriggerEnter(*playerCollider);
    EXPECT_EQ(game->countPickUpItems, 0);
    EXPECT_EQ(Plays(), 0);
    EXPECT_EQ(Errors(),
              (std::vector<std::string>{"PickUpItem.PickItem: ItemSpawn is not set or was destroyed"}));

    // With the spawner back and the controller gone, the pick-up gets one check further and stops
    // there. The step afterwards lets Update report the same lack under its own name.
    item->ItemSpawn = spawn;
    item->GS = nullptr;
    item->OnTriggerEnter(*playerCollider);
    world.Step(0.02f);
    EXPECT_TRUE(Shown());
    std::vector<std::string> own;
    for (const std::string& line : Errors()) {
        // Other components may log lines of their own, so only those of the item are compared.
        if (line.starts_with("PickUpItem")) own.push_back(line);
    }
    // The list still starts with the line from the first half of the test, since the log is not
    // emptied in between.
    EXPECT_EQ(own, (std::vector<std::string>{
                       "PickUpItem.PickItem: ItemSpawn is not set or was destroyed",
                       "PickUpItem.PickItem: GS (the scene's EpicGame) is not set or was destroyed",
                       "PickUpItem.Update: GS (the scene's EpicGame) is not set or was destroyed"}));
}

// Here the contact comes from the physics step and not from a direct call to OnTriggerEnter.
TEST_F(PickUpItemTest, APlayerWalkingThroughTheItemCollectsItOnce) {
    Build(GameType::CollectedItem);
    GameObject& itemObject = item->gameObject();
    // The item is switched off while it is moved and given its trigger, so it becomes active with
    // both in place.
    itemObject.SetActive(false);
    itemObject.transform().SetLocalPosition({3.0f, 1.0f, 0.0f});
    itemObject.AddComponent<SphereCollider>().isTrigger = true;
    itemObject.SetActive(true);
    GameObject& walker = Object("Walker", false);
    walker.tag = "Player";
    walker.transform().SetLocalPosition({0.0f, 1.0f, 0.0f});
    CharacterController& controller = walker.AddComponent<CharacterController>();
    walker.SetActive(true);
    WakeAndOpen();
    // Sixty moves of 0.1 lead from x = 0 to about 6, through the item at x = 3. Ending beyond 5
    // shows that the trigger did not block the way.
    for (int i = 0; i < 60; ++i) {
        controller.Move({0.1f, 0.0f, 0.0f});
        world.Step(0.02f);
    }
    EXPECT_GT(walker.transform().position().x, 5.0f);
    EXPECT_EQ(game->countPickUpItems, 1);
    EXPECT_FALSE(Shown());
}

// ---- respawning ----

TEST_F(PickUpItemTest, TheItemReturnsOnTheFirstRollAfterTheWaitAndNotDuringIt) {
    Build(GameType::CollectedItem);
    WakeAndOpen();
    item->OnTriggerEnter(*playerCollider);
    Frames(4);  // 1 s of wait in steps of 0.25 s
    EXPECT_FALSE(Shown());
    // Four frames take the timer from 1 to 0, yet the item is still hidden: the frame that ends
    // the wait does not roll as well.
    EXPECT_LE(spawn->respawnTimer, 0.0f);
    Frames(1);  // the wait is over: this frame rolls
    EXPECT_TRUE(Shown());
    // Taking the returned item raises the counter from 1 to 2, so a respawned item is worth as
    // much as the first.
    item->OnTriggerEnter(*playerCollider);
    EXPECT_EQ(game->countPickUpItems, 2);
}

TEST_F(PickUpItemTest, GameTimeAtZeroHoldsTheWait) {
    Build(GameType::CollectedItem);
    WakeAndOpen();
    item->OnTriggerEnter(*playerCollider);
    Time::SetTimeScale(0.0f);
    // At normal speed twenty frames would be 5 s, five times the wait.
    Frames(20);
    EXPECT_FLOAT_EQ(spawn->respawnTimer, 1.0f);
    EXPECT_FALSE(Shown());
}

struct RollCase {
    // Becomes the suffix of the test's name, so it must be unique and hold only letters, digits or
    // underscores.
    const char* name;
    // A roll draws from min up to, but not including, max and succeeds when the number is at most
    // needed.
    int min, max, needed;
    // A manual spawner still makes the roll at the start but none after a wait.
    bool manual;
    bool shownAtStart;
    bool shownAfterWait;
};

class SpawnRollTest : public PickUpItemTest, public ::testing::WithParamInterface<RollCase> {};

TEST_P(SpawnRollTest, TheRollDecidesWhetherTheItemShows) {
    const RollCase c = GetParam();
    Build(GameType::CollectedItem);
    // The range has to be set before WakeAndOpen, because the first roll happens in there.
    spawn->randomiserMin = c.min;
    spawn->randomiserMax = c.max;
    spawn->randomiserNedeed = c.needed;
    spawn->manualSpawner = c.manual;
    WakeAndOpen();
    EXPECT_EQ(Shown(), c.shownAtStart);
    // Called directly and not through a contact, so the cases that start hidden go through the
    // same wait.
    spawn->UnSpawnItem();
    // Four frames use up the second of wait and the fifth makes the roll.
    Frames(5);
    EXPECT_EQ(Shown(), c.shownAfterWait);
    EXPECT_EQ(spawn->isSpawn, c.shownAfterWait);
}

// No case depends on luck. From 0 to 10 the highest draw is 9, so needing 9 or more cannot fail;
// from 5 to 10 the lowest is 5, so needing 4 cannot succeed.
INSTANTIATE_TEST_SUITE_P(
    Rolls, SpawnRollTest,
    ::testing::Values(RollCase{"neededAtTopAlwaysShows", 0, 10, 9, false, true, true},
                      RollCase{"neededAboveTopAlwaysShows", 0, 10, 50, false, true, true},
                      RollCase{"neededBelowBottomNeverShows", 5, 10, 4, false, false, false},
                      RollCase{"manualRollsOnlyAtStart", 0, 10, 9, true, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PickUpItemTest, ARollSucceedsWithTheChanceOfItsRange) {
    Build(GameType::CollectedItem);
    spawn->randomiserMin = 0;
    spawn->randomiserMax = 10;
    spawn->randomiserNedeed = 3;  // 0, 1, 2 or 3 of ten
    WakeAndOpen();
    // A fixed seed makes the count repeatable. It is set after waking, so the roll at the start
    // takes nothing from the sequence.
    Random::InitState(11);
    int shown = 0;
    const int rolls = 2000;
    for (int i = 0; i < rolls; ++i) {
        spawn->UnSpawnItem();
        // Ending the wait by hand lets a single short step make the roll.
        spawn->respawnTimer = 0.0f;
        world.Step(0.02f);
        shown += spawn->isSpawn ? 1 : 0;
    }
    // Four of ten numbers succeed, hence 0.4. Over 2000 rolls the share has a standard deviation
    // of about 0.011, so the tolerance is more than three times that.
    EXPECT_NEAR(static_cast<double>(shown) / rolls, 0.4, 0.04);
}

// ---- animation ----

TEST_F(PickUpItemTest, TheLookIsOneOfTheVariantsAndStaysAcrossRespawns) {
    Build(GameType::CollectedItem);
    WakeAndOpen();
    const Sprite look = item->renderer->sprite;
    // The choice is random, so any of the three variants is accepted; what matters is that the
    // copy taken here still matches after the respawn.
    EXPECT_TRUE(look == Sprite{"gem"} || look == Sprite{"star"} || look == Sprite{"coin"}) << look.name;
    item->OnTriggerEnter(*playerCollider);
    Frames(5);
    ASSERT_TRUE(Shown());
    EXPECT_EQ(item->renderer->sprite, look);
}

TEST_F(PickUpItemTest, AnItemAtItsLowerBoundBobsBetweenTheHeightsAndSpins) {
    Build(GameType::CollectedItem);
    item->isMoved = true;
    item->speedMove = 1.0f;
    item->minHeight = 0.0f;
    item->maxHeight = 0.5f;
    item->isRotate = true;
    item->speedRotate = 90.0f;
    WakeAndOpen();
    // At speed 1 each step of 0.25 s moves the item 0.25: up to 0.5, where it turns, down to 0 and
    // up again. The short step inside WakeAndOpen comes before the round opens and adds nothing.
    const std::vector<float> heights = {0.25f, 0.5f, 0.25f, 0.0f, 0.25f};
    for (float expected : heights) {
        world.Step(0.25f);
        EXPECT_NEAR(item->transform().localPosition().y, expected, 1e-4f);
    }
    // Five steps are 1.25 s, so 90 degrees a second gives 112.5 degrees.
    EXPECT_NEAR(item->transform().localEulerAngles().y, 90.0f * 1.25f, 1e-2f);
}

TEST_F(PickUpItemTest, AnItemBetweenTheHeightsStaysAtRestAndNothingMovesOutsideARound) {
    Build(GameType::CollectedItem);
    item->isMoved = true;
    item->speedMove = 1.0f;
    item->minHeight = 0.0f;
    item->maxHeight = 1.0f;
    // Halfway between the bounds no direction is ever chosen, so four frames leave the item where
    // it is.
    item->transform().SetLocalPosition({0.0f, 0.5f, 0.0f});
    WakeAndOpen();
    Frames(4);
    EXPECT_FLOAT_EQ(item->transform().localPosition().y, 0.5f);
    // On the lower bound the item would start to bob, so now only the stopped round can hold it.
    item->transform().SetLocalPosition({0.0f, 0.0f, 0.0f});
    game->isStart = false;
    item->isRotate = true;
    item->speedRotate = 90.0f;
    Frames(4);
    EXPECT_EQ(item->transform().localPosition(), glm::vec3(0.0f));
    EXPECT_EQ(item->transform().localRotation(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

TEST_F(PickUpItemTest, ABillboardFacesTheCameraAndNeitherBobsNorSpins) {
    Build(GameType::CollectedItem);
    GameObject& cameraObject = Object("Camera");
    cameraObject.tag = "MainCamera";
    cameraObject.AddComponent<Camera>();
    cameraObject.transform().SetLocalPosition({3.0f, 2.0f, -4.0f});
    item->isBillBoard = true;
    // Bobbing and spinning are both switched on to show that the billboard setting overrides them.
    item->isMoved = true;
    item->speedMove = 1.0f;
    item->isRotate = true;
    item->speedRotate = 90.0f;
    WakeAndOpen();
    Frames(3);
    EXPECT_EQ(item->transform().localPosition(), glm::vec3(0.0f));
    EXPECT_EQ(item->transform().localRotation(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    const Transform& picture = item->renderer->transform();
    // The item sits at the origin, so the direction to the camera is simply the camera's
    // normalised position. The angle is in radians.
    EXPECT_LT(glm::angle(picture.forward(), glm::normalize(glm::vec3(3.0f, 2.0f, -4.0f))), 1e-3f);

    // The camera on the item itself gives no direction: the picture keeps its rotation.
    const glm::quat before = picture.rotation();
    cameraObject.transform().SetLocalPosition(picture.position());
    Frames(1);
    EXPECT_EQ(picture.rotation(), before);
}
}  // namespace
