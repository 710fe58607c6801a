// Only in the window module: what the program calls once it has loaded it.
#include <cstdlib>  // before the test: it is what tells which C library this is
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "app/DesktopApp.h"
#include "app/WindowModule.h"

namespace {
// A window's first frames take several megabytes at once (pictures decoded on worker threads,
// their textures, the canvas), and memory the process has never touched costs a page fault per
// page. Kept in one heap and not handed back, memory that is let go (a decoded picture once it
// is a texture) is taken again without that cost.
void KeepMemoryAtHand() {
#ifdef __GLIBC__
    mallopt(M_ARENA_MAX, 1);
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 64 * 1024 * 1024);
#endif
}
}  // namespace

extern "C" int PocketDuelsRunWindow(const CommandLine* options, std::unique_ptr<GameSession>* session) {
    KeepMemoryAtHand();
    return RunDesktop(*options, std::move(*session));
}
