/*
 * Builds small worlds for component tests and gives them in-memory preferences, a captured log and
 * helpers for reading both. A test first creates its objects under an inactive root, fills in
 * their fields, then activates the root and steps the world. The larger fixture adds the duel,
 * game, record, menu and sound on top of this, connects them through their public fields and keeps
 * plain pointers to them for the checks. The number of characters is handed to both the duel and
 * the menu, so a choice in the menu has a picture in the duel.
 */
#pragma once
// Test scenes for the game components. Objects are built under a root that stays inactive until
// Wake(), so that every component gets its Awake with all fields set, as a scene builder gives
// them; nothing is added to the global scene registry.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "audio/AudioPlayer.h"
#include "duels/ArmControll.h"
#include "game/BestScore.h"
#include "game/EpicGame.h"
#include "menu/EpicSelect.h"
#include "platform/Debug.h"
#include "platform/GameObject.h"
#include "platform/SceneManager.h"
#include "platform/Time.h"
#include "platform/World.h"
#include "platform/audio/AudioSource.h"
#include "platform/prefs/MemoryPreferencesStore.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/TweenScale.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"

namespace game_test {

class StageTest : public ::testing::Test {
protected:
    // root can be initialised from world because world is declared above it; swapping the two
    // members would use a world that isn't constructed yet. PlayerPrefs keeps a pointer to prefs
    // from here on.
    StageTest() : root(world.CreateGameObject("Stage")) {
        root.SetActive(false);
        PlayerPrefs::Use(&prefs);
    }
    // Runs before the members are destroyed, so PlayerPrefs lets go of the store while it still
    // exists and the next test doesn't inherit it.
    ~StageTest() override { PlayerPrefs::Use(nullptr); }

    // A null parent means the stage root, so the object waits for Wake(). One made with active =
    // false has its own flag off and stays hidden after the root is activated, until something
    // shows it.
    GameObject& Object(const std::string& name, bool active = true, GameObject* parent = nullptr) {
        GameObject& object = world.CreateGameObject(name, parent ? parent : &root);
        if (!active) object.SetActive(false);
        return object;
    }
    // The component comes back with its defaults and can still be configured, because its object
    // hangs under the sleeping root. After Wake() that no longer holds.
    template <class T>
    T& Add(const std::string& name, bool active = true) {
        return Object(name, active).AddComponent<T>();
    }
    void Wake() { root.SetActive(true); }
    // The default step of 0.25 is exact in binary floating point, so four frames add up to exactly
    // one second with no rounding drift.
    void Frames(int count, float dt = 0.25f) {
        for (int i = 0; i < count; ++i) world.Step(dt);
    }
    // Keeps the order of the log. Tests compare the whole list, which checks the wording, the
    // order and that no further line of that level was written.
    std::vector<std::string> Lines(LogLevel level) const {
        std::vector<std::string> texts;
        for (const LogLine& line : log.lines) {
            if (line.level == level) texts.push_back(line.text);
        }
        return texts;
    }
    std::vector<std::string> Errors() const { return Lines(LogLevel::Error); }
    std::vector<std::string> Warnings() const { return Lines(LogLevel::Warning); }

    LogCapture log;  // first in, last out: the world's teardown may still log
    MemoryPreferencesStore prefs;
    World world;
    // A reference into world, so it must be declared after it.
    GameObject& root;
};

// Numbers the names from zero: Pictures("headFP", 4) gives headFP0 to headFP3. A test can then
// read the index of the shown character from the sprite's name.
inline std::vector<Sprite> Pictures(const std::string& prefix, int count) {
    std::vector<Sprite> pictures;
    for (int i = 0; i < count; ++i) pictures.push_back({prefix + std::to_string(i)});
    return pictures;
}

// Everything is on by default, so a test names just what differs: Build({.characters = 13}) still
// builds all the parts.
struct DuelParts {
    bool duel = true;
    bool menu = true;
    bool record = true;
    bool sound = true;
    int characters = 4;
};

// The arm-wrestling scene in small: the duel, the game controller, the record keeper, the menu and
// the sound player, each optional so that a test can leave one out.
class DuelStage : public StageTest {
protected:
    void Build(DuelParts parts = DuelParts()) {
        if (parts.sound) BuildSound();
        if (parts.duel) BuildDuel(parts.characters);  // before the game: the controller looks it up
        BuildGame();
        if (parts.record) BuildRecord();
        if (parts.menu) BuildMenu(parts.characters);
    }

    // The countdown's clips are in the sound player's library only after it woke.
    void WakeAndFillLibrary() {
        Wake();
        // sound is null when the stage was built without it; the library is then simply not
        // filled.
        if (sound) {
            // The library is keyed by the clip's own name, so the key and the clip can't drift
            // apart.
            sound->sounds[tick->name()] = tick;
            sound->sounds[go->name()] = go;
        }
    }
    // Counts the voices of the one-shot source that hold this very clip. oneShots is set by
    // BuildSound() and isn't checked here, so the stage must have been built with sound.
    int Plays(const AudioClipPtr& clip) const {
        int n = 0;
        for (const AudioVoice& voice : oneShots->Voices()) n += voice.clip == clip ? 1 : 0;
        return n;
    }

    void BuildSound() {
        GameObject& object = Object("Sound");
        oneShots = &object.AddComponent<AudioSource>();
        sound = &object.AddComponent<AudioPlayer>();
        sound->oneShotSoundsSource = oneShots;
    }

