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

void BuildLocations(ShellParts& parts, const UiBuilder& arena) {
    const UiBuilder holder = arena.Under(arena.Node("Locations")).AtDepth(location);
    for (std::size_t i = 0; i < arm_wrestling_cast::locations.size(); ++i) {
        const std::string n = std::to_string(i);
        UISprite& view = holder.Picture("LocationBackground_" + n, {"location_" + n}, fullScreen);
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

void BuildBody(const UiBuilder& arena, ArmControll& duel, const Side& side) {
    const float x = bodyOffsetX * side.facing;
    const UiBuilder bodies = arena.AtDepth(body);
    UISprite& shoulders = bodies.Picture("Shoulder" + side.tag, Picture("shoulder", side, 0),
                                         {x, shoulderY * side.facing, 380.0f, 180.0f});
    UISprite& head = bodies.Picture("Head" + side.tag, Picture("head", side, 0),
                                    {x, headY * side.facing, headSize, headSize}, 1);
    (side.facing > 0.0f ? duel.currentSholderFP : duel.currentSholderSP) = &shoulders;
    (side.facing > 0.0f ? duel.currentHeadFP : duel.currentHeadSP) = &head;
}

// Pivot (the duel turns it) → pose (undoes the starting angle, so the arm starts upright) →
// the forearm picture, fist at the pivot.
void BuildArm(const UiBuilder& arena, ArmControll& duel, const Side& side) {
    GameObject& pivot = arena.Node("Arm" + side.tag);
    pivot.transform().SetLocalEulerAngles({0.0f, 0.0f, arm_wrestling_tuning::armStartAngle});
    GameObject& pose = arena.Under(pivot).Node("Arm" + side.tag + "Pose");
    pose.transform().SetLocalEulerAngles({0.0f, 0.0f, -arm_wrestling_tuning::armStartAngle});
    const float towardElbow = -(armLength * 0.5f - fistInset) * side.facing;
    // The first player's arm lies over the opponent's, nearer the camera.
    UISprite& forearm = arena.Under(pose)
                            .AtDepth(side.facing > 0.0f ? arm + 1 : arm)
                            .Picture("Arm" + side.tag + "Picture", Picture("arm", side, 0),
                                     {0.0f, towardElbow, armWidth, armLength});
    (side.facing > 0.0f ? duel.armFP : duel.armSP) = &pivot;
    (side.facing > 0.0f ? duel.currentArmFP : duel.currentArmSP) = &forearm;
}
}  // namespace

void BuildArmWrestlingArena(ShellParts& parts, ArmControll& duel) {
    const UiBuilder arena = parts.ui.Under(parts.ui.Node("Arena"));
    BuildLocations(parts, arena);
    arena.AtDepth(table).Picture("Table", {"table"}, {0.0f, 0.0f, 720.0f, 260.0f});
    const Side sides[] = {{"SP", "sp", -1.0f}, {"FP", "fp", 1.0f}};
    for (const Side& side : sides) BuildBody(arena, duel, side);
    for (const Side& side : sides) BuildArm(arena, duel, side);
    FillPictureLists(duel);
}
