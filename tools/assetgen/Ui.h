#pragma once
// Menu and duel interface art: buttons, badges, icons and the panel.
#include "Canvas.h"

enum class ButtonColor { Green, Blue, Orange, Red };

Canvas PillButton(ButtonColor color, int width, int height);
// A round button with a chevron pointing left (-1) or right (+1).
Canvas ArrowButton(int direction, int size);
// The big duel button; `nearSide` is the player at the bottom (blue), otherwise red.
Canvas PushButton(bool nearSide, int size);
Canvas Panel(int width, int height);
// "3", "2", "1" for steps 0 to 2, "GO!" for step 3.
Canvas CountdownBadge(int step, int size);
Canvas Logo(int width, int height);
Canvas Padlock(int size);
Canvas Coin(int size);
Canvas Trophy(int size);
Canvas PlainWhite(int size);
