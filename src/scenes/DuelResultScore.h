#pragma once
// A duel reports no running score to the game controller (its game type is None), so the
// end-of-game panel would show no score. This hands the duel's points to the record keeper's
// end-of-game label when the panel opens. It sits on the end-of-game panel.
#include "platform/Component.h"
#include "platform/Ref.h"

class ArmControll;
class BestScore;

class DuelResultScore : public Component {
public:
    Ref<ArmControll> duel;
    Ref<BestScore> record;

    void OnEnable() override;
};
