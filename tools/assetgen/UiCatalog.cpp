/*
 * Queues one job for each interface sprite; the job draws the picture and hands it to the writer
 * under its name. The jobs hold the writer by reference, so it must outlive them. Sizes are fixed
 * here, and the drawing functions take them as arguments.
 */
#include "Catalog.h"
#include "Ui.h"

void QueueUiSprites(Jobs& jobs, AssetWriter& out) {
    for (int step = 0; step < 4; ++step)
        jobs.Add(
            [&out, step] { out.Sprite("countdown_" + std::to_string(step), CountdownBadge(step, 400)); });
    const std::pair<const char*, ButtonColor> buttons[] = {{"button_green", ButtonColor::Green},
                                                           {"button_blue", ButtonColor::Blue},
                                                           {"button_orange", ButtonColor::Orange},
                                                           {"button_red", ButtonColor::Red}};
    // Name and colour are captured by value because the array is gone once this function returns.
    // The copied pointers stay valid, since they point to string literals.
    for (const auto& [name, color] : buttons)
        jobs.Add([&out, name, color] { out.Sprite(name, PillButton(color, 400, 120)); });
    jobs.Add([&out] { out.Sprite("arrow_left", ArrowButton(-1, 120)); });
    jobs.Add([&out] { out.Sprite("arrow_right", ArrowButton(1, 120)); });
    jobs.Add([&out] { out.Sprite("push_fp", PushButton(true, 300)); });
    jobs.Add([&out] { out.Sprite("push_sp", PushButton(false, 300)); });
    jobs.Add([&out] { out.Sprite("panel", Panel(640, 900)); });
    jobs.Add([&out] { out.Sprite("lock", Padlock(96)); });
    jobs.Add([&out] { out.Sprite("coin", Coin(64)); });
    jobs.Add([&out] { out.Sprite("white", PlainWhite(16)); });
    jobs.Add([&out] { out.Sprite("logo", Logo(600, 220)); });
    jobs.Add([&out] { out.Sprite("trophy", Trophy(240)); });
}
