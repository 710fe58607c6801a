# The steps of build-deps.sh (sourced, not run). Expects: root, prefix, jobs, sources, stamps, logs.

AsRoot() {
    if [ "$(id -u)" -eq 0 ]; then
        "$@"
    elif command -v sudo >/dev/null 2>&1; then
        sudo "$@"
    else
        echo "web-deps: not root and no sudo; run as root: $*" >&2
        return 1
    fi
}

EnsureTools() {
    "$root/scripts/ensure-packages.sh" "${PD_WEB_PACKAGES[@]}"
}

# The deb822 stanzas of Debian's archive that fetch binaries, turned into ones that fetch sources.
SourceStanzas() {
    local file
    for file in /etc/apt/sources.list.d/*.sources; do
        [ -f "$file" ] && [ "$file" != "$source_entries.sources" ] || continue
        awk 'BEGIN { RS = ""; ORS = "\n\n" }
             /(^|\n)Types:[^\n]*deb/ && /(^|\n)URIs:[^\n]*debian/ {
                 sub(/(^|\n)Types:[^\n]*/, "\nTypes: deb-src"); sub(/^\n/, ""); print }' "$file"
    done
}

SourceLines() {
    [ -f /etc/apt/sources.list ] || return 0
    sed -n 's/^[[:space:]]*deb[[:space:]]\(.*debian.*\)$/deb-src \1/p' /etc/apt/sources.list
}

# `apt-get source` needs deb-src entries; they are added beside the machine's own, for the same
# archive and suites, once.
source_entries=/etc/apt/sources.list.d/pocket-duels-web-src

EnsureSourceEntries() {
    local known
    known="$(apt-cache showsrc --only-source glm 2>/dev/null || true)"
    if [[ "$known" == *"Version:"* ]]; then return 0; fi
    local stanzas lines
    stanzas="$(SourceStanzas)"
    lines="$(SourceLines)"
    if [ -z "$stanzas$lines" ]; then
        echo "web-deps: no Debian archive found in /etc/apt/sources.list{,.d}; add a deb-src entry yourself" >&2
        return 1
    fi
    echo "web-deps: adding deb-src entries for the machine's Debian archive"
    [ -z "$stanzas" ] || printf '%s\n' "$stanzas" | AsRoot tee "$source_entries.sources" >/dev/null
    [ -z "$lines" ] || printf '%s\n' "$lines" | AsRoot tee "$source_entries.list" >/dev/null
    AsRoot apt-get update -qq
}

# The versions of a source package that the archive lists, newest first. The newest may sit in a
# pool this machine cannot reach (the security archive's, say), so the older ones are fallbacks.
SourceVersions() {
    apt-cache showsrc --only-source "$1" 2>/dev/null | sed -n 's/^Version: //p' | sort -u -V -r
}

# Unpacks the source package into $sources once per version and prints its folder.
FetchSource() {
    local name="$1" version="$2" upstream folder
    upstream="${version#*:}"
    upstream="${upstream%-*}"
    folder="$sources/$name-$upstream"
    if [ ! -d "$folder" ]; then
        (cd "$sources" && apt-get source -qq --only-source "$name=$version" >"$logs/$name.fetch.log" 2>&1) || return 1
    fi
    [ -d "$folder" ] || { echo "web-deps: apt-get source made no folder $folder" >&2; return 1; }
    printf '%s\n' "$folder"
}

