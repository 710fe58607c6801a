// The yard, the chair, the cameras and the pick-ups of the collect-and-move scenes. The ground and
// the walls are a few large polygons each (the software renderer pays by the pixel, not by the
// triangle); the chair is a handful of low-poly parts merged into one mesh per colour.
#include "scenes/WorldArena.h"

#include <fmt/format.h>

#include <glm/gtc/matrix_transform.hpp>
#include <iterator>
#include <string>

#include "game/EpicGame.h"
#include "platform/World.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/WorldSprite.h"
#include "scenes/WorldCameraView.h"
#include "scenes/WorldSeat.h"
#include "scenes/WorldTuning.h"
#include "world/CameraClipCrutch.h"
#include "scenes/WorldTiltSteering.h"
#include "world/ChairMover.h"
#include "world/ChairRotation.h"
#include "world/Lever.h"
#include "world/PickUpItem.h"
#include "world/PickUpItemsSpawn.h"
#include "world/SmoothCameraWithBumper.h"

namespace {
using namespace world_tuning;
using MeshPtr = std::shared_ptr<const Mesh>;

struct YardLook {
    const char* name;
    glm::vec4 ground;
    glm::vec4 wall;
    glm::vec4 block;
    glm::vec4 sky;
};
constexpr YardLook yards[] = {
    {"PARK",
     {0.42f, 0.72f, 0.30f, 1.0f},
     {0.80f, 0.42f, 0.24f, 1.0f},
     {0.95f, 0.70f, 0.25f, 1.0f},
     {0.56f, 0.80f, 0.95f, 1.0f}},
    {"NIGHT YARD",
     {0.22f, 0.28f, 0.42f, 1.0f},
     {0.52f, 0.36f, 0.78f, 1.0f},
     {0.30f, 0.75f, 0.80f, 1.0f},
     {0.08f, 0.09f, 0.20f, 1.0f}},
};
// Ten chairs, as many as the two-player choice's shared lock keys ask for; the menu's pictures
// have the same colours (tools/assetgen/WorldSprites.cpp).
constexpr const char* chairs[] = {"RED",  "BLUE", "GREEN",  "ORANGE", "PURPLE",
                                  "PINK", "TEAL", "YELLOW", "BLACK",  "WHITE"};
constexpr glm::vec4 seatColors[] = {{0.88f, 0.26f, 0.26f, 1.0f}, {0.24f, 0.52f, 0.90f, 1.0f},
                                    {0.24f, 0.70f, 0.38f, 1.0f}, {0.95f, 0.55f, 0.15f, 1.0f},
                                    {0.55f, 0.30f, 0.85f, 1.0f}, {0.95f, 0.50f, 0.70f, 1.0f},
                                    {0.15f, 0.70f, 0.68f, 1.0f}, {0.95f, 0.80f, 0.20f, 1.0f},
                                    {0.20f, 0.20f, 0.24f, 1.0f}, {0.92f, 0.92f, 0.94f, 1.0f}};
static_assert(std::size(chairs) == std::size(seatColors));
constexpr glm::vec4 metal{0.62f, 0.64f, 0.70f, 1.0f};
constexpr glm::vec4 rubber{0.16f, 0.16f, 0.20f, 1.0f};

GameObject& Place(World& world, const std::string& name, glm::vec3 at, GameObject* parent) {
    GameObject& object = world.CreateGameObject(name, parent);
    object.transform().SetLocalPosition(at);
    return object;
}

void Draw(GameObject& object, MeshPtr mesh) {
    object.AddComponent<MeshRenderer>().mesh = std::move(mesh);
}

glm::mat4 At(glm::vec3 position, float yawDegrees = 0.0f) {
    return glm::rotate(glm::translate(glm::mat4(1.0f), position), glm::radians(yawDegrees), {0, 1, 0});
}

// A solid box the chair cannot pass and the camera keeps clear of.
void Wall(World& world, GameObject& yard, const std::string& name, glm::vec3 centre, glm::vec3 size,
          glm::vec4 color) {
    GameObject& wall = Place(world, name, centre, &yard);
    wall.tag = "Wall";
    Draw(wall, Mesh::Box(size, color));
    wall.AddComponent<BoxCollider>().size = size;
}

// The ground as a chequer of tiles in two shades: the 3D drawing has no depth buffer and orders
// triangles by their middles, so one huge quad would be painted over the chair standing on it;
// tiles a few metres wide keep that order right, and the chequer shows the chair's speed.
MeshPtr Ground(glm::vec4 color) {
    std::vector<std::pair<MeshPtr, glm::mat4>> parts;
    const float tile = 2.0f * halfSize / groundTiles;
    const MeshPtr light = Mesh::Plane({tile, tile}, color);
    const MeshPtr dark = Mesh::Plane({tile, tile}, glm::vec4(glm::vec3(color) * 0.88f, color.a));
    for (int i = 0; i < groundTiles; ++i) {
        for (int j = 0; j < groundTiles; ++j) {
            const glm::vec3 centre{-halfSize + tile * (i + 0.5f), 0.0f, -halfSize + tile * (j + 0.5f)};
            parts.emplace_back((i + j) % 2 == 0 ? light : dark, At(centre));
        }
    }
    return Mesh::Merge(parts);
}

GameObject& BuildYard(World& world, GameObject& arena, int index) {
    const YardLook& look = yards[index];
    GameObject& yard = Place(world, fmt::format("Yard_{}", index), {0.0f, 0.0f, 0.0f}, &arena);
    GameObject& ground = Place(world, "Ground", {0.0f, 0.0f, 0.0f}, &yard);
    Draw(ground, Ground(look.ground));
    auto& floor = ground.AddComponent<BoxCollider>();
    floor.size = {2.0f * halfSize + 2.0f * wallThickness, 1.0f, 2.0f * halfSize + 2.0f * wallThickness};
    floor.center = {0.0f, -0.5f, 0.0f};
    const float side = halfSize + wallThickness * 0.5f;
    const float length = 2.0f * (halfSize + wallThickness);
    const float y = wallHeight * 0.5f;
    Wall(world, yard, "WallNorth", {0.0f, y, side}, {length, wallHeight, wallThickness}, look.wall);
    Wall(world, yard, "WallSouth", {0.0f, y, -side}, {length, wallHeight, wallThickness}, look.wall);
    Wall(world, yard, "WallEast", {side, y, 0.0f}, {wallThickness, wallHeight, length}, look.wall);
    Wall(world, yard, "WallWest", {-side, y, 0.0f}, {wallThickness, wallHeight, length}, look.wall);
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        const Block& block = blocks[i];
        Wall(world, yard, fmt::format("Block_{}", i), {block.centre.x, blockHeight * 0.5f, block.centre.y},
             {block.size.x, blockHeight, block.size.y}, look.block);
    }
    yard.SetActive(false);  // the game controller opens the chosen one
    return yard;
}

