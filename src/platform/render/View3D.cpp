/*
 * Turns the world's 3D cameras and renderers into 2D items in canvas pixels, listed from far to
 * near for each camera. Build has Collect gather the cameras, the shown renderers and one light,
 * then runs BuildCamera for each camera. That sets the members for the current camera, such as
 * viewport, view and projection, which the Add methods and ToPixels read, so it must come before
 * them. The Add methods append to drawItems and push a depth key; the sorted keys become that
 * camera's stretch of drawOrder.
 */
#include "platform/render/View3D.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/Debug.h"
#include "platform/GameObject.h"
#include "platform/SceneManager.h"
#include "platform/World.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/WorldSprite.h"

namespace {
constexpr float kCanvasWidth = static_cast<float>(Screen::width);
constexpr float kCanvasHeight = static_cast<float>(Screen::height);
// Triangles are cut where they reach this many half-viewports beyond the centre, so that a corner
// just in front of the camera cannot land at pixel coordinates a rasteriser cannot hold.
constexpr float kGuardBand = 4.0f;
// The near plane and four sides; it has to match the cases in Inside.
constexpr int kPlanes = 5;

// Above zero on the inner side of clip plane `plane`: the near plane, then the guard band's sides.
float Inside(const glm::vec4& c, int plane) {
    switch (plane) {
        case 0:
            // Clip space here has its near plane at z = -w.
            return c.z + c.w;
        case 1:
            return kGuardBand * c.w + c.x;
        case 2:
            // With w = 2 the limit is x = 8, so x = 9 gives -1 and lies outside. Comparing with w
            // avoids dividing by it before the clipping is done.
            return kGuardBand * c.w - c.x;
        case 3:
            return kGuardBand * c.w + c.y;
        default:
            return kGuardBand * c.w - c.y;
    }
}

// The range test must come before the shift, which is undefined for a negative count or one as
// wide as the mask.
bool Sees(unsigned mask, int layer) { return layer >= 0 && layer < 32 && ((mask >> layer) & 1u) != 0; }
}  // namespace

void View3D::Build(const World& world) {
    // The lists start afresh at each build, so indexes and sprite pointers taken from the last one
    // no longer apply.
    cameraViews.clear();
    drawItems.clear();
    drawOrder.clear();
    Collect(world);
    for (const Camera* each : cameras) BuildCamera(*each);
}

void View3D::Collect(const World& world) {
    cameras.clear();
    for (const Camera* each : world.FindObjectsOfType<Camera>()) {
        if (each->enabled()) cameras.push_back(each);
    }
    // With no camera, Build never reads the renderers or the light, so gathering them is skipped.
    if (cameras.empty()) return;
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    renderers.clear();
    for (const Renderer* each : world.FindObjectsOfType<Renderer>()) {
        if (each->IsShown()) renderers.push_back(each);
    }
    // The first enabled light the world lists is used, and later ones are ignored.
    light = nullptr;
    for (const Light* each : world.FindObjectsOfType<Light>()) {
        if (each->enabled()) {
            light = each;
            break;
        }
    }
}

