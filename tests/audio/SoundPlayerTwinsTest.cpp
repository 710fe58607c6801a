// What AudioPlayer and SoundPlayer must do alike: library, clip check, the shared loop and its
// delayed start, named loop objects, mute, pitch and volume.
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "audio/AudioPlayer.h"
#include "audio/SoundPlayer.h"
#include "audio/SoundTestSupport.h"
#include "platform/Time.h"

namespace {
using sound_test::SoundScene;
using Names = std::vector<std::string>;

// Each test below runs once per player type, so an expectation added here binds both classes. Code
// in the tests has to reach fixture members through this->, because the base class depends on the
// type parameter.
template <class P>
class SoundPlayerTwinsTest : public SoundScene {
protected:
    // The player is added here, after the base constructor has written the clips and set the
    // resource root, because the library is filled while the component is being added.
    void SetUp() override {
        player = &host.AddComponent<P>();
        player->oneShotSoundsSource = &oneShotSource;
        player->loopSoundSource = &loopSource;
        player->sources = {&oneShotSource, &loopSource};
    }
    // Scenes hand in their own clip objects; only the name ties them to the folder's clip.
    static AudioClipPtr Namesake(const std::string& name) { return MakeClip(name, 9.0f); }
    // The lookup throws for a name outside beep, drum and hum, so a misspelt name fails the test
    // instead of comparing against null.
    const AudioClipPtr& Library(const std::string& name) const { return player->sounds.at(name); }
    // The clip is compared by identity with the library's entry. A player that kept the 9 s
    // namesake it was handed would fail here even though the names match.
    void ExpectLooping(const AudioSource& source, const std::string& clipName) const {
        EXPECT_TRUE(source.isPlaying());
        EXPECT_TRUE(source.loop);
        EXPECT_EQ(source.clip, Library(clipName));
    }

