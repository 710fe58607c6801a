// The animator's boolean parameters choose which flip-book plays on the sprite renderer, in game time.
#include <gtest/gtest.h>

#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/World.h"
#include "platform/animation/Animation.h"
#include "platform/render/SpriteRenderer.h"

namespace {

// Runs three flip-books on one sprite renderer and reads back, step by step, which picture is
// shown. The constructor registers the books while the object is inactive, so the animator wakes
// with its whole choice in place. The tests then set booleans and compare the current book and
// sprite, before and after stepping the world. At 10 pictures a second and 0.05 s a step, a
// picture lasts two steps.
class AnimatorFlipBookTest : public ::testing::Test {
protected:
    AnimatorFlipBookTest() {
        GameObject& sheep = world.CreateGameObject("Sheep");
        sheep.SetActive(false);
        renderer = &sheep.AddComponent<SpriteRenderer>();
        animator = &sheep.AddComponent<Animator>();
        animator->AddFlipBook({"idle", {{"idle0"}, {"idle1"}}, 10.0f, true, {}});
        animator->AddFlipBook({"run", {{"run0"}, {"run1"}, {"run2"}}, 10.0f, true, {"Fight"}});
        animator->AddFlipBook({"punch", {{"punch0"}, {"punch1"}}, 10.0f, false, {"Fight", "Punch"}});
        sheep.SetActive(true);
    }
    // Reads the sprite after the step, so the first entry is the picture at 0.05 s, not the
    // starting one.
    std::vector<std::string> Shown(int frames) {
        std::vector<std::string> names;
        for (int i = 0; i < frames; ++i) {
            world.Step(0.05f);
            names.push_back(renderer->sprite.name);
        }
        return names;
    }

    World world;
    SpriteRenderer* renderer = nullptr;
    Animator* animator = nullptr;
};

TEST_F(AnimatorFlipBookTest, ParametersChooseTheFlipBookAndANewChoiceStartsAtItsFirstFrame) {
    EXPECT_EQ(animator->currentFlipBook(), "idle");
    EXPECT_EQ(renderer->sprite.name, "idle0");
    EXPECT_EQ(Shown(4), (std::vector<std::string>{"idle0", "idle1", "idle1", "idle0"}));
    animator->SetBool("Punch", true);  // not enough alone: punch needs Fight too
    EXPECT_EQ(animator->currentFlipBook(), "idle");
    // The conditions of run and punch both hold now; punch, with the longer list, must win.
    animator->SetBool("Fight", true);
    EXPECT_EQ(animator->currentFlipBook(), "punch");
    animator->SetBool("Punch", false);
    EXPECT_EQ(animator->currentFlipBook(), "run");
    EXPECT_EQ(renderer->sprite.name, "run0");
    EXPECT_EQ(Shown(5), (std::vector<std::string>{"run0", "run1", "run1", "run2", "run2"}));
    animator->SetBool("Fight", true);  // chosen again: keeps running
    EXPECT_EQ(renderer->sprite.name, "run2");
    EXPECT_EQ(Shown(2), (std::vector<std::string>{"run0", "run0"}));
}

TEST_F(AnimatorFlipBookTest, AFlipBookWithoutLoopHoldsItsLastFrameAndGameTimeZeroHaltsIt) {
    animator->SetBool("Fight", true);
    animator->SetBool("Punch", true);
    // Two pictures last 0.2 s, so a looping book would be back at punch0 on the fourth step.
    EXPECT_EQ(Shown(6),
              (std::vector<std::string>{"punch0", "punch1", "punch1", "punch1", "punch1", "punch1"}));
    animator->SetBool("Punch", false);
    // The steps still run, but none of their 0.05 s reaches the animator; run0 comes from the
    // parameter change alone.
    Time::SetTimeScale(0.0f);
    EXPECT_EQ(Shown(10), std::vector<std::string>(10, "run0"));
}

}  // namespace
