# Shared settings of the web build's scripts (sourced, not run).
# Debian's emcc looks for its node modules (acorn) here.
export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"
# Emcc's output runs under node 20 only with the built-in fetch off.
PD_NODE=(node --no-experimental-fetch)
# What the web build needs from Debian, beside the libraries it builds itself: the compiler, the
# tools of `apt-get source`, tclsh to make SQLite's single-file source, and the browser for tests.
PD_WEB_PACKAGES=(emscripten dpkg-dev tcl cmake make pkg-config python3 xz-utils)
PD_WEB_TEST_PACKAGES=(chromium)
