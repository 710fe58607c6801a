#include "platform/prefs/DurableStorage.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

void FlushToDurableStorage() {
#ifdef __EMSCRIPTEN__
    // The page folds calls that come while a copy runs into one more copy after it.
    EM_ASM({
        if (Module.pdFlushStorage) Module.pdFlushStorage();
    });
#endif
}
