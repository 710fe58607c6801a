#pragma once
// Shows on the end-of-game panel what the game paid: the balance as the panel shows, minus the
// balance as it stood before the game began ("+135"; "+0" for a game that paid nothing). It
// reads the reward controller's balance, which is what was really paid, whatever the duel scored.
// It sits outside the panel, so that it keeps counting while the panel is hidden.
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/ui/UILabel.h"

class RewardedVideoController;

class CoinsPaidLabel : public Component {
public:
    Ref<RewardedVideoController> rewards;
    Ref<GameObject> endPanel;
    Ref<UILabel> label;

    void Start() override { Follow(); }
    void LateUpdate() override { Follow(); }

private:
    void Follow();

    int balanceBefore = 0;
    bool shown = false;
};
