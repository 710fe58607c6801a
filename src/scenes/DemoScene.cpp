#include "scenes/DemoScene.h"

#include <fmt/format.h>

#include "platform/Debug.h"
#include "platform/Time.h"
#include "platform/World.h"
#include "platform/ui/UICamera.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"

namespace {
class DemoTicker : public Component {
public:
    Ref<UILabel> label;
    float degreesPerSecond = 90.0f;

    void Start() override {
        Debug::Log("Demo scene started");
        InvokeRepeating("Tick", &DemoTicker::Tick, 1.0f, 1.0f);
    }
    void Update() override { transform().Rotate({0.0f, 0.0f, degreesPerSecond * Time::deltaTime()}); }

private:
    void Tick() {
        ++seconds;
        if (label) label->SetText(fmt::format("{} s", seconds));
        Debug::Log(fmt::format("Demo tick {}", seconds));
    }
    int seconds = 0;
};
}  // namespace

void RegisterDemoScene() {
    World::RegisterScene(DemoSceneName, [](World& world) {
        GameObject& root = world.CreateGameObject("UI Root");
        root.AddComponent<UICamera>();
        GameObject& title = world.CreateGameObject("Title", &root);
        title.transform().SetLocalPosition({0, 300, 0});
        auto& titleLabel = title.AddComponent<UILabel>();
        titleLabel.SetText("Pocket Duels");
        titleLabel.fontSize = 72;
        GameObject& counter = world.CreateGameObject("Counter", &root);
        auto& counterLabel = counter.AddComponent<UILabel>();
        counterLabel.SetText("0 s");
        GameObject& badge = world.CreateGameObject("Badge", &root);
        badge.transform().SetLocalPosition({0, -300, 0});
        auto& sprite = badge.AddComponent<UISprite>();
        sprite.sprite = {"coin"};
        sprite.width = sprite.height = 200;
        auto& ticker = badge.AddComponent<DemoTicker>();
        ticker.label = &counterLabel;
    });
}
