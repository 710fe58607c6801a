// The page is one module and loads no library at run time. Emscripten's dlopen stops the whole
// program when dynamic linking is not built in; here it fails the way a missing library does, so
// code that probes for an optional desktop library (the sound's ALSA handler) just goes on.
mergeInto(LibraryManager.library, {
  _dlopen_js: function (handle) {
    return 0;
  },
});
