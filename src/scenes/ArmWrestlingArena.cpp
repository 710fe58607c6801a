// The table seen from above: the first player sits at the bottom of the phone, the opponent across
// at the top. Each forearm hangs from a pivot at the clasped hands in the middle of the table and
// reaches out to its player's elbow, so that turning the two pivots against each other swings
// both elbows the same way: it reads as the locked hands being forced toward one side.
#include <string>

#include "duels/ArmControll.h"
#include "game/EpicGame.h"
#include "scenes/ArmWrestlingCast.h"
#include "scenes/ArmWrestlingParts.h"
#include "scenes/ArmWrestlingTuning.h"
#include "scenes/SceneWidgets.h"

namespace {
using namespace arm_wrestling_depth;

// A side of the table: +1 for the first player (below the table), −1 for the opponent (above).
struct Side {
    std::string tag;     // "FP" or "SP", as the duel's fields name them
    std::string prefix;  // "fp" or "sp", as the pictures are named
    float facing;
};

constexpr float armWidth = 90.0f;
constexpr float armLength = 315.0f;  // 3/4 of the picture
constexpr float fistInset = 45.0f;   // the fist's middle lies this far in from the picture's end
// The right shoulder lies next to the elbow; the body sits off to its owner's left.
constexpr float bodyOffsetX = -120.0f;
constexpr float shoulderY = -345.0f;
constexpr float headY = -290.0f;
constexpr float headSize = 220.0f;

Sprite Picture(const std::string& kind, const Side& side, int index) {
    return {kind + "_" + side.prefix + "_" + std::to_string(index)};
}

void BuildLocations(ArmWrestlingParts& parts, GameObject& arena) {
    GameObject& holder = MakeNode(parts.world, "Locations", arena);
    for (std::size_t i = 0; i < arm_wrestling_cast::locations.size(); ++i) {
        const std::string n = std::to_string(i);
        UISprite& view = MakeSprite(parts.world, "LocationBackground_" + n, holder, {"location_" + n},
                                    {0.0f, 0.0f, 720.0f, 1280.0f}, location);
        view.gameObject().SetActive(false);  // the game controller opens the chosen one
        parts.game.placeModels.emplace_back(&view.gameObject());
    }
}

void FillPictureLists(ArmControll& duel) {
    const Side fp{"FP", "fp", 1.0f}, sp{"SP", "sp", -1.0f};
    for (int i = 0; i < static_cast<int>(arm_wrestling_cast::fighters.size()); ++i) {
        duel.HeadsFP.push_back(Picture("head", fp, i));
        duel.SholdersFP.push_back(Picture("shoulder", fp, i));
        duel.ArmsFP.push_back(Picture("arm", fp, i));
        duel.HeadsSP.push_back(Picture("head", sp, i));
        duel.SholdersSP.push_back(Picture("shoulder", sp, i));
        duel.ArmsSP.push_back(Picture("arm", sp, i));
    }
}

void BuildBody(ArmWrestlingParts& parts, GameObject& arena, const Side& side) {
    const float x = bodyOffsetX * side.facing;
    UISprite& shoulders = MakeSprite(parts.world, "Shoulder" + side.tag, arena, Picture("shoulder", side, 0),
                                     {x, shoulderY * side.facing, 380.0f, 180.0f}, body);
    UISprite& head = MakeSprite(parts.world, "Head" + side.tag, arena, Picture("head", side, 0),
                                {x, headY * side.facing, headSize, headSize}, body + 1);
    ArmControll& duel = parts.duel;
    (side.facing > 0.0f ? duel.currentSholderFP : duel.currentSholderSP) = &shoulders;
    (side.facing > 0.0f ? duel.currentHeadFP : duel.currentHeadSP) = &head;
}

// Pivot (the duel turns it) → pose (undoes the starting angle, so the arm starts upright) →
// the forearm picture, fist at the pivot.
void BuildArm(ArmWrestlingParts& parts, GameObject& arena, const Side& side) {
    GameObject& pivot = MakeNode(parts.world, "Arm" + side.tag, arena);
    pivot.transform().SetLocalEulerAngles({0.0f, 0.0f, arm_wrestling_tuning::armStartAngle});
    GameObject& pose = MakeNode(parts.world, "Arm" + side.tag + "Pose", pivot);
    pose.transform().SetLocalEulerAngles({0.0f, 0.0f, -arm_wrestling_tuning::armStartAngle});
    const float towardElbow = -(armLength * 0.5f - fistInset) * side.facing;
    // The first player's arm lies over the opponent's, nearer the camera.
    UISprite& forearm =
        MakeSprite(parts.world, "Arm" + side.tag + "Picture", pose, Picture("arm", side, 0),
                   {0.0f, towardElbow, armWidth, armLength}, side.facing > 0.0f ? arm + 1 : arm);
    ArmControll& duel = parts.duel;
    (side.facing > 0.0f ? duel.armFP : duel.armSP) = &pivot;
    (side.facing > 0.0f ? duel.currentArmFP : duel.currentArmSP) = &forearm;
}
}  // namespace

void BuildArena(ArmWrestlingParts& parts) {
    GameObject& arena = MakeNode(parts.world, "Arena", parts.canvas);
    BuildLocations(parts, arena);
    MakeSprite(parts.world, "Table", arena, {"table"}, {0.0f, 0.0f, 720.0f, 260.0f}, table);
    const Side sides[] = {{"SP", "sp", -1.0f}, {"FP", "fp", 1.0f}};
    for (const Side& side : sides) BuildBody(parts, arena, side);
    for (const Side& side : sides) BuildArm(parts, arena, side);
    FillPictureLists(parts.duel);
}