# Runs `builder SOURCE_FOLDER` for the newest version that can be fetched, unless that version
# (or, when a newer one cannot be fetched, an older one) is already built into the prefix. A third
# argument, the recipe's revision, goes into the stamp: raising it rebuilds a library whose build
# options changed.
BuildOnce() {
    local name="$1" builder="$2" recipe="${3:+~r$3}" version folder="" started
    local -a versions
    mapfile -t versions < <(SourceVersions "$name")
    if [ ${#versions[@]} -eq 0 ]; then
        # Offline with a filled cache: whatever version was built is good enough.
        if ls "$stamps/$name="* >/dev/null 2>&1; then
            echo "web-deps: $name: kept ($(basename "$(ls "$stamps/$name="* | tail -n 1)"))"
            return 0
        fi
        echo "web-deps: the archive offers no source package $name" >&2
        return 1
    fi
    for version in "${versions[@]}"; do
        if [ -f "$stamps/$name=$version$recipe" ]; then
            echo "web-deps: $name $version$recipe: already built"
            return 0
        fi
        if folder="$(FetchSource "$name" "$version")"; then break; fi
        echo "web-deps: $name $version cannot be fetched (see $logs/$name.fetch.log); trying an older one"
        folder=""
    done
    if [ -z "$folder" ]; then
        echo "web-deps: no version of $name could be fetched" >&2
        return 1
    fi
    started=$SECONDS
    echo "web-deps: $name $version: building (log: $logs/$name.log)"
    if ! "$builder" "$folder" >"$logs/$name.log" 2>&1; then
        echo "web-deps: $name failed; the end of $logs/$name.log:" >&2
        tail -n 30 "$logs/$name.log" >&2
        return 1
    fi
    rm -f "$stamps/$name="*
    touch "$stamps/$name=$version$recipe"
    echo "web-deps: $name $version$recipe: built in $((SECONDS - started)) s"
}

# Configures, builds and installs a CMake project into the prefix, as static WebAssembly libraries.
CMakeInstall() {
    local source="$1"
    shift
    local build="$source/build-web"
    rm -rf "$build"
    emcmake cmake -S "$source" -B "$build" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/web/PocketDuelsWeb.cmake" \
        -DPD_WEB_DEPS="$prefix" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
        -DCMAKE_INSTALL_LIBDIR=lib -DBUILD_SHARED_LIBS=OFF "$@"
    nice -n 10 cmake --build "$build" -j"$jobs"
    cmake --install "$build"
}

# Its own configure script: its CMake file makes a shared and a static library of the same name,
# which on a platform without shared libraries collide.
BuildZlib() {
    local source="$1"
    (cd "$source" && make distclean >/dev/null 2>&1 || true)
    (cd "$source" && CFLAGS=-O2 emconfigure ./configure --static --prefix="$prefix" &&
        nice -n 10 emmake make -j"$jobs" libz.a && emmake make install)
}

BuildPng() {
    CMakeInstall "$1" -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF \
        -DPNG_HARDWARE_OPTIMIZATIONS=OFF -DZLIB_ROOT="$prefix"
}

# On the prefix's zlib: without one, FreeType compiles its own copy into the library, whose
# symbols collide with libpng's zlib when the game links both.
BuildFreetype() {
    CMakeInstall "$1" -DFT_REQUIRE_ZLIB=ON -DZLIB_ROOT="$prefix" -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
        -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
}

# No threads: the game runs on the browser's main thread, and a threaded module would need
# cross-origin isolation headers that a plain static server does not send.
BuildSdl() {
    CMakeInstall "$1" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_THREADS=OFF -DSDL_TEST=OFF
}

BuildSdlTtf() {
    CMakeInstall "$1" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF
    AddPlainTarget SDL2_ttf
}

# A static-only install names its target NAME::NAME-static; the game links NAME::NAME, as on the
# desktop.
AddPlainTarget() {
    local name="$1"
    cat >>"$prefix/lib/cmake/$name/${name}Config.cmake" <<CMAKE

if(TARGET $name::$name-static AND NOT TARGET $name::$name)
    add_library($name::$name INTERFACE IMPORTED)
    set_target_properties($name::$name PROPERTIES INTERFACE_LINK_LIBRARIES $name::$name-static)
endif()
CMAKE
}

# The game's pictures are PNG; the other formats would only grow the module.
BuildSdlImage() {
    local format off=()
    for format in AVIF GIF JXL LBM PCX PNM QOI SVG TGA TIF WEBP XCF XPM XV JPG_SAVE; do
        off+=("-DSDL2IMAGE_$format=OFF")
    done
    CMakeInstall "$1" -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_SAMPLES=OFF \
        -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_PNG_SAVE=ON -DSDL2IMAGE_JPG=ON "${off[@]}"
    # Its package file asks for libpng and libjpeg even when stb_image decodes both.
    sed -i -E 's/^if\(SDL2IMAGE_(JPG|PNG) AND NOT SDL2IMAGE_VENDORED/if(SDL2IMAGE_\1 AND NOT SDL2IMAGE_BACKEND_STB AND NOT SDL2IMAGE_VENDORED/' \
        "$prefix/lib/cmake/SDL2_image/SDL2_imageConfig.cmake"
    AddPlainTarget SDL2_image
}

# SQLite's single-file source is generated by its own tools (tclsh and a host compiler), then
# compiled alone: single-threaded like the game, without loadable extensions (no dlopen here).
BuildSqlite() {
    local source="$1" host="$1/build-host" out="$1/build-web"
    rm -rf "$host" "$out"
    mkdir -p "$host" "$out"
    (cd "$host" && ../configure --disable-tcl >/dev/null && make sqlite3.c sqlite3.h)
    nice -n 10 emcc -O2 -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_DEFAULT_FOREIGN_KEYS=0 \
        -c "$host/sqlite3.c" -o "$out/sqlite3.o"
    emar rcs "$out/libsqlite3.a" "$out/sqlite3.o"
    mkdir -p "$prefix/include" "$prefix/lib/pkgconfig"
    cp "$host/sqlite3.h" "$source/src/sqlite3ext.h" "$prefix/include/"
    cp "$out/libsqlite3.a" "$prefix/lib/"
    local version
    version="$(cat "$source/VERSION")"
    printf 'prefix=%s\nlibdir=${prefix}/lib\nincludedir=${prefix}/include\n\nName: SQLite\nDescription: SQL database engine\nVersion: %s\nLibs: -L${libdir} -lsqlite3\nCflags: -I${includedir}\n' \
        "$prefix" "$version" >"$prefix/lib/pkgconfig/sqlite3.pc"
}

# Bullet's own libraries only: no demos, no Bullet 3, no Python, no networking.
BuildBullet() {
    CMakeInstall "$1" -DUSE_DOUBLE_PRECISION=OFF -DBUILD_CPU_DEMOS=OFF -DBUILD_BULLET2_DEMOS=OFF \
        -DBUILD_OPENGL3_DEMOS=OFF -DBUILD_EXTRAS=OFF -DBUILD_UNIT_TESTS=OFF -DBUILD_BULLET3=OFF \
        -DBUILD_PYBULLET=OFF -DBUILD_ENET=OFF -DBUILD_CLSOCKET=OFF -DUSE_GLUT=OFF -DUSE_GRAPHICAL_BENCHMARK=OFF \
        -DINSTALL_LIBS=ON -DINSTALL_CMAKE_FILES=OFF -DLIB_DESTINATION=lib -DPKGCONFIG_INSTALL_PREFIX=lib/pkgconfig/
}

# fmt reports bad formats with exceptions, which the game's code catches.
BuildFmt() {
    CMakeInstall "$1" -DFMT_TEST=OFF -DFMT_DOC=OFF -DFMT_INSTALL=ON -DCMAKE_CXX_FLAGS=-fexceptions
}

BuildGlm() {
    CMakeInstall "$1" -DGLM_TEST_ENABLE=OFF -DBUILD_TESTING=OFF
}
