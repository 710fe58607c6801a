#pragma once
// The base of a component that presents a duel: while it is enabled it hears the duel's pushes
// and its winner (Duel), and reacts by overriding OnPushed and OnWinner.
#include "duels/Duel.h"
#include "platform/Component.h"
#include "platform/Ref.h"

class DuelListener : public Component {
public:
    Ref<Duel> duel;

    void OnEnable() override;
    void OnDisable() override;

protected:
    virtual void OnPushed(const DuelPush& /*push*/) {}
    virtual void OnWinner(const DuelWinner& /*winner*/) {}

private:
    void HearPush(const DuelPush& push) { OnPushed(push); }
    void HearWinner(const DuelWinner& winner) { OnWinner(winner); }

    Ref<Duel> heard;  // the duel subscribed to, which `duel` may no longer name
};
