// The components that play a clip through AudioPlayer when a control is used or a panel shows.
#include "audio/AudioPlayer.h"
#include "audio/PlaySoundOnClick.h"
#include "audio/PlaySoundOnEnable.h"
#include "audio/SoundTestSupport.h"
#include "platform/ui/UICamera.h"

namespace {
// Presses, clicks, shows and hides objects and counts the voices that PlaySoundOnClick and
// PlaySoundOnEnable start. They reach the one-shot source through the AudioPlayer that SetUp puts
// on the host. Played reads the count, so a test must stop the source to count afresh.
class PlaySoundHelpersTest : public sound_test::SoundScene {
protected:
    void SetUp() override {
        player = &host.AddComponent<AudioPlayer>();
        player->oneShotSoundsSource = &oneShotSource;
    }
    std::size_t Played() const { return oneShotSource.Voices().size(); }

    // A pointer, since one test destroys the player.
    AudioPlayer* player = nullptr;
    // Declared before `onClick`, whose initialiser adds a component to it.
    GameObject& button = world.CreateGameObject("Button");
    PlaySoundOnClick& onClick = button.AddComponent<PlaySoundOnClick>();
    GameObject& panel = world.CreateGameObject("Panel");
};

TEST_F(PlaySoundHelpersTest, AControlPlaysOnClickOrOnPress) {
    struct Case {
        bool onPress;
        std::size_t afterPress;
        std::size_t afterClick;
    };
    // With `onPress` the sound comes at the press, and the click that follows must not add a
    // second one.
    for (const Case& c : {Case{false, 0, 1}, Case{true, 1, 1}}) {
        SCOPED_TRACE(c.onPress ? "onPress" : "onClick");
        // Drops the previous case's voice, so both cases count from zero.
        oneShotSource.Stop();
        onClick.clip = MakeClip("beep", 1.0f);
        onClick.onPress = c.onPress;
        UICamera::Notify(button, true);
        EXPECT_EQ(Played(), c.afterPress);
        UICamera::Notify(button, false);
        UICamera::NotifyClick(button);
        EXPECT_EQ(Played(), c.afterClick);
    }
    ASSERT_EQ(Played(), 1u);
    EXPECT_EQ(oneShotSource.Voices()[0].clip, player->sounds.at("beep"));
}

TEST_F(PlaySoundHelpersTest, APanelPlaysEachTimeItIsShown) {
    // Hidden before the component is added, so adding it makes no sound and the clip is set before
    // the first showing.
    panel.SetActive(false);
    panel.AddComponent<PlaySoundOnEnable>().clip = MakeClip("drum", 1.0f);
    EXPECT_EQ(Played(), 0u);
    for (std::size_t shown = 1; shown <= 2; ++shown) {
        panel.SetActive(true);
        EXPECT_EQ(Played(), shown);
        panel.SetActive(false);
    }
}

TEST_F(PlaySoundHelpersTest, WithoutASoundPlayerTheyStaySilent) {
    world.Destroy(player);
    // The destroyed player is gone only after a step, which the assert below confirms.
    world.Step(0.25f);
    ASSERT_FALSE(AudioPlayer::Instance);
    panel.AddComponent<PlaySoundOnEnable>().clip = MakeClip("drum", 1.0f);
    onClick.clip = MakeClip("beep", 1.0f);
    UICamera::NotifyClick(button);
    EXPECT_EQ(Played(), 0u);
    // A missing player must not be logged as a problem either.
    EXPECT_TRUE(log.lines.empty());
}
}  // namespace
