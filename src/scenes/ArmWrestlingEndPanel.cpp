// The end-of-game panel: who won and with how many points, and the controls that lead on from
// here: another duel, or back to the choice of mini-game.
#include <string>

#include "duels/ArmControll.h"
#include "game/BestScore.h"
#include "game/EpicGame.h"
#include "menu/EpicSelect.h"
#include "menu/LoadLevelOnClickAsync.h"
#include "scenes/ArmWrestlingParts.h"
#include "scenes/ArmWrestlingScene.h"
#include "scenes/DuelResultScore.h"
#include "scenes/DuelResultSound.h"
#include "scenes/SceneLinks.h"
#include "scenes/SceneWidgets.h"

namespace {
using namespace arm_wrestling_depth;

// Centre line shared by both buttons. The frame is 720 high around 0, so its bottom edge is at
// -360; buttons 100 high reach down to -312 and stay 48 inside it.
constexpr float buttonsY = -262.0f;

// The load button answers the click itself: no UIButton, or the control would do two things.
void BuildLoadButton(World& world, GameObject& panel, const std::string& name, const std::string& pill,
                     const std::string& caption, Box box, const char* scene) {
    GameObject& control = MakePillButton(world, name, panel, pill, caption, box, endGame + 3, {}, 34);
    control.AddComponent<LoadLevelOnClickAsync>().levelName = scene;
    AddClickSound(control);
}

// Both labels start empty. Their pointers go into the game and the record, and the two components
// added to the panel get pointers to the duel, game and record, so those parts must outlive the
// panel.
void BuildResult(ArmWrestlingParts& parts, GameObject& panel) {
    World& world = parts.world;
    parts.game.playerWon = &MakeLabel(world, "WinnerLabel", panel, "", {0.0f, -70.0f, 540.0f, 0.0f},
                                      endGame + 2, {.fontSize = 52});
    parts.record.endGameScoreLabel = &MakeLabel(world, "EndScoreLabel", panel, "",
                                                {0.0f, -145.0f, 540.0f, 0.0f}, endGame + 2, {.fontSize = 38});
    auto& score = panel.AddComponent<DuelResultScore>();
    score.duel = &parts.duel;
    score.record = &parts.record;
    auto& fanfare = panel.AddComponent<DuelResultSound>();
    fanfare.game = &parts.game;
    fanfare.duel = &parts.duel;
    fanfare.win = MakeClip("win", 1.2f);
    fanfare.lose = MakeClip("lose", 1.2f);
}
}  // namespace

// Builds from back to front: shade at endGame, frame one above, title, trophy and result texts two
// above, buttons three above. A new element needs a depth that keeps it over the frame.
void BuildEndPanel(ArmWrestlingParts& parts) {
    World& world = parts.world;
    GameObject& panel = MakeNode(world, "EndGamePanel", parts.canvas);
    MakeTint(world, "EndGameShade", panel, {0.0f, 0.0f, 0.0f, 0.55f}, {0.0f, 0.0f, 720.0f, 1280.0f}, endGame);
    MakeSprite(world, "EndGameFrame", panel, {"panel"}, {0.0f, 0.0f, 600.0f, 720.0f}, endGame + 1);
    MakeLabel(world, "GameOverTitle", panel, "GAME OVER", {0.0f, 280.0f, 520.0f, 0.0f}, endGame + 2,
              {.fontSize = 64, .color = palette::gold});
    MakeSprite(world, "EndGameTrophy", panel, {"trophy"}, {0.0f, 100.0f, 220.0f, 220.0f}, endGame + 2);
    BuildResult(parts, panel);
    // Loads this scene again by its own name, so another duel starts from a newly built scene and
    // nothing here has to reset the old one.
    BuildLoadButton(world, panel, "PlayAgainButton", "button_green", "PLAY AGAIN",
                    {-125.0f, buttonsY, 270.0f, 100.0f}, ArmWrestlingSceneName);
    BuildLoadButton(world, panel, "MenuButton", "button_blue", "MENU", {145.0f, buttonsY, 220.0f, 100.0f},
                    MiniGameChoiceSceneName);
    // The finished panel is left switched off, and the menu receives it as its endGameContainer.
    panel.SetActive(false);
    parts.menu.endGameContainer = &panel;
}
