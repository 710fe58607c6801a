// One frame of a shooting-gallery-like 3D view drawn on SDL's software renderer at 720x1280: a
// backdrop picture, a ground plane, 30 low-poly meshes, 20 camera-facing sprites, and a second
// camera over it for the weapon. Processor time per frame, drawing included; target under 4 ms.
// The view stage alone (projection, clipping, lighting, sorting) is measured apart, with each way
// of sorting.
#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <glm/gtc/matrix_transform.hpp>
#include <memory>
#include <string>

#include "app/GameWindow.h"
#include "app/WorldRenderer.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/World.h"
#include "platform/audio/Resources.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/View3D.h"
#include "platform/render/WorldSprite.h"

namespace fs = std::filesystem;

namespace {
// Used as a bit index: the view camera masks 1 << 8 out and the weapon camera keeps that bit
// alone, so an object on this layer is drawn by the second camera and by no other here.
constexpr int kWeaponLayer = 8;

// The process id keeps two runs at once out of each other's folder. The path is worked out on the
// first call and then kept; nothing is created here, so WritePictures has to make the folder
// first.
fs::path Scratch() {
    static const fs::path folder = fs::temp_directory_path() / ("pd-bench-render3d-" + std::to_string(getpid()));
    return folder;
}

// A sky picture (opaque) and an enemy picture (see-through round its figure).
void WritePictures() {
    fs::create_directories(Scratch() / "Sprites");
    SDL_Surface* sky = SDL_CreateRGBSurfaceWithFormat(0, 360, 640, 32, SDL_PIXELFORMAT_ARGB8888);
    for (int band = 0; band < 8; ++band) {
        SDL_Rect rect{0, band * 80, 360, 80};
        // Eight bands of 80 rows fill the 640-row picture, from (90, 140, 230) at the top to (195,
        // 210, 230) for band 7.
        SDL_FillRect(sky, &rect, SDL_MapRGB(sky->format, 90 + band * 15, 140 + band * 10, 230));
    }
    IMG_SavePNG(sky, (Scratch() / "Sprites" / "bench_sky.png").string().c_str());
    SDL_FreeSurface(sky);
    SDL_Surface* enemy = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
    // A zero ARGB pixel has zero alpha, so what the body rectangle leaves uncovered stays
    // see-through: 16 columns on either side and 8 rows on top.
    SDL_FillRect(enemy, nullptr, 0);
    SDL_Rect body{16, 8, 32, 56};
    SDL_FillRect(enemy, &body, SDL_MapRGBA(enemy->format, 200, 60, 40, 255));
    IMG_SavePNG(enemy, (Scratch() / "Sprites" / "bench_enemy.png").string().c_str());
    SDL_FreeSurface(enemy);
    Resources::SetRoot(Scratch());
}

// The position is local to the parent when there is one. Each call draws one random yaw, so
// adding, removing or reordering calls shifts every random value after it and changes the picture
// being measured.
void AddMesh(World& world, std::shared_ptr<const Mesh> mesh, const glm::vec3& at, int layer = 0,
             GameObject* parent = nullptr) {
    GameObject& object = world.CreateGameObject("Mesh", parent);
    object.layer = layer;
    object.transform().SetLocalPosition(at);
    object.transform().SetLocalEulerAngles({0, Random::Range(0.0f, 360.0f), 0});
    object.AddComponent<MeshRenderer>().mesh = std::move(mesh);
}

// `clearFirst`: the view camera clears to its colour before the backdrop (a second full-screen
// fill), as a scene that leaves the flag at its default would.
void BuildGallery(World& world, bool clearFirst) {
    // The fixed seed gives every run and every argument the same layout, without which their times
    // could not be compared.
    Random::InitState(7);
    GameObject& eye = world.CreateGameObject("Main Camera");
    eye.tag = "MainCamera";
    eye.transform().SetPosition({0, 1.6f, 0});
    eye.transform().SetEulerAngles({8, 0, 0});
    Camera& view = eye.AddComponent<Camera>();
    view.fieldOfView = 65;
    view.cullingMask = ~(1u << kWeaponLayer);
    view.clearFlags = clearFirst ? CameraClearFlags::SolidColor : CameraClearFlags::Nothing;
    world.CreateGameObject("Sun").AddComponent<Light>().transform().SetEulerAngles({50, -30, 0});

    // As a child of the camera the backdrop shares its 8 degree tilt and stays square to the view.
    GameObject& sky = world.CreateGameObject("Sky", &eye);
    sky.transform().SetLocalPosition({0, 0, 900});
    WorldSprite& backdrop = sky.AddComponent<WorldSprite>();
    backdrop.sprite = {"bench_sky"};
    // At a distance of 900 a 65 degree view is 2 * 900 * tan(32.5) = about 1147 high, and at 9:16
    // about 645 wide.
    backdrop.size = {700, 1250};  // a little more than the view at that distance

    GameObject& ground = world.CreateGameObject("Ground");
    ground.AddComponent<MeshRenderer>().mesh = Mesh::Plane({80, 120}, {0.35f, 0.55f, 0.3f, 1});
    ground.transform().SetPosition({0, 0, 50});

    const glm::vec4 stone{0.6f, 0.6f, 0.62f, 1}, wood{0.55f, 0.38f, 0.2f, 1}, roof{0.7f, 0.2f, 0.15f, 1};
    for (int i = 0; i < 30; ++i) {
        // Braces evaluate left to right, so x is drawn before z on any compiler.
        const glm::vec3 at{Random::Range(-12.0f, 12.0f), 0.5f, Random::Range(6.0f, 40.0f)};
        switch (i % 4) {
            case 0:
                AddMesh(world, Mesh::Box({1, 1, 1}, wood), at);
                break;
            case 1:
                // The centre rises to half the shape's height: 0.5 + 0.5 = 1.0 for a cylinder 2.0
                // high, and 0.5 + 0.1 = 0.6 for the cone of 1.2.
                AddMesh(world, Mesh::Cylinder(0.4f, 2.0f, 8, stone), at + glm::vec3(0, 0.5f, 0));
                break;
            case 2:
                AddMesh(world, Mesh::Cone(0.6f, 1.2f, 8, roof), at + glm::vec3(0, 0.1f, 0));
                break;
            default:
                AddMesh(world, Mesh::Sphere(0.5f, 4, 6, stone), at);
                break;
        }
    }
    for (int i = 0; i < 20; ++i) {
        GameObject& enemy = world.CreateGameObject("Enemy");
        enemy.transform().SetPosition({Random::Range(-10.0f, 10.0f), 1.0f, Random::Range(8.0f, 35.0f)});
        WorldSprite& sprite = enemy.AddComponent<WorldSprite>();
        sprite.sprite = {"bench_enemy"};
        sprite.size = {1.2f, 2.0f};
    }

    GameObject& weaponEye = world.CreateGameObject("Weapon Camera", &eye);
    Camera& weapon = weaponEye.AddComponent<Camera>();
    weapon.depth = 1;
    weapon.fieldOfView = 32;
    // Clearing colour here as well would wipe out the gallery that the gun is drawn over.
    weapon.clearFlags = CameraClearFlags::Depth;
    weapon.cullingMask = 1u << kWeaponLayer;
    const glm::vec4 steel{0.25f, 0.25f, 0.28f, 1};
    // Three parts become one mesh on one object. The barrel's matrix applies its rotation first,
    // turning the y axis onto z, and then the shift forward; the other order would swing the
    // offset round too.
    const auto gun = Mesh::Merge({{Mesh::Box({0.08f, 0.1f, 0.5f}, steel), glm::mat4(1.0f)},
                                  {Mesh::Cylinder(0.02f, 0.4f, 8, steel),
                                   glm::rotate(glm::translate(glm::mat4(1.0f), {0, 0.03f, 0.4f}), glm::radians(90.0f),
                                               glm::vec3(1, 0, 0))},
                                  {Mesh::Box({0.06f, 0.14f, 0.06f}, wood),
                                   glm::translate(glm::mat4(1.0f), {0, -0.1f, -0.15f})}});
    AddMesh(world, gun, {0.18f, -0.16f, 0.6f}, kWeaponLayer, &weaponEye);
}

// Members are destroyed in reverse order, so the renderer goes before the window whose SDL
// renderer it was built on.
struct Frontend {
    std::unique_ptr<GameWindow> window;
    std::unique_ptr<WorldRenderer> renderer;
};

// On failure the benchmark is marked as skipped and both pointers stay null, so a caller must test
// the window before using either.
Frontend Open(benchmark::State& state) {
    Frontend out;
    WindowOptions options;
    options.width = 360;
    options.height = 640;
    options.fixedCanvasSize = true;
    options.hidden = true;
    std::string error;
    out.window = GameWindow::Open(options, error);
    if (!out.window) {
        state.SkipWithError(error.c_str());
        return out;
    }
    out.renderer = std::make_unique<WorldRenderer>(out.window->renderer());
    return out;
}

void GalleryFrame(benchmark::State& state) {
    World world;
    BuildGallery(world, state.range(0) != 0);
    Frontend frontend = Open(state);
    if (!frontend.window) return;
    for (auto _ : state) {
        frontend.window->BeginFrame();
        frontend.renderer->Draw(world);
        // SDL may queue draw calls; the flush makes it carry them out inside the measured loop.
        // Nothing is presented, so that cost stays out.
        SDL_RenderFlush(frontend.window->renderer());
    }
    // Read after the loop, these counters describe the last frame, not a sum over the run.
    const View3D& stage = frontend.renderer->meshes().stage();
    state.counters["items"] = static_cast<double>(stage.items().size());
    state.counters["calls"] = static_cast<double>(frontend.renderer->meshes().callsLastFrame());
}
BENCHMARK(GalleryFrame)->ArgName("clear")->Arg(0)->Arg(1)->MeasureProcessCPUTime()->Unit(benchmark::kMicrosecond);

void GalleryViewStage(benchmark::State& state) {
    World world;
    BuildGallery(world, false);
    // Needs no window or renderer, so the time is that of Build alone.
    View3D stage;
    stage.perTriangleSort = state.range(0) != 0;
    for (auto _ : state) {
        stage.Build(world);
        benchmark::DoNotOptimize(stage.order().data());
    }
    state.counters["items"] = static_cast<double>(stage.items().size());
}
BENCHMARK(GalleryViewStage)->ArgName("perTriangle")->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);
}  // namespace

int main(int argc, char** argv) {
    // Has to come before SDL_Init, which picks the video driver. The final 0 leaves a value
    // already set in the environment in force.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_RENDER_DRIVER", "software", 0);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    IMG_Init(IMG_INIT_PNG);
    // The pictures must exist, and the resource root point at them, before a benchmark draws its
    // first sprite.
    WritePictures();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    IMG_Quit();
    SDL_Quit();
    // With an error code remove_all does not throw on a file system error, so a folder that cannot
    // be deleted does not fail a finished run.
    std::error_code ignored;
    fs::remove_all(Scratch(), ignored);
    return 0;
}