void View3D::BuildCamera(const Camera& which) {
    camera = &which;
    const glm::vec4 r = which.rect;
    // The rect counts y from the bottom and pixels count from the top. The upper half, rect (0,
    // 0.5, 1, 0.5), gives y = 0 and a height of 640.
    viewport = {r.x * kCanvasWidth, (1.0f - r.y - r.w) * kCanvasHeight, r.z * kCanvasWidth, r.w * kCanvasHeight};
    // Only the part on the canvas is handed out. The uncut viewport stays in the member, because
    // projection has to scale by the full rectangle.
    const float left = std::max(viewport.x, 0.0f), top = std::max(viewport.y, 0.0f);
    const float right = std::min(viewport.x + viewport.z, kCanvasWidth);
    const float bottom = std::min(viewport.y + viewport.w, kCanvasHeight);
    orthographic = which.orthographic;
    nearPlane = which.nearClipPlane;
    farPlane = which.farClipPlane;
    const bool lens = orthographic ? which.orthographicSize > 0.0f
                                   : nearPlane > 0.0f && which.fieldOfView > 0.0f && which.fieldOfView < 180.0f;
    // A camera that fails here adds no view at all, so it does not clear either. The negated
    // comparison also turns away planes that are NaN.
    if (right <= left || bottom <= top || !(farPlane > nearPlane) || !lens) return;

    CameraView out;
    out.camera = &which;
    out.viewport = {left, top, right - left, bottom - top};
    // Depth and Nothing both come out as no colour clear.
    out.clear = which.clearFlags == CameraClearFlags::SolidColor;
    out.background = which.backgroundColor;
    // All cameras share drawOrder, so this one's items start where the last one's ended.
    out.first = drawOrder.size();

    view = which.worldToCameraMatrix();
    projection = which.projectionMatrix();
    cullingMask = which.cullingMask;
    if (light) {
        // The light is turned into view space, where AddMesh works out its normals. The 3x3 part
        // leaves out the camera's position, which must not affect a direction.
        shading = {glm::normalize(glm::mat3(view) * light->transform().forward()), light->color, light->intensity,
                   light->ambient};
    } else {
        // From above and behind the camera, in view space (the camera looks down -z).
        shading = {glm::normalize(glm::vec3(0.0f, -1.0f, -1.0f)), glm::vec3(1.0f), Light::kDefaultIntensity,
                   Light::kDefaultAmbient};
    }

    // Keys belong to one camera, but drawItems keeps growing, so a key's item counts from the
    // start of the whole build.
    keys.clear();
    for (const Renderer* each : renderers) {
        if (!Sees(cullingMask, each->gameObject().layer)) continue;
        if (const auto* mesh = dynamic_cast<const MeshRenderer*>(each)) {
            AddMesh(*mesh);
        } else if (const auto* sprite = dynamic_cast<const WorldSprite*>(each)) {
            AddSprite(*sprite);
        }
    }
    // Far to near; the order of adding among equals, so that a frame draws as the one before.
    std::sort(keys.begin(), keys.end(),
              [](const Key& a, const Key& b) { return a.depth > b.depth || (a.depth == b.depth && a.item < b.item); });
    for (const Key& key : keys) drawOrder.push_back(key.item);
    out.count = keys.size();
    // A camera that sees no renderer still gets a view, with a count of 0, so its background is
    // passed on.
    cameraViews.push_back(out);
}

// Reads through the mesh pointer, so the caller checks it for null first. Passing here is what
// lets AddMesh index vertices and colours without further checks.
bool View3D::IsDrawable(const MeshRenderer& renderer) {
    const Mesh& mesh = *renderer.mesh;
    const std::size_t count = mesh.triangles.size() / 3;
    std::string fault;
    if (mesh.colors.size() < count) {
        fault = "has " + std::to_string(mesh.colors.size()) + " colours for " + std::to_string(count) + " triangles";
    }
    // Stops at the first fault. Indexes left over after the last whole triangle are not looked at,
    // and AddMesh does not use them.
    for (std::size_t i = 0; fault.empty() && i < count * 3; ++i) {
        if (mesh.triangles[i] >= mesh.vertices.size()) {
            fault = "triangle " + std::to_string(i / 3) + " uses vertex " + std::to_string(mesh.triangles[i]) +
                    " of " + std::to_string(mesh.vertices.size());
        }
    }
    if (fault.empty()) return true;
    // The insert succeeds once per mesh, so a faulty mesh is logged once and not in each frame or
    // for each renderer sharing it.
    if (reported.insert(&mesh).second) {
        Debug::LogError("MeshRenderer on \"" + renderer.gameObject().name + "\": its mesh " + fault + "; not drawn");
    }
    return false;
}