// An office chair on five wheels, its seat facing +z, standing on y = 0.
MeshPtr ChairMesh(glm::vec4 seat) {
    std::vector<std::pair<MeshPtr, glm::mat4>> parts;
    const MeshPtr wheel = Mesh::Sphere(0.09f, 3, 6, rubber);
    const MeshPtr leg = Mesh::Box({0.08f, 0.06f, 0.42f}, metal);
    for (int i = 0; i < 5; ++i) {
        const float turn = 72.0f * static_cast<float>(i);
        const float a = glm::radians(turn);
        parts.emplace_back(wheel, At({0.4f * std::sin(a), 0.09f, 0.4f * std::cos(a)}));
        parts.emplace_back(leg, At({0.2f * std::sin(a), 0.2f, 0.2f * std::cos(a)}, turn));
    }
    parts.emplace_back(Mesh::Cylinder(0.05f, 0.42f, 6, metal), At({0.0f, 0.42f, 0.0f}));
    parts.emplace_back(Mesh::Box({0.9f, 0.16f, 0.85f}, seat), At({0.0f, 0.68f, 0.0f}));
    parts.emplace_back(Mesh::Box({0.08f, 0.4f, 0.06f}, metal), At({0.0f, 0.86f, -0.42f}));
    parts.emplace_back(Mesh::Box({0.85f, 0.75f, 0.14f}, seat), At({0.0f, 1.3f, -0.42f}));
    for (float x : {-0.48f, 0.48f}) {
        parts.emplace_back(Mesh::Box({0.06f, 0.22f, 0.06f}, metal), At({x, 0.84f, 0.0f}));
        parts.emplace_back(Mesh::Box({0.1f, 0.06f, 0.5f}, rubber), At({x, 0.96f, 0.0f}));
    }
    return Mesh::Merge(parts);
}

