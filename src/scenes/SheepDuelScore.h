#pragma once
// The shell's coin label over the game shows the sheep duel's score as it is paid: one for each
// counted tap of the one player, each of which the duel pays as a coin (times the chosen sheep's
// multiplier, which the balance and the end-of-game panel show). Two players earn nothing, so it
// stays at 0 for them. It hears the duel's coinEarned while its object (the game panel) is shown.
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/ui/UILabel.h"

class SheepControl;

class SheepDuelScore : public Component {
public:
    Ref<SheepControl> duel;
    Ref<UILabel> label;

    void OnEnable() override;
    void OnDisable() override;

private:
    void Earned();

    Ref<SheepControl> heard;  // the duel subscribed to
    int score = 0;
};
