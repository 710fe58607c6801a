#pragma once
// What the 3D cameras draw in one frame, worked out without any drawing library so that it can be
// tested headless: for each camera in depth order, its viewport and clearing, and the triangles and
// pictures it shows, in canvas pixels, back to front (the painter's order: there is no depth
// buffer). Meshes are lit flat by the scene's light, their back faces dropped, their triangles
// clipped at the near plane and dropped beyond the far one. A frontend only has to draw the items
// in order.
#include <cstdint>
#include <glm/glm.hpp>
#include <unordered_set>
#include <vector>

#include "platform/ui/Sprite.h"

class World;
class Camera;
class Light;
class Renderer;
class MeshRenderer;
class WorldSprite;
struct Mesh;

class View3D {
public:
    enum class Kind : std::uint8_t {
        Triangle,          // plain colour
        TexturedTriangle,  // a piece of a picture laid in the world
        Picture,           // a camera-facing picture: an upright rectangle
    };
    // Canvas pixels with the origin top left, y down, as drawing libraries place them.
    struct Item {
        Kind kind = Kind::Triangle;
        glm::vec2 points[3]{};  // a picture: its top left corner, then its width and height
        glm::vec2 uvs[3]{};
        glm::vec4 color{1.0f};  // lit colour; a picture's tint
        const Sprite* sprite = nullptr;
    };
    struct CameraView {
        const Camera* camera = nullptr;
        glm::vec4 viewport{0.0f};  // x, y (top left), width, height in canvas pixels, within the canvas
        bool clear = false;        // fill the viewport with `background` first
        glm::vec4 background{0.0f};
        std::size_t first = 0;  // its items: order()[first] up to order()[first + count]
        std::size_t count = 0;
    };

    // Sort each triangle by its own distance (true) or every triangle of a renderer by the
    // renderer's centre (false; cheaper, wrong where meshes interpenetrate).
    bool perTriangleSort = true;

    void Build(const World& world);
    const std::vector<CameraView>& views() const { return cameraViews; }
    const std::vector<Item>& items() const { return drawItems; }
    const std::vector<std::uint32_t>& order() const { return drawOrder; }
    // The items of one view in drawing order.
    template <class F>
    void ForEachItem(const CameraView& view, F&& f) const {
        for (std::size_t i = view.first; i < view.first + view.count; ++i) f(drawItems[drawOrder[i]]);
    }

private:
    struct ClipVertex {
        glm::vec4 clip;  // clip-space position
        glm::vec2 uv;
    };
    struct Key {
        float depth;
        std::uint32_t item;
    };
    struct Shading {
        glm::vec3 direction;  // the way the light shines, in view space
        glm::vec3 color;
        float intensity;
        float ambient;
    };

    void Collect(const World& world);
    void BuildCamera(const Camera& camera);
    void AddMesh(const MeshRenderer& renderer);
    void AddSprite(const WorldSprite& sprite);
    void AddBillboard(const WorldSprite& sprite, const glm::mat4& localToWorld);
    bool IsDrawable(const MeshRenderer& renderer);
    // Clips a triangle (clip-space corners) at the near plane and the guard band, and adds what is
    // left as items of `kind`.
    void AddClipped(const ClipVertex (&corners)[3], Kind kind, const glm::vec4& color, const Sprite* sprite,
                    float depth);
    glm::vec2 ToPixels(const glm::vec4& clip) const;
    glm::vec4 Lit(const glm::vec4& color, const glm::vec3& viewNormal) const;

    std::vector<CameraView> cameraViews;
    std::vector<Item> drawItems;
    std::vector<std::uint32_t> drawOrder;

    // Per frame and per camera.
    std::vector<const Camera*> cameras;
    std::vector<const Renderer*> renderers;
    const Light* light = nullptr;
    std::vector<Key> keys;
    std::vector<glm::vec3> viewVertices;
    std::vector<ClipVertex> polygon, clipped;
    const Camera* camera = nullptr;
    glm::mat4 view{1.0f}, projection{1.0f};
    glm::vec4 viewport{0.0f};  // the camera's whole rect in canvas pixels, y down, as projected
    unsigned cullingMask = 0;
    float nearPlane = 0.0f, farPlane = 0.0f;
    bool orthographic = false;
    Shading shading{};
    std::unordered_set<const Mesh*> reported;  // broken meshes already named in the log
};
