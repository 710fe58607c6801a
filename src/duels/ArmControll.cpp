#include "duels/ArmControll.h"

#include <fmt/format.h>

#include "game/EpicGame.h"
#include "game/FieldCheck.h"
#include "platform/Debug.h"
#include "platform/Random.h"

void ArmControll::Start() {
    EG = EpicGame::Instance;
}

void ArmControll::OnePlayerActivate(int player) {
    const char* where = "ArmControll.OnePlayerActivate";
    currenFPNMB = player == 0 ? 1 : player;
    ShowPicture(currentHeadFP, "currentHeadFP", HeadsFP, "HeadsFP", player, where);
    ShowPicture(currentSholderFP, "currentSholderFP", SholdersFP, "SholdersFP", player, where);
    ShowPicture(currentArmFP, "currentArmFP", ArmsFP, "ArmsFP", player, where);
    const int opponent = Random::Range(0, static_cast<int>(HeadsSP.size()));
    ShowPicture(currentHeadSP, "currentHeadSP", HeadsSP, "HeadsSP", opponent, where);
    ShowPicture(currentSholderSP, "currentSholderSP", SholdersSP, "SholdersSP", opponent, where);
    ShowPicture(currentArmSP, "currentArmSP", ArmsSP, "ArmsSP", opponent, where);
    // Every ten characters the duel gets harder: pushes turn further and the bot pushes sooner.
    const float k = static_cast<float>(player / 10);
    rotationSpeed = rotationSpeed + k;
    botPower = botPower - k;
    if (botPower <= 0.0f) {
        Debug::LogError(
            fmt::format("{}: botPower is {} after the lowering for character {}; the bot would push "
                        "every frame",
                        where, botPower, player));
    }
}

void ArmControll::TwoPlayersActivate(int firstPlayer, int secondPlayer) {
    const char* where = "ArmControll.TwoPlayersActivate";
    ShowPicture(currentHeadFP, "currentHeadFP", HeadsFP, "HeadsFP", firstPlayer, where);
    ShowPicture(currentSholderFP, "currentSholderFP", SholdersFP, "SholdersFP", firstPlayer, where);
    ShowPicture(currentArmFP, "currentArmFP", ArmsFP, "ArmsFP", firstPlayer, where);
    ShowPicture(currentHeadSP, "currentHeadSP", HeadsSP, "HeadsSP", secondPlayer, where);
    ShowPicture(currentSholderSP, "currentSholderSP", SholdersSP, "SholdersSP", secondPlayer, where);
    ShowPicture(currentArmSP, "currentArmSP", ArmsSP, "ArmsSP", secondPlayer, where);
    twoPlayers = true;
    rotationSpeed = rotationSpeed + static_cast<float>(firstPlayer / 10);
}

void ArmControll::RoundBegins() {
    FieldCheck check;
    if (GameObject* button = check.Need(firstPlayerBtn, "ArmControll.RoundBegins", "firstPlayerBtn")) {
        button->SetActive(true);
    }
    if (twoPlayers) {
        if (GameObject* button = check.Need(secondPlayerBtn, "ArmControll.RoundBegins", "secondPlayerBtn")) {
            button->SetActive(true);
        }
        return;
    }
    Debug::Log("Lolo");
    InvokeRepeating("PushSP", &ArmControll::PushSP, 0.05f, botPower);
}

void ArmControll::PushFP() {
    if (winnerReported) return;
    const char* where = "ArmControll.PushFP";
    TurnArm(armFP, "armFP", rotationSpeed, where);
    TurnArm(armSP, "armSP", -rotationSpeed, where);
    score = score + currenFPNMB + (twoPlayers ? 1 : 0);
    ShowScore();
    if (!LandsInWinningWindow(armFP, "armFP", where)) return;
    PayCoins(score);
    ReportWinner(false, where);
}

void ArmControll::PushSP() {
    if (winnerReported) return;
    const char* where = "ArmControll.PushSP";
    TurnArm(armFP, "armFP", -rotationSpeed, where);
    TurnArm(armSP, "armSP", rotationSpeed, where);
    if (twoPlayers) {
        score = score + 1;
        ShowScore();
    }
    if (!LandsInWinningWindow(armSP, "armSP", where)) return;
    if (twoPlayers) PayCoins(score);  // a bot's win pays nothing
    ReportWinner(true, where);
}

// ---- helpers -----------------------------------------------------------------------------------

void ArmControll::ShowPicture(const Ref<UISprite>& widget, const char* widgetName,
                              const std::vector<Sprite>& pictures, const char* listName, int index,
                              const char* where) {
    FieldCheck check;
    const Sprite* picture = check.Entry(pictures, index, where, listName, "character index");
    UISprite* target = check.Need(widget, where, widgetName);
    if (picture && target) target->sprite = *picture;
}

void ArmControll::TurnArm(const Ref<GameObject>& arm, const char* armName, float degrees, const char* where) {
    GameObject* object = FieldCheck().Need(arm, where, armName);
    if (!object) return;
    Transform& turned = object->transform();
    glm::vec3 angles = turned.localEulerAngles();
    angles.z += degrees;
    turned.SetLocalEulerAngles(angles);
}

bool ArmControll::LandsInWinningWindow(const Ref<GameObject>& arm, const char* armName, const char* where) {
    GameObject* object = FieldCheck().Need(arm, where, armName);
    if (!object) return false;
    const float z = object->transform().localEulerAngles().z;  // normalised to 0 up to 360
    return z > winLow && z < winHigh;
}

void ArmControll::ShowScore() {
    if (UILabel* label = FieldCheck().Need(scoreText, "ArmControll", "scoreText"))
        label->SetText(std::to_string(score));
}

void ArmControll::ReportWinner(bool whoWin, const char* where) {
    // A push may still arrive after the end (a catch-up of the bot's call within the same frame,
    // or a control that stays reachable); it must neither pay nor end the game a second time.
    winnerReported = true;
    if (EpicGame* game = FieldCheck().Need(EG, where, "EG")) game->GameOver(whoWin);
}

void ArmControll::PayCoins(int amount) {
    // The reward controller does not exist yet; this is the one place that will call it.
    Debug::LogWarning(
        fmt::format("ArmControll: no reward controller in this scene; {} coins not paid", amount));
}
