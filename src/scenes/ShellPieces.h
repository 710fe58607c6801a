#pragma once
// The parts of the mini-game shell, each built into the parts the shell has so far.
#include "scenes/MiniGameShell.h"

// The arrows of the menu's pages, in page order, and those that turn the pages.
namespace shell_arrows {
inline constexpr const char* pageWhat[] = {"Location", "Character"};
inline constexpr const char* previousPage = "PrevPage";
inline constexpr const char* nextPage = "NextPage";
inline std::string Previous(const char* what) {
    return std::string("Prev") + what;
}
inline std::string Next(const char* what) {
    return std::string("Next") + what;
}
}  // namespace shell_arrows

void BuildShellGamePanel(ShellParts& parts);
void BuildShellEndPanel(ShellParts& parts, const MiniGameSetup& setup);
void BuildShellOnePlayerMenu(ShellParts& parts, const MiniGameSetup& setup);
void BuildShellTwoPlayerMenu(ShellParts& parts, const MiniGameSetup& setup);
void BuildShellHelpPanel(ShellParts& parts, const MiniGameSetup& setup);

// A character as the menus show one: portrait, name below it, and its badge when it has one.
GameObject& BuildCharacterCard(const UiBuilder& ui, const std::string& name, const ShellChoice& character,
                               glm::vec2 at, float size);