    P* player = nullptr;
};

class TwinNames {
public:
    // GoogleTest passes the index of the type, which is not needed. A type added to Twins needs
    // its own branch, or it will be reported as SoundPlayer.
    template <class T>
    static std::string GetName(int) {
        return std::is_same_v<T, AudioPlayer> ? "AudioPlayer" : "SoundPlayer";
    }
};
using Twins = ::testing::Types<AudioPlayer, SoundPlayer>;
TYPED_TEST_SUITE(SoundPlayerTwinsTest, Twins, TwinNames);

// The keys are gathered in iteration order and compared with a sorted list, so the library has to
// iterate by name as well as hold exactly these three clips.
TYPED_TEST(SoundPlayerTwinsTest, RegistersAsInstanceAndLoadsTheFolderUnderClipNames) {
    EXPECT_EQ(TypeParam::Instance.Get(), this->player);
    Names keys;
    for (const auto& [name, clip] : this->player->sounds) {
        keys.push_back(name);
        EXPECT_EQ(clip->name(), name);
    }
    EXPECT_EQ(keys, (Names{"beep", "drum", "hum"}));
    EXPECT_FLOAT_EQ(this->Library("drum")->length(), 0.5f);
    EXPECT_EQ(this->log.CountLevel(LogLevel::Warning), 0);

    // The instance is not fixed to the first player: a component added later takes it over at
    // once, without a world step.
    auto& later = this->world.CreateGameObject("Later").template AddComponent<TypeParam>();
    EXPECT_EQ(TypeParam::Instance.Get(), &later);
}

TYPED_TEST(SoundPlayerTwinsTest, AFolderWithoutClipsWarnsOnceAndEveryClipIsRefused) {
    // Three ways to have no clips: no Sounds folder at all, a folder with nothing in it, and a
    // folder whose one file is not a clip. The text file holds a clip's name to show that content
    // does not count.
    const std::vector<std::pair<std::string, std::function<void(const std::filesystem::path&)>>> folders = {
        {"absent", [](const std::filesystem::path&) {}},
        {"empty",
         [](const std::filesystem::path& dir) { std::filesystem::create_directories(dir / "Sounds"); }},
        {"not a wav",
         [](const std::filesystem::path& dir) {
             std::filesystem::create_directories(dir / "Sounds");
             std::ofstream(dir / "Sounds" / "notes.txt") << "beep";
         }},
    };
    for (const auto& [label, make] : folders) {
        SCOPED_TRACE(label);
        const std::filesystem::path dir = this->root / label;
        make(dir);
        // The root has to change before AddComponent, since the library is read at that point and
        // a later change would not reach this player. The fixture's destructor puts the earlier
        // root back.
        Resources::SetRoot(dir);
        // Clearing the log lets the counts below start from zero for each folder; otherwise the
        // second pass would find two folder warnings instead of one.
        this->log.lines.clear();
        auto& empty = this->world.CreateGameObject(label).template AddComponent<TypeParam>();
        empty.loopSoundSource = &this->loopSource;
        EXPECT_TRUE(empty.sounds.empty());
        EXPECT_EQ(this->log.Count("Can't find sounds in dir _assets/Resources/Sounds_!"), 1);
        EXPECT_EQ(this->log.CountLevel(LogLevel::Warning), 1);

        empty.PlaySound(this->Namesake("beep"));
        empty.PlayLoopSound(this->Namesake("beep"), 0.0f, "");
        // One refusal comes from PlaySound and one from PlayLoopSound, which makes two. The folder
        // warning is not repeated by either call.
        EXPECT_EQ(this->log.Count("Can't find audioclip with name : beep"), 2);
        EXPECT_FALSE(this->loopSource.isPlaying());
    }
}

TYPED_TEST(SoundPlayerTwinsTest, RefusedClipsAreReportedAndChangeNothing) {
    const std::vector<std::pair<AudioClipPtr, std::string>> refused = {
        {nullptr, "Audioclip not attached to script"},
        {MakeClip("ghost", 1.0f), "Can't find audioclip with name : ghost"},
    };
    using Call = std::function<void(TypeParam&, const AudioClipPtr&)>;
    // Four calls with two refused clips give eight combinations, so the check has to come before
    // the choice between one-shot, shared loop, named object and delayed start.
    const std::vector<std::pair<std::string, Call>> calls = {
        {"PlaySound", [](TypeParam& p, const AudioClipPtr& c) { p.PlaySound(c); }},
        {"shared loop", [](TypeParam& p, const AudioClipPtr& c) { p.PlayLoopSound(c, 0.0f, ""); }},
        {"loop object", [](TypeParam& p, const AudioClipPtr& c) { p.PlayLoopSound(c, 0.0f, "a"); }},
        {"delayed", [](TypeParam& p, const AudioClipPtr& c) { p.PlayLoopSound(c, 0.5f, ""); }},
    };
    for (const auto& [clip, warning] : refused) {
        for (const auto& [label, call] : calls) {
            SCOPED_TRACE(label + ": " + warning);
            this->log.lines.clear();
            call(*this->player, clip);
            // Exactly one line is allowed per call, and ASSERT stops here when the log is empty,
            // before lines[0] is read.
            ASSERT_EQ(this->log.lines.size(), 1u);
            EXPECT_EQ(this->log.lines[0].level, LogLevel::Warning);
            EXPECT_EQ(this->log.lines[0].text, warning);
            // One second is longer than the 0.5 s delay of the last call, so a refused clip that
            // had still armed a start would be heard by now.
            this->StepSeconds(1.0f);
            EXPECT_FALSE(this->player->canStop);
            EXPECT_FALSE(this->loopSource.isPlaying());
            EXPECT_TRUE(this->oneShotSource.Voices().empty());
            EXPECT_TRUE(this->ChildNames().empty());
        }
    }
}

TYPED_TEST(SoundPlayerTwinsTest, SharedLoopPlaysTheLibraryClipAndARunningLoopGoesOn) {
    this->player->PlayLoopSound(this->Namesake("hum"), 0.0f, "");
    this->ExpectLooping(this->loopSource, "hum");
    ASSERT_EQ(this->loopSource.Voices().size(), 1u);
    // The voice id tells a loop that goes on from one that was stopped and started again with the
    // same clip, which the clip check alone would miss.
    const auto voice = this->loopSource.Voices()[0].id;

    this->player->PlayLoopSound(this->Namesake("drum"), 0.0f, "");
    this->ExpectLooping(this->loopSource, "hum");
    EXPECT_EQ(this->loopSource.Voices()[0].id, voice) << "the running loop was restarted";
    EXPECT_TRUE(this->ChildNames().empty());
}

TYPED_TEST(SoundPlayerTwinsTest, DelayedStartGoesToTheSharedLoopAfterItsGameTime) {
    // The postfix has no effect together with a delay: the start goes to the shared source, and no
    // child object appears either while waiting or afterwards.
    this->player->PlayLoopSound(this->Namesake("drum"), 2.0f, "engine");
    EXPECT_TRUE(this->ChildNames().empty());
    this->StepSeconds(1.0f);
    // The delay counts scaled time. One second passes, the 5 s at scale zero add nothing, and 0.75
    // s more make 1.75 s, still short of 2; the single step after that reaches 2.0 s and starts
    // the loop.
    Time::SetTimeScale(0.0f);
    this->StepSeconds(5.0f);
    Time::SetTimeScale(1.0f);
    this->StepSeconds(0.75f);
    EXPECT_FALSE(this->loopSource.isPlaying());

    this->world.Step(0.25f);
    this->ExpectLooping(this->loopSource, "drum");
    EXPECT_TRUE(this->ChildNames().empty());

    this->player->StopLoopSound("");
    EXPECT_FALSE(this->loopSource.isPlaying());
    EXPECT_FALSE(this->loopSource.loop);
    EXPECT_EQ(this->loopSource.clip, nullptr);
    // Three more seconds exceed the 2 s delay, so a start that repeated itself would have brought
    // the loop back.
    this->StepSeconds(3.0f);
    EXPECT_FALSE(this->loopSource.isPlaying());
}

TYPED_TEST(SoundPlayerTwinsTest, OnlyTheLatestArmingFiresWithItsOwnClipAndDelay) {
    // The first arming would fire at 1.0 s. The second is made at 0.5 s and is due at 2.5 s, so
    // the silence at 2.25 s shows that the first was dropped, and the next step plays drum.
    this->player->PlayLoopSound(this->Namesake("hum"), 1.0f, "");
    this->StepSeconds(0.5f);
    this->player->PlayLoopSound(this->Namesake("drum"), 2.0f, "");
    this->StepSeconds(1.75f);
    EXPECT_FALSE(this->loopSource.isPlaying());
    this->world.Step(0.25f);
    this->ExpectLooping(this->loopSource, "drum");
}

TYPED_TEST(SoundPlayerTwinsTest, ArmedStartsThatNeverFire) {
    using Arm = std::function<void(TypeParam&, const AudioClipPtr&)>;
    // A stop also cancels a start that is still waiting. A negative delay is not treated as zero:
    // it neither plays at once nor arms anything.
    const std::vector<std::pair<std::string, Arm>> cases = {
        {"stopped while armed",
         [](TypeParam& p, const AudioClipPtr& c) {
             p.PlayLoopSound(c, 1.0f, "");
             p.StopLoopSound("");
         }},
        {"negative delay", [](TypeParam& p, const AudioClipPtr& c) { p.PlayLoopSound(c, -1.0f, ""); }},
    };
    for (const auto& [label, arm] : cases) {
        SCOPED_TRACE(label);
        arm(*this->player, this->Namesake("drum"));
        this->StepSeconds(5.0f);
        EXPECT_FALSE(this->loopSource.isPlaying());
        // Leaves the shared source stopped, so that one case cannot influence the next.
        this->player->StopLoopSound("");
    }
}

TYPED_TEST(SoundPlayerTwinsTest, NamedLoopObjectsAreChildrenStoppedByTheirPostfix) {
    this->player->PlayLoopSound(this->Namesake("hum"), 0.0f, "b");
    this->player->PlayLoopSound(this->Namesake("drum"), 0.0f, "a");
    EXPECT_EQ(this->ChildNames(), (Names{"LoopSoundObject_b", "LoopSoundObject_a"}));
    for (const auto& [postfix, clip] : {std::pair{"a", "drum"}, std::pair{"b", "hum"}}) {
        AudioSource* source = this->ChildSource(std::string("LoopSoundObject_") + postfix);
        ASSERT_NE(source, nullptr) << postfix;
        this->ExpectLooping(*source, clip);
    }
    EXPECT_FALSE(this->loopSource.isPlaying());

    // Stopping a postfix that was not started is silent: it logs nothing and leaves both running
    // objects alone.
    this->player->StopLoopSound("missing");
    EXPECT_TRUE(this->log.lines.empty());
    this->player->StopLoopSound("b");
    // The step gives the removal time to take effect before the children are listed. The entry in
    // loopObjectsList has to go as well, since the postfix is looked up there.
    this->world.Step(0.25f);
    EXPECT_EQ(this->ChildNames(), (Names{"LoopSoundObject_a"}));
    EXPECT_EQ(this->player->loopObjectsList.count("b"), 0u);
}

TYPED_TEST(SoundPlayerTwinsTest, ARunningPostfixKeepsItsOneStoppableObject) {
    this->player->PlayLoopSound(this->Namesake("hum"), 0.0f, "a");
    // The second call neither replaces the clip nor adds another object. A second object under the
    // same name would survive the stop below and show up in ChildNames.
    this->player->PlayLoopSound(this->Namesake("drum"), 0.0f, "a");
    EXPECT_EQ(this->ChildNames(), (Names{"LoopSoundObject_a"}));
    this->ExpectLooping(*this->ChildSource("LoopSoundObject_a"), "hum");
    this->player->StopLoopSound("a");
    this->world.Step(0.25f);
    EXPECT_TRUE(this->ChildNames().empty());

    // An object destroyed behind the player's back no longer holds its postfix.
    this->player->PlayLoopSound(this->Namesake("hum"), 0.0f, "a");
    this->world.Destroy(this->host.FindChild("LoopSoundObject_a"));
    this->world.Step(0.25f);
    this->player->PlayLoopSound(this->Namesake("drum"), 0.0f, "a");
    ASSERT_NE(this->ChildSource("LoopSoundObject_a"), nullptr);
    this->ExpectLooping(*this->ChildSource("LoopSoundObject_a"), "drum");
}

TYPED_TEST(SoundPlayerTwinsTest, LoopVolumeReachesRunningLoopsButIsNotRemembered) {
    this->player->PlayLoopSound(this->Namesake("hum"), 0.0f, "");
    this->player->PlayLoopSound(this->Namesake("hum"), 0.0f, "a");
    this->player->PlayLoopSound(this->Namesake("drum"), 0.0f, "b");
    this->player->SetLoopVolume(0.5f);
    EXPECT_FLOAT_EQ(this->loopSource.volume, 0.5f);
    EXPECT_FLOAT_EQ(this->ChildSource("LoopSoundObject_a")->volume, 0.5f);
    EXPECT_FLOAT_EQ(this->ChildSource("LoopSoundObject_b")->volume, 0.5f);
    EXPECT_FLOAT_EQ(this->oneShotSource.volume, 1.0f);

    this->player->PlayLoopSound(this->Namesake("beep"), 0.0f, "c");
    // Object c starts after SetLoopVolume(0.5) and still has a fresh source's volume: the setting
    // is written to the loops running at that moment and is not kept for new ones.
    EXPECT_FLOAT_EQ(this->ChildSource("LoopSoundObject_c")->volume, AudioSource{}.volume);
}

TYPED_TEST(SoundPlayerTwinsTest, LoopPitchIsTheSharedSourcesAlone) {
    this->player->PlayLoopSound(this->Namesake("hum"), 0.0f, "a");
    this->player->SetLoopPitch(1.5f);
    EXPECT_FLOAT_EQ(this->loopSource.pitch, 1.5f);
    EXPECT_FLOAT_EQ(this->ChildSource("LoopSoundObject_a")->pitch, 1.0f);
}

TYPED_TEST(SoundPlayerTwinsTest, MuteSwitchesTheListedSourcesOnly) {
    auto& gone = this->host.template AddComponent<AudioSource>();
    // The null and the destroyed entry stand between the live ones, so a walk that stopped at
    // either would leave loopSource, the last in the list, unchanged.
    this->player->sources = {&this->oneShotSource, nullptr, &gone, &this->loopSource};
    this->world.Destroy(&gone);
    this->player->PlayLoopSound(this->Namesake("hum"), 0.0f, "a");
    for (const bool flag : {true, false}) {
        this->player->MuteSounds(flag);
        EXPECT_EQ(this->oneShotSource.mute, flag);
        EXPECT_EQ(this->loopSource.mute, flag);
        EXPECT_FALSE(this->ChildSource("LoopSoundObject_a")->mute);
    }
}

TYPED_TEST(SoundPlayerTwinsTest, SourcesThatAreUnsetOrDestroyedAreSkipped) {
    this->world.Destroy(&this->loopSource);
    this->world.Destroy(&this->oneShotSource);
    this->world.Step(0.25f);
    TypeParam& p = *this->player;
    p.PlaySound(this->Namesake("beep"));
    p.PlayLoopSound(this->Namesake("hum"), 0.0f, "");
    // The delay of 0.5 s ends within the second stepped below, so a waiting start has to cope with
    // the missing source too.
    p.PlayLoopSound(this->Namesake("hum"), 0.5f, "");
    this->StepSeconds(1.0f);
    p.SetLoopPitch(2.0f);
    p.SetLoopVolume(0.5f);
    p.MuteSounds(true);
    p.StopLoopSound("");
    EXPECT_FALSE(p.canStop);
    // Missing sources are skipped silently, in contrast to refused clips, which log a warning.
    EXPECT_TRUE(this->log.lines.empty());
}
}  // namespace