void View3D::AddMesh(const MeshRenderer& renderer) {
    if (!renderer.mesh || !IsDrawable(renderer)) return;
    const Mesh& mesh = *renderer.mesh;
    const glm::mat4 toView = view * renderer.transform().localToWorldMatrix();
    viewVertices.resize(mesh.vertices.size());
    float centre = 0.0f;
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
        viewVertices[i] = glm::vec3(toView * glm::vec4(mesh.vertices[i], 1.0f));
        // The camera looks down -z, so -z is the distance in front of it. The sum becomes the mean
        // distance of the vertices, the mesh's sort depth.
        centre -= viewVertices[i].z;
    }
    if (!mesh.vertices.empty()) centre /= static_cast<float>(mesh.vertices.size());

    for (std::size_t t = 0; t + 2 < mesh.triangles.size(); t += 3) {
        const glm::vec3& a = viewVertices[mesh.triangles[t]];
        const glm::vec3& b = viewVertices[mesh.triangles[t + 1]];
        const glm::vec3& c = viewVertices[mesh.triangles[t + 2]];
        // Drops triangles wholly nearer than the near plane or wholly beyond the far one. One that
        // crosses the near plane is cut later, while one that crosses the far plane is drawn
        // whole.
        if (std::max({-a.z, -b.z, -c.z}) < nearPlane || std::min({-a.z, -b.z, -c.z}) > farPlane) continue;
        // View space is right-handed, so the outward normal of a front face points at the viewer.
        glm::vec3 normal = glm::cross(b - a, c - a);
        // In perspective the eye is the origin, so `a` is also the line of sight to the triangle:
        // normal (0,0,1) with a = (0,0,-5) gives -5, a front. Orthographic lines of sight all run
        // along z, so the sign of normal.z is enough.
        const bool front = orthographic ? normal.z > 0.0f : glm::dot(normal, a) < 0.0f;
        if (!front) {
            if (!mesh.twoSided) continue;
            // The back of a two-sided mesh is lit as a front facing the viewer.
            normal = -normal;
        }
        const float length = glm::length(normal);
        // A triangle without area has no direction to light, and the division would give NaN.
        if (!(length > 0.0f)) continue;
        const glm::vec4 color = Lit(mesh.colors[t / 3] * renderer.color, normal / length);
        const ClipVertex corners[3] = {{projection * glm::vec4(a, 1.0f), {}},
                                       {projection * glm::vec4(b, 1.0f), {}},
                                       {projection * glm::vec4(c, 1.0f), {}}};
        // By the mesh centre all its triangles tie and keep their index order; by triangle each
        // one sorts on its own mean distance.
        AddClipped(corners, Kind::Triangle, color, nullptr, perTriangleSort ? -(a.z + b.z + c.z) / 3.0f : centre);
    }
}

glm::vec4 View3D::Lit(const glm::vec4& color, const glm::vec3& viewNormal) const {
    // The direction is the way the light travels, hence the minus. With the defaults a face turned
    // straight to the light gets 0.35 + 0.8 = 1.15, and one turned away 0.35. Alpha is not lit.
    const float lit =
        shading.ambient + shading.intensity * std::max(0.0f, glm::dot(viewNormal, -shading.direction));
    return {glm::vec3(color) * shading.color * lit, color.a};
}

