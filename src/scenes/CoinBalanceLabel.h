#pragma once
// Shows the stored coin balance ("shopcurrency") whenever its label shows. It stands in for the
// reward controller, which owns the balance and will write the label itself; a scene builder also
// writes the balance in at build, so that showing the label is no change of text to a trace.
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/ui/UILabel.h"

class CoinBalanceLabel : public Component {
public:
    static constexpr const char* balanceKey = "shopcurrency";

    Ref<UILabel> label;

    static int StoredBalance();
    void OnEnable() override;
};
