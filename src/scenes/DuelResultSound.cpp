#include "scenes/DuelResultSound.h"

#include "audio/AudioPlayer.h"
#include "duels/ArmControll.h"
#include "game/EpicGame.h"

void DuelResultSound::OnEnable() {
    EpicGame* controller = game.Get();
    ArmControll* arms = duel.Get();
    if (!AudioPlayer::Instance || !controller || !controller->playerWon || !arms) return;
    // The winner text is the one record of who won that outlives the game.
    const bool botWon = !arms->twoPlayers && controller->playerWon->text() == "Second Player Won!";
    AudioPlayer::Instance->PlaySound(botWon ? lose : win);
}
