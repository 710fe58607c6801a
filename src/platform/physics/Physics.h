#pragma once
// Queries of the current world's physics, and what contact callbacks receive.
#include <glm/glm.hpp>
#include <limits>

#include "platform/Ray.h"

class Collider;
class Rigidbody;
class Transform;
class GameObject;
class World;

struct RaycastHit {
    Collider* collider = nullptr;    // the collider the ray met
    Rigidbody* rigidbody = nullptr;  // the body it moves with, or null
    // The object the ray reports: the body's object for a collider on a rigid body, else the
    // collider's own object.
    Transform* transform = nullptr;
    GameObject* gameObject() const;
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
    float distance = 0.0f;
};

struct Collision {
    Collider* collider = nullptr;  // the other object's collider
    GameObject* gameObject = nullptr;
    glm::vec3 point{0.0f};
    glm::vec3 relativeVelocity{0.0f};
};

class Physics {
public:
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();
    static constexpr unsigned kAllLayers = ~0u;

    // The closest non-trigger collider along the ray within maxDistance. Layers are GameObject
    // layers (bit n: layer n).
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = kInfinity,
                        unsigned layerMask = kAllLayers);
    static bool Raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit,
                        float maxDistance = kInfinity, unsigned layerMask = kAllLayers);
    static glm::vec3 gravity();  // (0, -9.81, 0)
    // Whether colliders on the two layers (0 to 31) of the current world pass through each other
    // (a body's colliders count as on the body's object's layer). Rays are not affected.
    // The setting lasts as long as the world's physics, across scene loads.
    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    static void IgnoreLayerCollision(World& world, int layer1, int layer2, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layer1, int layer2);
};
