/*
 * Reads the balance afresh from the preferences at each enable, with 0 when none is stored.
 */
#include "scenes/CoinBalanceLabel.h"

#include <string>

#include "platform/prefs/PlayerPrefs.h"

int CoinBalanceLabel::StoredBalance() {
    return PlayerPrefs::GetInt(balanceKey, 0);
}

void CoinBalanceLabel::OnEnable() {
    if (UILabel* text = label.Get()) text->SetText(std::to_string(StoredBalance()));
}
