#pragma once
// The arm-wrestling duel: every push turns both arms, one way for the first player and the other
// way for the opponent (a bot on a fixed period, or a second player), until an arm lands in the
// winning window. It tells its presentation of every push and of the winner (Duel).
#include <vector>

#include "duels/Duel.h"
#include "game/FieldCheck.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"

class EpicGame;
class SceneContents;
class SceneReport;

class ArmControll : public Duel {
public:
    float rotationSpeed = 1.0f;
    float botPower = 1.0f;
    int currenFPNMB = 1;
    bool twoPlayers = false;
    int score = 0;
    Ref<UILabel> scoreText;
    Ref<GameObject> armFP;
    Ref<GameObject> armSP;
    Ref<UISprite> currentHeadFP;
    Ref<UISprite> currentSholderFP;
    Ref<UISprite> currentArmFP;
    std::vector<Sprite> HeadsFP;
    std::vector<Sprite> SholdersFP;
    std::vector<Sprite> ArmsFP;
    Ref<UISprite> currentHeadSP;
    Ref<UISprite> currentSholderSP;
    Ref<UISprite> currentArmSP;
    std::vector<Sprite> HeadsSP;
    std::vector<Sprite> SholdersSP;
    std::vector<Sprite> ArmsSP;
    Ref<GameObject> firstPlayerBtn;
    Ref<GameObject> secondPlayerBtn;
    Ref<EpicGame> EG;

    // The winning window of an arm's z angle, in degrees, both ends excluded.
    static constexpr float winLow = 10.0f;
    static constexpr float winHigh = 11.0f;

    void Start() override;

    void OnePlayerActivate(int player);
    void TwoPlayersActivate(int firstPlayer, int secondPlayer);
    void RoundBegins();
    void PushFP();
    void PushSP();

    // What the duel needs of its scene data, checked at load (game/SceneRules.h).
    static void CheckScene(const ArmControll& duel, const SceneContents& scene, SceneReport& report);

private:
    using Where = FieldCheck::Where;

    // The helpers below report on behalf of the operation that called them (`where`).
    void ShowPicture(const Ref<UISprite>& widget, const char* widgetName, const std::vector<Sprite>& pictures,
                     const char* listName, int index, Where where = Where::current());
    void TurnArm(const Ref<GameObject>& arm, const char* armName, float degrees,
                 Where where = Where::current());
    bool LandsInWinningWindow(const Ref<GameObject>& arm, const char* armName,
                              Where where = Where::current());
    void ShowScore(Where where = Where::current());
    void ReportWinner(bool whoWin, Where where = Where::current());
    void Tell(DuelSide side, bool won);
    void PayCoins(int amount);

    bool winnerReported = false;  // pushes that still arrive after the winner are ignored
};
