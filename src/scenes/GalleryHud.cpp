/*
 * Polls the controller and the rifle each frame and writes their figures to the labels; an empty
 * reference just leaves its label as it was.
 */
#include "scenes/GalleryHud.h"

#include <fmt/format.h>

#include <algorithm>

#include "game/EpicGame.h"
#include "game/NumberText.h"
#include "shooting/sniper.h"

namespace {
void Show(const Ref<UILabel>& label, const std::string& text) {
    UILabel* widget = label.Get();
    if (widget && widget->text() != text) widget->SetText(text);
}
}  // namespace

std::string GalleryHud::HealthText(float health) {
    // The floor of zero keeps a hit past the last point from showing a negative number: -3 gives
    // "HP 0".
    return fmt::format("HP {}", std::max(0, TruncateToInt(health)));
}

std::string GalleryHud::AmmoText(int clip, int reserve) {
    return fmt::format("{} / {}", clip, reserve);
}

void GalleryHud::LateUpdate() {
    if (const EpicGame* controller = game.Get()) {
        Show(scoreLabel, std::to_string((controller->countPickUpItems + controller->headshot) * 10));
        Show(healthLabel, HealthText(controller->HP));
    }
    if (const sniper* weapon = rifle.Get()) Show(ammoLabel, AmmoText(weapon->currentammo, weapon->ammo));
}
