#pragma once
// What the builders of the arm-wrestling scene share while they put it together: the world, the
// canvas and the four controllers whose fields the panels fill in.
#include <glm/glm.hpp>
#include <string>

#include "platform/GameObject.h"
#include "platform/World.h"

class ArmControll;
class BestScore;
class EpicGame;
class EpicSelect;

struct ArmWrestlingParts {
    World& world;
    GameObject& canvas;
    EpicGame& game;
    BestScore& record;
    EpicSelect& menu;
    ArmControll& duel;
};

// Drawing order, lowest first; a control's hit depth is its picture's.
namespace arm_wrestling_depth {
inline constexpr int location = 0;
inline constexpr int table = 5;
inline constexpr int body = 10;
inline constexpr int arm = 20;
inline constexpr int hud = 30;
inline constexpr int countdown = 40;
inline constexpr int menu = 100;
inline constexpr int help = 200;
inline constexpr int endGame = 300;
}  // namespace arm_wrestling_depth

// The arena is always on screen: locations, table, both duellists and their arms.
void BuildArena(ArmWrestlingParts& parts);
void BuildGamePanel(ArmWrestlingParts& parts);
void BuildEndPanel(ArmWrestlingParts& parts);
void BuildOnePlayerMenu(ArmWrestlingParts& parts);
void BuildTwoPlayerMenu(ArmWrestlingParts& parts);
void BuildHelpPanel(ArmWrestlingParts& parts);

// A fighter as the menus show one: portrait, name, and the "HARD" badge from index 10 on.
GameObject& BuildFighterCard(World& world, GameObject& parent, const std::string& name, int index,
                             glm::vec2 at, float size, int depth);
// Menu controls click when pressed.
void AddClickSound(GameObject& control);
