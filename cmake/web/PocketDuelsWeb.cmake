# Toolchain for the web build: Emscripten's own, with the libraries that scripts/web/build-deps.sh
# built from Debian's sources. find_package, find_library and pkg-config look only there (and in
# Emscripten's sysroot), so no desktop library can slip into the module.
#
#   cmake -DCMAKE_TOOLCHAIN_FILE=cmake/web/PocketDuelsWeb.cmake -DPD_WEB_DEPS=build/web-deps ...
#
# PD_WEB_DEPS may also come from the environment. CMake re-reads a toolchain file for every
# try_compile without the cache, so the prefix is handed on through the environment too.
if(NOT PD_WEB_DEPS)
  if(DEFINED ENV{PD_WEB_DEPS})
    set(PD_WEB_DEPS "$ENV{PD_WEB_DEPS}")
  else()
    get_filename_component(PD_WEB_DEPS "${CMAKE_CURRENT_LIST_DIR}/../../build/web-deps" ABSOLUTE)
  endif()
endif()
get_filename_component(PD_WEB_DEPS "${PD_WEB_DEPS}" ABSOLUTE)
set(PD_WEB_DEPS "${PD_WEB_DEPS}" CACHE PATH "Prefix of the libraries built for the web")
set(ENV{PD_WEB_DEPS} "${PD_WEB_DEPS}")

# Emcc's output runs under node 20 only with the built-in fetch off (try_run, tests).
if(NOT DEFINED CMAKE_CROSSCOMPILING_EMULATOR)
  find_program(PD_NODE_EXECUTABLE NAMES node nodejs)
  if(PD_NODE_EXECUTABLE)
    set(CMAKE_CROSSCOMPILING_EMULATOR "${PD_NODE_EXECUTABLE};--no-experimental-fetch"
        CACHE STRING "Runs the target's programs")
  endif()
endif()
if(NOT DEFINED ENV{NODE_PATH})
  set(ENV{NODE_PATH} /usr/share/nodejs)
endif()

if(NOT DEFINED EMSCRIPTEN_ROOT_PATH)
  if(DEFINED ENV{EMSCRIPTEN})
    set(EMSCRIPTEN_ROOT_PATH "$ENV{EMSCRIPTEN}")
  else()
    set(EMSCRIPTEN_ROOT_PATH /usr/share/emscripten)
  endif()
endif()
include("${EMSCRIPTEN_ROOT_PATH}/cmake/Modules/Platform/Emscripten.cmake")

# Standard headers that Emscripten's libc++ 13 lacks (see the folder).
if(NOT CMAKE_CXX_FLAGS_INIT MATCHES "cmake/web/include")
  string(APPEND CMAKE_CXX_FLAGS_INIT " -isystem ${CMAKE_CURRENT_LIST_DIR}/include")
endif()

# Ahead of Emscripten's sysroot, whose SDL2 package file only switches on its downloading port.
list(PREPEND CMAKE_FIND_ROOT_PATH "${PD_WEB_DEPS}")
# pkg-config (Bullet) reads only the prefix's own .pc files, never the desktop's.
set(ENV{PKG_CONFIG_LIBDIR} "${PD_WEB_DEPS}/lib/pkgconfig:${PD_WEB_DEPS}/share/pkgconfig")
set(ENV{PKG_CONFIG_PATH} "")
set(ENV{PKG_CONFIG_SYSROOT_DIR} "")