    // All six picture lists get the same length, so one index stands for the same character in
    // heads, shoulders and arms on both sides.
    void BuildDuel(int characters) {
        armFP = &Object("ArmFP");
        armSP = &Object("ArmSP");
        firstButton = &Object("PushFP", false);
        secondButton = &Object("PushSP", false);
        duel = &Add<ArmControll>("Duel");
        duel->armFP = armFP;
        duel->armSP = armSP;
        duel->firstPlayerBtn = firstButton;
        duel->secondPlayerBtn = secondButton;
        duel->scoreText = &Add<UILabel>("Score");
        duel->currentHeadFP = &Add<UISprite>("HeadFP");
        duel->currentSholderFP = &Add<UISprite>("SholderFP");
        duel->currentArmFP = &Add<UISprite>("ArmFPPicture");
        duel->currentHeadSP = &Add<UISprite>("HeadSP");
        duel->currentSholderSP = &Add<UISprite>("SholderSP");
        duel->currentArmSP = &Add<UISprite>("ArmSPPicture");
        duel->HeadsFP = Pictures("headFP", characters);
        duel->SholdersFP = Pictures("sholderFP", characters);
        duel->ArmsFP = Pictures("armFP", characters);
        duel->HeadsSP = Pictures("headSP", characters);
        duel->SholdersSP = Pictures("sholderSP", characters);
        duel->ArmsSP = Pictures("armSP", characters);
    }

    void BuildGame() {
        GameObject& countdownObject = Object("Countdown", false);
        countdownWidget = &countdownObject.AddComponent<UISprite>();
        // Deliberately none of the countdown's names, so a test can tell whether the picture has
        // been replaced.
        countdownWidget->sprite = {"scene picture"};
        tween = &countdownObject.AddComponent<TweenScale>();
        tween->duration = 100.0f;  // long enough to stay mid-play while a test looks
        // Three places match the three choices of the Locations page in BuildMenu(); location 2
        // opens places[2].
        for (int i = 0; i < 3; ++i) places.push_back(&Object("Place" + std::to_string(i), false));
        game = &Add<EpicGame>("Game");
        // The range constructor turns each plain pointer into a Ref, while places keeps the plain
        // pointers for the checks.
        game->placeModels = std::vector<Ref<GameObject>>(places.begin(), places.end());
        game->countdownSprite = countdownWidget;
        game->countdownScale = tween;
        game->countdown = {{"three"}, {"two"}, {"one"}, {"go"}};
        // The order matters to whoever indexes this list: go is entry 0 and tick is entry 1.
        game->countDownSounds = {go, tick};
        game->playerWon = &Add<UILabel>("PlayerWon");
    }

    void BuildRecord() {
        record = &Add<BestScore>("Record");
        record->endGameScoreLabel = &Add<UILabel>("EndGameScore");
        record->bestScoreLabel = &Add<UILabel>("BestScoreLabel");
    }

    void BuildMenu(int characters) {
        menu = &Add<EpicSelect>("Menu");
        menu->gameContainer = &Object("GamePanel", false);
        menu->selectItemContainer = &Object("SelectPanel", false);
        menu->twoPlayersSelectContainer = &Object("TwoPlayersPanel", false);
        menu->endGameContainer = &Object("EndGamePanel", false);
        // Page 0 holds the locations and page 1 the characters. The tests that start a game count
        // on this order when they switch pages.
        menu->menuItems = {Page("Locations", 3), Page("Characters", characters)};
        TwoPlayersItem chooser;
        chooser.fisrtParentContainer = &Object("FirstArea", false);
        chooser.secondParentContainer = &Object("SecondArea", false);
        // Each player gets one item per character, so stepping left from item 0 lands on
        // characters - 1, which is 12 for 13 characters.
        for (int i = 0; i < characters; ++i) {
            chooser.firstPlayerItems.push_back(&Object("First" + std::to_string(i), false));
            chooser.secondPlayerItems.push_back(&Object("Second" + std::to_string(i), false));
        }
        menu->selectItems = {chooser};
    }

    // The page and its choices all start hidden, so whatever is visible later was shown by the
    // menu.
    LevelItem Page(const std::string& name, int choices) {
        LevelItem page;
        page.parentContainer = &Object(name, false);
        for (int i = 0; i < choices; ++i)
            page.childrenItems.push_back(&Object(name + std::to_string(i), false));
        return page;
    }

    float ArmAngle(GameObject* arm) const { return arm->transform().localEulerAngles().z; }
    // Replaces the whole rotation: x and y go to zero along with the new z.
    void SetArmAngle(GameObject* arm, float z) { arm->transform().SetLocalEulerAngles({0.0f, 0.0f, z}); }

    // Member initialisers make both clips before any build step runs, so BuildGame() can use them
    // even when the stage has no sound player.
    AudioClipPtr go = MakeClip("go", 100.0f);
    AudioClipPtr tick = MakeClip("tick", 100.0f);
    // Plain pointers to things created in world. They stay null for parts a test left out, and
    // they aren't cleared when a test destroys an object.
    AudioPlayer* sound = nullptr;
    AudioSource* oneShots = nullptr;
    ArmControll* duel = nullptr;
    GameObject* armFP = nullptr;
    GameObject* armSP = nullptr;
    GameObject* firstButton = nullptr;
    GameObject* secondButton = nullptr;
    EpicGame* game = nullptr;
    UISprite* countdownWidget = nullptr;
    TweenScale* tween = nullptr;
    std::vector<GameObject*> places;
    BestScore* record = nullptr;
    EpicSelect* menu = nullptr;
};

}  // namespace game_test
