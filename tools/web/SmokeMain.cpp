// web-smoke: proves that the libraries built for the web work together, in a page and under node.
// Prints "smoke: ..." lines; the last one says whether every check passed.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <emscripten.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/stat.h>

#include "SmokeChecks.h"
#include "SmokeScene.h"

namespace {
// As the game does: $XDG_DATA_HOME, which the page points at its persistent storage.
std::string DataFolder() {
    const char* home = std::getenv("XDG_DATA_HOME");
    std::string folder = home && *home ? std::string(home) + "/pocket-duels" : "/tmp/pocket-duels";
    mkdir(folder.c_str(), 0755);
    return folder;
}

void OnFrame(void* scene) {
    static_cast<SmokeScene*>(scene)->Frame();
}
}  // namespace

int main() {
    SmokeReport report;
    const std::string folder = DataFolder();
    CheckStore(folder + "/smoke.db", report);
    CheckPhysics(report);
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // SDL's video driver reaches for the page's objects without asking, which under node throws.
    const bool page = EM_ASM_INT({ return typeof document !== 'undefined'; });
    const bool screen = page && SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
    if (!page) std::printf("smoke: no page here, so no screen\n");
    TTF_Init();
    IMG_Init(IMG_INIT_PNG);
    CheckPng("/tmp/smoke.png", report);
    std::printf("smoke: %s\n", report.ok ? "all checks passed" : "some checks FAILED");
    auto* scene = new SmokeScene();  // lives as long as the page
    if (!screen || !scene->Open("/fonts/DejaVuSans-Bold.ttf", "/tmp/smoke.png")) {
        delete scene;
        return report.ok ? 0 : 1;
    }
    // The browser calls each frame; returning here keeps the page responsive.
    emscripten_set_main_loop_arg(OnFrame, scene, 0, 1);
    return 0;
}
