/*
 * Each pass copies the controller's inside flag onto the two cameras and gives both the open
 * yard's sky, doing nothing unless all three references are present.
 */
#include "scenes/WorldCameraView.h"

#include "game/EpicGame.h"

void WorldCameraView::Follow() {
    EpicGame* running = check.Need(game, "game");
    Camera* follow = check.Need(outside, "outside");
    Camera* seat = check.Need(inside, "inside");
    if (!running || !follow || !seat) return;
    const bool in = running->cameraIsInside;
    // Equal values mean the follow camera is in the wrong state, so SetEnabled runs only on a
    // change.
    if (follow->enabled() == in) follow->SetEnabled(!in);
    if (seat->enabled() != in) seat->SetEnabled(in);
    const glm::vec4 sky = Sky(*running);
    follow->backgroundColor = sky;
    seat->backgroundColor = sky;
}

glm::vec4 WorldCameraView::Sky(const EpicGame& running) const {
    for (std::size_t i = 0; i < running.placeModels.size() && i < skies.size(); ++i) {
        if (running.placeModels[i].Get() == running.place.Get()) return skies[i];
    }
    // No matching place falls back to the first sky, or opaque black without any.
    return skies.empty() ? glm::vec4(0.0f, 0.0f, 0.0f, 1.0f) : skies.front();
}
