#include "app/WindowModule.h"

#ifdef __EMSCRIPTEN__
#include "app/DesktopApp.h"
#else
#include <dlfcn.h>
#endif

#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>

#include "app/HeadlessGame.h"
#include "platform/Debug.h"

#ifdef __EMSCRIPTEN__
// The page is one module with the window's code inside: there is nothing to load.
int RunWindowed(const CommandLine& options) {
    return RunDesktop(options);
}
#else
namespace {
// Beside the running program, wherever it was started from or linked to.
std::filesystem::path ModulePath() {
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return kWindowModuleFile;
    return self.parent_path() / kWindowModuleFile;
}
}  // namespace

int RunWindowed(const CommandLine& options) {
    if (!HasDisplay()) return RunHeadlessDemo(options);
    const std::string path = ModulePath().string();
    void* module = nullptr;
    std::string loadError;
    // Never closed: SDL's threads run in the libraries it brought until the process ends.
    std::thread loading([&] {
        module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (const char* why = module ? nullptr : dlerror()) loadError = why;  // kept by the asking thread
    });
    // A script is read before the game is set up, as the window does it: a scripted run is left
    // to the window whole.
    std::unique_ptr<GameSession> session;
    if (!options.scriptPath) session = std::make_unique<GameSession>(options);
    loading.join();
    if (!module) {
        std::fprintf(stderr, "pocket-duels: cannot load the window: %s\n", Debug::Printable(loadError).c_str());
        return 1;
    }
    using Entry = int (*)(const CommandLine*, std::unique_ptr<GameSession>*);
    const auto entry = reinterpret_cast<Entry>(dlsym(module, kWindowEntryName));
    if (!entry) {
        std::fprintf(stderr, "pocket-duels: cannot load the window: %s\n", Debug::Printable(dlerror()).c_str());
        return 1;
    }
    return entry(&options, &session);
}
#endif