void View3D::AddSprite(const WorldSprite& sprite) {
    if (sprite.color.a <= 0.0f) return;
    const glm::mat4 toWorld = sprite.transform().localToWorldMatrix();
    if (sprite.billboard) {
        AddBillboard(sprite, toWorld);
        return;
    }
    // Seen from the side it faces, the picture's left edge lies on the object's +x (that side's
    // viewer looks along -z). Drawn from behind as well, mirrored, like a picture on glass.
    const glm::vec2 h = sprite.size * 0.5f;
    const glm::vec3 local[4] = {{h.x, -h.y, 0}, {-h.x, -h.y, 0}, {-h.x, h.y, 0}, {h.x, h.y, 0}};
    // v runs downwards, so the lower corners have v = 1.
    const glm::vec2 uvs[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    const glm::mat4 toView = view * toWorld;
    ClipVertex corners[4];
    float nearest = farPlane, farthest = nearPlane, centre = 0.0f;
    for (int i = 0; i < 4; ++i) {
        const glm::vec4 at = toView * glm::vec4(local[i], 1.0f);
        nearest = std::min(nearest, -at.z);
        farthest = std::max(farthest, -at.z);
        centre -= at.z * 0.25f;
        corners[i] = {projection * at, uvs[i]};
    }
    if (farthest < nearPlane || nearest > farPlane) return;
    // An empty sprite becomes two plain triangles in its colour. Sprites skip Lit, so the light
    // does not change them.
    const Kind kind = sprite.sprite ? Kind::TexturedTriangle : Kind::Triangle;
    const Sprite* picture = sprite.sprite ? &sprite.sprite : nullptr;
    // The two halves share a diagonal and one depth, so nothing sorts between them.
    AddClipped({corners[0], corners[1], corners[2]}, kind, sprite.color, picture, centre);
    AddClipped({corners[0], corners[2], corners[3]}, kind, sprite.color, picture, centre);
}

void View3D::AddBillboard(const WorldSprite& sprite, const glm::mat4& toWorld) {
    const glm::vec4 centre = view * toWorld[3];
    const float distance = -centre.z;
    // The centre alone decides: a billboard is drawn whole or not at all, and is never cut by the
    // near plane.
    if (distance < nearPlane || distance > farPlane || !std::isfinite(distance)) return;
    // A viewport 1280 pixels high that shows 5 units above its centre at this distance gives 128
    // pixels per unit.
    const float pixelsPerUnit = viewport.w / (2.0f * camera->HalfExtentAt(distance).y);
    // The lengths of the matrix columns are the object's scale without its rotation, so turning
    // the object does not turn the picture.
    const glm::vec2 scale{glm::length(glm::vec3(toWorld[0])), glm::length(glm::vec3(toWorld[1]))};
    const glm::vec2 size = glm::abs(sprite.size) * scale * pixelsPerUnit;
    const glm::vec2 topLeft = ToPixels(projection * centre) - size * 0.5f;
    const float left = std::max(viewport.x, 0.0f), top = std::max(viewport.y, 0.0f);
    if (topLeft.x > std::min(viewport.x + viewport.z, kCanvasWidth) || topLeft.x + size.x < left ||
        topLeft.y > std::min(viewport.y + viewport.w, kCanvasHeight) || topLeft.y + size.y < top) {
        return;
    }
    Item item;
    item.kind = Kind::Picture;
    // For a Picture the first two points hold the top left corner and the size, not corners of a
    // triangle.
    item.points[0] = topLeft;
    item.points[1] = size;
    item.color = sprite.color;
    item.sprite = &sprite.sprite;
    keys.push_back({distance, static_cast<std::uint32_t>(drawItems.size())});
    drawItems.push_back(item);
}

void View3D::AddClipped(const ClipVertex (&corners)[3], Kind kind, const glm::vec4& color, const Sprite* sprite,
                        float depth) {
    if (!std::isfinite(depth)) return;  // a broken transform; it would break the sort
    polygon.assign(corners, corners + 3);
    // Each plane cuts what the one before left. A convex polygon gains at most one corner per
    // plane, so a triangle ends with no more than 8.
    for (int plane = 0; plane < kPlanes && polygon.size() >= 3; ++plane) {
        bool allInside = true;
        for (const ClipVertex& v : polygon) allInside = allInside && Inside(v.clip, plane) >= 0.0f;
        if (allInside) continue;
        clipped.clear();
        for (std::size_t i = 0; i < polygon.size(); ++i) {
            const ClipVertex& from = polygon[i];
            const ClipVertex& to = polygon[(i + 1) % polygon.size()];
            const float a = Inside(from.clip, plane), b = Inside(to.clip, plane);
            if (a >= 0.0f) clipped.push_back(from);
            if ((a >= 0.0f) != (b >= 0.0f)) {
                // The fraction of the edge at which the plane is met: 3 inside and 1 outside give
                // 0.75. The two signs differ, so the divisor is not 0.
                const float t = a / (a - b);
                clipped.push_back({glm::mix(from.clip, to.clip, t), glm::mix(from.uv, to.uv, t)});
            }
        }
        // The result becomes the next input, and both buffers keep their memory for later
        // triangles.
        polygon.swap(clipped);
    }
    if (polygon.size() < 3) return;
    // Wholly beside the viewport: nothing of it would show.
    for (int axis = 0; axis < 2; ++axis) {
        // All corners must lie beyond the same edge. A triangle with corners past different edges
        // may still cover the viewport, so it stays.
        bool allBelow = true, allAbove = true;
        for (const ClipVertex& v : polygon) {
            allBelow = allBelow && v.clip[axis] < -v.clip.w;
            allAbove = allAbove && v.clip[axis] > v.clip.w;
        }
        if (allBelow || allAbove) return;
    }
    // The cut polygon is convex, so a fan covers it: 5 corners give 3 items, all with the same
    // depth.
    for (std::size_t i = 1; i + 1 < polygon.size(); ++i) {
        Item item;
        item.kind = kind;
        item.color = color;
        item.sprite = sprite;
        const ClipVertex* fan[3] = {&polygon[0], &polygon[i], &polygon[i + 1]};
        for (int k = 0; k < 3; ++k) {
            item.points[k] = ToPixels(fan[k]->clip);
            item.uvs[k] = fan[k]->uv;
        }
        // The key takes the item's index from the list's size, so it has to be pushed before the
        // item.
        keys.push_back({depth, static_cast<std::uint32_t>(drawItems.size())});
        drawItems.push_back(item);
    }
}

glm::vec2 View3D::ToPixels(const glm::vec4& clip) const {
    // Clip y points up and pixel y down. On the full canvas (-1, 1) lands at (0, 0) and (1, -1) at
    // (720, 1280); the guard band's right edge, 4, lands at 1800.
    const glm::vec2 ndc = glm::vec2(clip) / clip.w;
    return {viewport.x + (ndc.x * 0.5f + 0.5f) * viewport.z, viewport.y + (0.5f - ndc.y * 0.5f) * viewport.w};
}
