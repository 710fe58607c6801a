// The pictures a scene shows as it stands: those of enabled picture widgets and renderers on
// active objects, each once, in creation order.
#include <gtest/gtest.h>

#include "app/ShownPictures.h"
#include "platform/World.h"
#include "platform/render/ParticleSystemRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/WorldSprite.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"
#include "platform/ui/UITexture.h"

namespace {
// Fills one world with each kind of picture component beside things that must add nothing, then
// compares a single ShownPictures call with an ordered list. The order is part of the check, and
// "panel", used by two sprites, may stand in it only at its first place. A sprite with no picture
// named and a label must leave no entry, not even an empty one.
TEST(ShownPicturesTest, EnabledPicturesOnActiveObjectsEachOnceInCreationOrder) {
    World world;
    GameObject& panel = world.CreateGameObject("Panel");
    panel.AddComponent<UISprite>().sprite = {"panel"};
    world.CreateGameObject("Tile", &panel).AddComponent<UITexture>().texture = {"thumb"};
    world.CreateGameObject("Again", &panel).AddComponent<UISprite>().sprite = {"panel"};
    world.CreateGameObject("Plain").AddComponent<UISprite>();  // a rectangle of colour
    world.CreateGameObject("Words").AddComponent<UILabel>().SetText("no picture");
    world.CreateGameObject("Ground").AddComponent<SpriteRenderer>().sprite = {"ground"};
    world.CreateGameObject("Billboard").AddComponent<WorldSprite>().sprite = {"tree"};
    world.CreateGameObject("Sparks").AddComponent<ParticleSystemRenderer>().sprite = {"spark"};
    GameObject& hidden = world.CreateGameObject("Hidden");
    // This object is itself active; only its parent is switched off below, so its picture drops
    // out through the parent's state.
    world.CreateGameObject("Inside", &hidden).AddComponent<UISprite>().sprite = {"hidden"};
    hidden.SetActive(false);
    UISprite& off = world.CreateGameObject("Off").AddComponent<UISprite>();
    off.sprite = {"disabled"};
    off.SetEnabled(false);
    EXPECT_EQ(ShownPictures(world), (std::vector<std::string>{"panel", "thumb", "ground", "tree", "spark"}));
}
}  // namespace
