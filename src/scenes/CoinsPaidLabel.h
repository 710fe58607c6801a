#pragma once
// Shows on the end-of-game panel what the game paid: the balance as the panel shows, minus the
// balance as it stood before the game began ("+135"; "+0" for a game that paid nothing). It
// reads the reward controller's balance, which is what was really paid, whatever the duel scored.
// It sits outside the panel, so that it keeps counting while the panel is hidden.
//
// It hears the game controller's start and end: the balance is taken when a game opens, and the
// panel is read in the frame's LateUpdate after the game ended, when whatever that frame pays
// has been paid. In between it rests out of the frame's walks. Without a game controller it
// follows the panel every frame instead.
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/ui/UILabel.h"

class EpicGame;
class RewardedVideoController;

class CoinsPaidLabel : public Component {
public:
    Ref<RewardedVideoController> rewards;
    Ref<GameObject> endPanel;
    Ref<UILabel> label;

    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void GameStarted();
    void GameEnded();
    void Follow();

    Ref<EpicGame> heard;  // the controller subscribed to
    int balanceBefore = 0;
    bool shown = false;
};
