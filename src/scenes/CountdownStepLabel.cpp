/*
 * Remembers the last picture seen and looks up its words only when it changes; a picture not
 * listed in steps leaves the previous text standing.
 */
#include "scenes/CountdownStepLabel.h"

void CountdownStepLabel::LateUpdate() {
    UISprite* widget = picture.Get();
    if (!widget || widget->sprite == shown) return;
    shown = widget->sprite;
    UILabel* text = label.Get();
    if (!text) return;
    for (const auto& [step, words] : steps) {
        if (step == shown) {
            text->SetText(words);
            return;
        }
    }
}
