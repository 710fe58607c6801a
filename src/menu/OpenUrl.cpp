#include "menu/OpenUrl.h"

#include <fmt/format.h>

#include "game/SceneRules.h"
#include "platform/Application.h"
#include "platform/GameObject.h"

void OpenUrl::Start() {
    if (!android) gameObject().SetActive(false);
}

void OpenUrl::OnClick() {
    Application::OpenURL(andoidURL);
}

// ---- scene rules -------------------------------------------------------------------------------

namespace {
[[maybe_unused]] const bool rulesRegistered = SceneRules::Register(&OpenUrl::CheckScene);
}  // namespace

void OpenUrl::CheckScene(const OpenUrl& link, const SceneContents& /*scene*/, SceneReport& report) {
    // Where the flag is off the button hides itself and its link is never opened.
    if (!link.android || Application::IsOpenableUrl(link.andoidURL)) return;
    report.Violation(
        fmt::format("OpenUrl.andoidURL \"{}\" on {} is not an http(s) link; the button opens nothing",
                    link.andoidURL, link.gameObject().name));
}