Camera& BuildInsideView(World& world, GameObject& seat) {
    GameObject& eye =
        Place(world, world_names::insideCamera, eyes + glm::vec3(0.0f, chairHeight, 0.0f), &seat);
    eye.tag = "MainCamera";
    eye.transform().SetLocalRotation(Euler(eyesPitch, 0.0f, 0.0f));
    auto& camera = eye.AddComponent<Camera>();
    camera.fieldOfView = 70.0f;
    camera.nearClipPlane = 0.1f;
    camera.SetEnabled(false);  // the outside view comes first
    return camera;
}

struct ChairParts {
    GameObject* body;
    Camera* inside;
};

// The body the controller moves (it never turns, so the pad's up is always away from the camera)
// and the seat on it that turns to face the way it rolls.
ChairParts BuildChair(ShellParts& parts, World& world, GameObject& arena) {
    GameObject& chair = Place(world, world_names::chair, chairStart, &arena);
    chair.tag = "Player";
    auto& controller = chair.AddComponent<CharacterController>();
    controller.height = chairHeight;
    controller.radius = chairRadius;
    chair.AddComponent<ChairMover>().speed = chairSpeed;
    chair.AddComponent<WorldTiltSteering>();
    GameObject& seat = Place(world, world_names::seat, {0.0f, -chairStart.y, 0.0f}, &chair);
    seat.AddComponent<ChairRotation>();
    auto& turning = seat.AddComponent<WorldSeat>();
    turning.game = &parts.game;
    turning.turnRate = turnRate;
    for (std::size_t i = 0; i < std::size(seatColors); ++i) {
        GameObject& look = Place(world, fmt::format("ChairLook_{}", i), {}, &seat);
        Draw(look, ChairMesh(seatColors[i]));
        look.SetActive(i == 0);
        turning.looks.emplace_back(&look);
    }
    GameObject& lever = Place(world, "ChairLever", {0.38f, 0.56f, 0.2f}, &seat);
    lever.AddComponent<Lever>();
    lever.transform().SetLocalRotation(Euler(0.0f, 0.0f, -30.0f));
    Draw(lever, Mesh::Cylinder(0.025f, 0.24f, 5, rubber));
    auto& wheels = seat.AddComponent<AudioSource>();
    wheels.clip = MakeClip("world_wheels", 1.0f);
    wheels.loop = true;
    turning.wheels = &wheels;
    Camera& inside = BuildInsideView(world, seat);
    chair.SetActive(false);  // the game controller brings the chair out when the game opens
    return {&chair, &inside};
}

// The follow camera trails the chair; its trigger volume tells the clip crutch when a wall is
// close, and the crutch lifts the lens up and in. A kinematic body makes the volume move with it.
Camera& BuildFollowCamera(World& world, GameObject& arena, GameObject& chair) {
    const glm::vec3 behind = chairStart + glm::vec3(0.0f, cameraHeight, -cameraDistance);
    GameObject& rig = Place(world, world_names::followCamera, behind, &arena);
    rig.transform().LookAt(chairStart + cameraLookAhead);
    auto& follow = rig.AddComponent<SmoothCameraWithBumper>();
    follow.target = &chair;
    follow.distance = cameraDistance;
    follow.height = cameraHeight;
    follow.targetLookAtOffset = cameraLookAhead;
    follow.bumperDistanceCheck = bumperLength;
    auto& volume = rig.AddComponent<BoxCollider>();
    volume.isTrigger = true;
    volume.size = clipVolume;
    auto& body = rig.AddComponent<Rigidbody>();
    body.isKinematic = true;
    body.useGravity = false;
    GameObject& lens = Place(world, world_names::followLens, {}, &rig);
    lens.tag = "MainCamera";
    auto& crutch = rig.AddComponent<CameraClipCrutch>();
    crutch.camObject = &lens;
    crutch.noWallPosition = {0.0f, 0.0f, 0.0f};
    crutch.wallPosition = clipWallPosition;
    crutch.damping = clipDamping;
    auto& camera = lens.AddComponent<Camera>();
    camera.fieldOfView = fieldOfView;
    return camera;
}

