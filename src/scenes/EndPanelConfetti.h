#pragma once
// Confetti over the end-of-game panel of a duel scene. It falls from above the view on a layer of
// its own, seen only by a camera that draws over the UI, and it starts when the panel shows: the
// game is over and game time has stopped, so its ParticleNoTimeScale keeps it falling on real time.
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"

struct ShellParts;

namespace end_panel_confetti {
// The layer only the confetti camera sees; a scene's own world cameras leave it out.
inline constexpr int layer = 3;
inline constexpr unsigned layerMask = 1u << layer;
inline constexpr const char* cameraName = "ConfettiCamera";
inline constexpr const char* confettiName = "EndPanelConfetti";
}  // namespace end_panel_confetti

// On the end-of-game panel: shows the confetti with it.
class EndPanelConfettiStart : public Component {
public:
    Ref<GameObject> confetti;

    void OnEnable() override;
};

// Builds the camera and the confetti (hidden until the end-of-game panel shows) and the starter on
// the panel; returns the confetti.
GameObject& BuildEndPanelConfetti(ShellParts& parts);
