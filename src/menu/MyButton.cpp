#include "menu/MyButton.h"

#include <fmt/format.h>

#include "game/FieldCheck.h"
#include "game/SceneRules.h"
#include "platform/Debug.h"

void MyButton::OnPress(bool /*pressed*/) {
    // A press and its release both arrive here; only the first may start the game.
    if (isPressed) return;
    Debug::Log("Pes");
    isPressed = true;
    if (EpicSelect* menu = LC.Get()) {
        menu->LoadTwoPlayers();
    } else {
        Debug::LogError(Place() + ": LC is not set or was destroyed; no two-player game is started");
    }
}

namespace {
[[maybe_unused]] const bool rulesRegistered = SceneRules::Register(&MyButton::CheckScene);
}  // namespace

void MyButton::CheckScene(const MyButton& start, const SceneContents& /*scene*/, SceneReport& report) {
    if (start.LC) return;
    report.Violation(fmt::format("MyButton.LC on {} is not set; the control starts no two-player game",
                                 start.gameObject().name));
}
