#include "menu/MyButton.h"

#include "platform/Debug.h"

void MyButton::OnPress(bool /*pressed*/) {
    // A press and its release both arrive here; only the first may start the game.
    if (isPressed) return;
    Debug::Log("Pes");
    isPressed = true;
    if (EpicSelect* menu = LC.Get()) {
        menu->LoadTwoPlayers();
    } else {
        Debug::LogError("MyButton.OnPress: LC is not set or was destroyed; no two-player game is started");
    }
}
