// The confetti over the end-of-game panel of the duel scenes, played whole by the simulated
// player: hidden while the game runs, shown with the panel, falling on real time while game time
// stands still, and drawn over the UI by its own camera alone.
#include <algorithm>
#include <vector>

#include "platform/Time.h"
#include "platform/render/Camera2D.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/ParticleSystemRenderer.h"
#include "platform/render/RenderList.h"
#include "scenes/ArmWrestlingScene.h"
#include "scenes/EndPanelConfetti.h"
#include "scenes/SceneTestSupport.h"
#include "scenes/SheepDuelScene.h"

namespace {
using namespace end_panel_confetti;
using scene_test::SceneTest;

struct DuelScene {
    const char* name;
    CommandLine options;
};

void PrintTo(const DuelScene& scene, std::ostream* os) {
    *os << scene.name;
}

class EndPanelConfettiTest : public SceneTest, public ::testing::WithParamInterface<DuelScene> {
protected:
    std::vector<const Renderer2D*> SeenBy(const Camera2D& camera) const {
        std::vector<const Renderer2D*> seen;
        RenderList::Renderers(*world, camera, seen);
        return seen;
    }
};

TEST_P(EndPanelConfettiTest, FallsOverTheEndPanelOnRealTimeOnceTheGameIsOver) {
    ASSERT_TRUE(world->LoadScene(GetParam().name));
    GameObject& confetti = Object(confettiName);
    const Renderer2D* renderer = confetti.GetComponent<ParticleSystemRenderer>();
    EXPECT_FALSE(confetti.activeInHierarchy()) << "confetti while the menu shows";
    // The scene's own cameras, which draw under the UI, leave the confetti's layer out.
    std::vector<const Camera2D*> under;
    RenderList::Cameras(*world, false, under);
    for (const Camera2D* camera : under) EXPECT_FALSE(camera->Sees(layer)) << camera->gameObject().name;

    ASSERT_TRUE(PlayUntilOver(GetParam().options, 60.0));
    ASSERT_TRUE(confetti.activeInHierarchy());
    ASSERT_EQ(Time::timeScale(), 0.0f);
    const ParticleSystem& system = *confetti.GetComponent<ParticleSystem>();
    for (int i = 0; i < 30; ++i) world->Step(scene_test::frameTime);
    ASSERT_GT(system.particleCount(), 0);
    const glm::vec2 first = system.particles().front().position;
    world->Step(scene_test::frameTime);
    EXPECT_LT(system.particles().front().position.y, first.y) << "the confetti stopped with game time";

    std::vector<const Camera2D*> over;
    RenderList::Cameras(*world, true, over);
    ASSERT_EQ(over.size(), 1u);
    EXPECT_EQ(over[0]->gameObject().name, cameraName);
    EXPECT_EQ(SeenBy(*over[0]), std::vector<const Renderer2D*>{renderer});
}

INSTANTIATE_TEST_SUITE_P(Scenes, EndPanelConfettiTest,
                         ::testing::Values(DuelScene{ArmWrestlingSceneName, scene_test::OnePlayer(9.0f)},
                                           DuelScene{SheepDuelSceneName, scene_test::OnePlayer(8.0f)}));

}  // namespace
