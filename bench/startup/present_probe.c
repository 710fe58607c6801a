// Preloaded into a program under measurement: the first SDL_RenderPresent writes the monotonic
// clock, in nanoseconds, to the file descriptor named by PD_PRESENT_PROBE_FD, then every call
// goes on to SDL's own. The same probe sits in the game and in the floor program.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <unistd.h>

typedef void (*PresentFunction)(void*);

static PresentFunction Real(void) {
    static PresentFunction real;
    if (!real) {
        // SDL may have come with a module loaded at run time, out of reach of RTLD_NEXT.
        void* sdl = dlopen("libSDL2-2.0.so.0", RTLD_LAZY | RTLD_NOLOAD);
        if (sdl) real = (PresentFunction)dlsym(sdl, "SDL_RenderPresent");
        if (!real) real = (PresentFunction)dlsym(RTLD_NEXT, "SDL_RenderPresent");
    }
    return real;
}

void SDL_RenderPresent(void* renderer) {
    static int reported;
    PresentFunction real = Real();
    if (real) real(renderer);
    if (reported) return;
    reported = 1;
    const char* fd = getenv("PD_PRESENT_PROBE_FD");
    if (!fd) return;
    struct timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    char line[32];
    const int length = snprintf(line, sizeof line, "%lld\n", (long long)now.tv_sec * 1000000000LL + now.tv_nsec);
    if (write(atoi(fd), line, (size_t)length) < 0) return;
}
