#pragma once
// What is the arm-wrestling scene's own inside the mini-game shell: the arena (locations, table,
// both duellists and their arms) and the push controls with what presents the duel.
#include "scenes/MiniGameShell.h"

class ArmControll;

// Drawing order of the arena, lowest first, below the shell's panels.
namespace arm_wrestling_depth {
inline constexpr int location = shell_depth::arena;
inline constexpr int table = location + 5;
inline constexpr int body = location + 10;
inline constexpr int arm = location + 20;
}  // namespace arm_wrestling_depth

// The object names of the push controls, which the simulated player taps.
namespace arm_wrestling_controls {
inline constexpr const char* pushFirstPlayer = "PushFirstPlayer";
inline constexpr const char* pushSecondPlayer = "PushSecondPlayer";
}  // namespace arm_wrestling_controls

void BuildArmWrestlingArena(ShellParts& parts, ArmControll& duel);
void BuildArmWrestlingControls(ShellParts& parts, ArmControll& duel);
