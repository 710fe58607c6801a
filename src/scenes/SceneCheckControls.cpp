// What the scene's controls need: something to do when clicked, a key to answer to, and a UI
// event camera to turn fingers into presses at all. The controls are the engine's, which knows
// nothing of scene rules, so their rules are registered from here.
#include <fmt/format.h>

#include "game/SceneRules.h"
#include "platform/GameObject.h"
#include "platform/ui/UIBoxCollider.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UICamera.h"
#include "platform/ui/UIKeyBinding.h"

namespace {

void CheckButton(const UIButton& button, const SceneContents&, SceneReport& report) {
    if (button.onClick) return;
    report.Violation(
        fmt::format("UIButton.onClick on {} is not set; the control does nothing", button.gameObject().name));
}

void CheckKeyBinding(const UIKeyBinding& binding, const SceneContents&, SceneReport& report) {
    if (binding.key != KeyCode::None) return;
    report.Violation(fmt::format("UIKeyBinding.key on {} is not set", binding.gameObject().name));
}

// Said once per scene, of its first hit area.
void CheckHitArea(const UIBoxCollider& hitArea, const SceneContents& scene, SceneReport& report) {
    if (&hitArea != scene.First<UIBoxCollider>() || scene.First<UICamera>()) return;
    report.Violation(fmt::format(
        "UICamera: the scene has controls (UIBoxCollider on {}, ...) but no UICamera to press them",
        hitArea.gameObject().name));
}

}  // namespace

void RegisterControlRules() {
    SceneRules::Register(&CheckButton);
    SceneRules::Register(&CheckKeyBinding);
    SceneRules::Register(&CheckHitArea);
}
