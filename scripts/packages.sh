# The Debian packages the game builds and runs with; sourced by play.sh and test.sh.
BUILD_PACKAGES=(g++ cmake make pkg-config libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libpng-dev libsqlite3-dev
                libfmt-dev libglm-dev libbullet-dev fonts-dejavu-core)
TEST_PACKAGES=(libgtest-dev libbenchmark-dev clang libclang-rt-14-dev)
