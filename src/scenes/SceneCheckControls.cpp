// What the scene's controls need: something to do when clicked, a key to answer to, and a UI
// event camera to turn fingers into presses at all.
#include <fmt/format.h>

#include "platform/ui/UIBoxCollider.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UICamera.h"
#include "platform/ui/UIKeyBinding.h"
#include "scenes/SceneCheckRules.h"

namespace scene_rules {

void CheckControls(const SceneContents& scene, SceneReport& report) {
    for (const UIButton* button : scene.All<UIButton>()) {
        if (!button->onClick) {
            report.Violation(fmt::format("UIButton.onClick on {} is not set; the control does nothing",
                                         button->gameObject().name));
        }
    }
    for (const UIKeyBinding* binding : scene.All<UIKeyBinding>()) {
        if (binding->key == KeyCode::None) {
            report.Violation(fmt::format("UIKeyBinding.key on {} is not set", binding->gameObject().name));
        }
    }
    const auto& hitAreas = scene.All<UIBoxCollider>();
    if (!hitAreas.empty() && scene.All<UICamera>().empty()) {
        report.Violation(
            fmt::format("UICamera: the scene has controls (UIBoxCollider on {}, ...) but no UICamera to "
                        "press them",
                        hitAreas.front()->gameObject().name));
    }
}

}  // namespace scene_rules