void BuildLight(World& world, GameObject& arena) {
    GameObject& sun = Place(world, "Sun", {0.0f, 20.0f, 0.0f}, &arena);
    sun.transform().SetLocalRotation(Euler(55.0f, 35.0f, 0.0f));
    auto& light = sun.AddComponent<Light>();
    light.intensity = 0.75f;
    light.ambient = 0.4f;
}

void TuneWorldGame(EpicGame& game) {
    game.spaceType = SpaceType::space3D;
    game.isOneCarController = true;
    game.pickUpItemSound = MakeClip("world_pickup", 0.3f);
}
}  // namespace

void AddWorldChoices(MiniGameSetup& setup) {
    for (std::size_t i = 0; i < std::size(yards); ++i)
        setup.locations.push_back({yards[i].name, {fmt::format("world_location{}", i)}, ""});
    setup.characterTitle = "CHAIR";
    setup.characterHint = "Pick your chair";
    for (std::size_t i = 0; i < std::size(chairs); ++i)
        setup.characters.push_back({chairs[i], {fmt::format("world_chair{}", i)}, ""});
}

WorldArena BuildWorldArena(ShellParts& parts) {
    World& world = parts.ui.world();
    EpicGame& game = parts.game;
    TuneWorldGame(game);
    GameObject& arena = world.CreateGameObject("WorldArena");
    WorldArena built;
    auto& view = arena.AddComponent<WorldCameraView>();
    view.game = &game;
    for (int i = 0; i < static_cast<int>(std::size(yards)); ++i) {
        game.placeModels.emplace_back(&BuildYard(world, arena, i));
        view.skies.push_back(yards[i].sky);
    }
    BuildLight(world, arena);
    const ChairParts chair = BuildChair(parts, world, arena);
    built.chair = chair.body;
    game.carDummy = chair.body;
    view.inside = chair.inside;
    view.outside = &BuildFollowCamera(world, arena, *chair.body);
    built.items = &Place(world, world_names::items, {}, &arena);
    game.collectedItemContainer = built.items;
    return built;
}

void AddPickUps(ShellParts& parts, WorldArena& arena, GameObject& parent, const PickUpLook& look,
                const std::vector<glm::vec2>& points) {
    World& world = parts.ui.world();
    for (std::size_t i = 0; i < points.size(); ++i) {
        const std::string name = fmt::format("{}_{}", look.name, i);
        GameObject& place = Place(world, name, {points[i].x, 0.0f, points[i].y}, &parent);
        auto& spawn = place.AddComponent<PickUpItemsSpawn>();
        spawn.timeToRespawn = look.respawnSeconds;
        spawn.randomiserMin = 0;
        spawn.randomiserMax = 10;
        spawn.randomiserNedeed = look.chance;
        // At the lower bound it starts rising, and bobs from there.
        GameObject& model = Place(world, name + "Item", {0.0f, pickUpLow, 0.0f}, &place);
        spawn.itemModel = &model;
        auto& trigger = model.AddComponent<SphereCollider>();
        trigger.isTrigger = true;
        trigger.radius = pickUpRadius;
        auto& picture = Place(world, name + "Picture", {}, &model).AddComponent<WorldSprite>();
        picture.size = {pickUpSize, pickUpSize};
        auto& item = model.AddComponent<PickUpItem>();
        item.variants = look.variants;
        item.renderer = &picture;
        item.ItemSpawn = &spawn;
        item.isMoved = true;
        item.speedMove = bobSpeed;
        item.minHeight = pickUpLow;
        item.maxHeight = pickUpHigh;
        item.isRotate = true;
        item.speedRotate = spinSpeed;
        arena.pickUps.push_back(&spawn);
    }
}
