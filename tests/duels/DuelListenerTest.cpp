// The duel's presentation hears what the duel tells and nothing else: a fake duel that only
// raises its notifications, with no arm turned and no label written, still sounds and shows.
#include "duels/DuelListener.h"
#include "game/GameTestStage.h"
#include "scenes/BotPushSound.h"
#include "scenes/DuelResultScore.h"
#include "scenes/DuelResultSound.h"

namespace {
using game_test::DuelStage;

class DuelListenerTest : public DuelStage {
protected:
    void SetUp() override {
        Build({.duel = false, .menu = false});
        fake = &Add<Duel>("FakeDuel");
        pushSound = &Add<BotPushSound>("GamePanel");
        pushSound->duel = fake;
        pushSound->push = tick;
        fanfare = &Add<DuelResultSound>("EndPanel");
        fanfare->duel = fake;
        fanfare->win = go;
        fanfare->lose = tick;
        score = &fanfare->gameObject().AddComponent<DuelResultScore>();
        score->duel = fake;
        score->record = record;
        WakeAndFillLibrary();
    }

    Duel* fake = nullptr;
    BotPushSound* pushSound = nullptr;
    DuelResultSound* fanfare = nullptr;
    DuelResultScore* score = nullptr;
};

TEST_F(DuelListenerTest, OnlyTheBotsPushesSound) {
    const struct {
        DuelPush push;
        int sounds;
    } pushes[] = {
        {{DuelSide::Second, true}, 1}, {{DuelSide::Second, false}, 0}, {{DuelSide::First, false}, 0}};
    for (const auto& c : pushes) {
        const int before = Plays(tick);
        fake->pushed.Raise(c.push);
        EXPECT_EQ(Plays(tick) - before, c.sounds);
    }
}

TEST_F(DuelListenerTest, TheWinnerChoosesTheTuneAndShowsTheDuelsPoints) {
    fake->winnerDecided.Raise({DuelSide::Second, true, 7});
    EXPECT_EQ(Plays(tick), 1);  // the bot beat the player
    EXPECT_EQ(Plays(go), 0);
    EXPECT_EQ(record->endGameScoreLabel->text(), "SCORE: 7");
    fake->winnerDecided.Raise({DuelSide::Second, false, 12});
    EXPECT_EQ(Plays(go), 1);  // a second player's win is a win
    EXPECT_EQ(record->endGameScoreLabel->text(), "SCORE: 12");
}

TEST_F(DuelListenerTest, AListenerHearsOnlyWhileEnabled) {
    const int subscribed = fake->pushed.Count();
    pushSound->gameObject().SetActive(false);
    fake->pushed.Raise({DuelSide::Second, true});
    EXPECT_EQ(Plays(tick), 0);
    pushSound->gameObject().SetActive(true);
    fake->pushed.Raise({DuelSide::Second, true});
    EXPECT_EQ(Plays(tick), 1);
    EXPECT_EQ(fake->pushed.Count(), subscribed);  // enabling again does not subscribe twice
}

// The end-of-game panel wakes inside game over; the real duel tells its winner after that.
TEST_F(DuelStage, TheEndPanelOpenedByGameOverHearsTheDuelsWinner) {
    Build();
    auto& panelSound = menu->endGameContainer->AddComponent<DuelResultSound>();
    panelSound.duel = duel;
    panelSound.win = go;
    panelSound.lose = tick;
    duel->rotationSpeed = 1.0f;
    SetArmAngle(armFP, 9.5f);
    WakeAndFillLibrary();
    world.Step(0.25f);
    game->Open({0, 0}, false);
    const int before = Plays(go);
    duel->PushFP();
    ASSERT_FALSE(game->isStart);
    EXPECT_EQ(Plays(go) - before, 1);
}

}  // namespace
