#pragma once
// Position, rotation and scale of a scene object, relative to its parent. Euler angles are in
// degrees and applied z, then x, then y; they read back normalised to 0 up to 360.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <cstdint>

class GameObject;

// The axes a move is measured along: the world's, or the object's own (turned with it).
enum class Space { World, Self };

glm::quat Euler(float x, float y, float z);
glm::quat Euler(const glm::vec3& degrees);
glm::vec3 ToEulerAngles(const glm::quat& rotation);
float NormalizeAngle(float degrees);

class Transform {
public:
    explicit Transform(GameObject& owner) : owner(&owner) {}

    GameObject& gameObject() const { return *owner; }
    Transform* parent() const;
    // Keeps the world position, rotation and, as far as the new parent's scale allows, the size.
    void SetParent(Transform* newParent, bool worldPositionStays = true);

    const glm::vec3& localPosition() const { return localPos; }
    void SetLocalPosition(const glm::vec3& value) { Assign(localPos, value); }
    const glm::quat& localRotation() const { return localRot; }
    void SetLocalRotation(const glm::quat& value) { Assign(localRot, glm::normalize(value)); }
    const glm::vec3& localScale() const { return localScl; }
    void SetLocalScale(const glm::vec3& value) { Assign(localScl, value); }
    glm::vec3 localEulerAngles() const { return ToEulerAngles(localRot); }
    void SetLocalEulerAngles(const glm::vec3& degrees) { Assign(localRot, Euler(degrees)); }

    glm::vec3 position() const;
    void SetPosition(const glm::vec3& value);
    glm::quat rotation() const;
    void SetRotation(const glm::quat& value);
    glm::vec3 eulerAngles() const { return ToEulerAngles(rotation()); }
    void SetEulerAngles(const glm::vec3& degrees) { SetRotation(Euler(degrees)); }

    glm::mat4 localToWorldMatrix() const;
    glm::vec3 TransformPoint(const glm::vec3& local) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& world) const;
    glm::vec3 TransformDirection(const glm::vec3& local) const;
    glm::vec3 forward() const { return TransformDirection({0, 0, 1}); }
    glm::vec3 up() const { return TransformDirection({0, 1, 0}); }
    glm::vec3 right() const { return TransformDirection({1, 0, 0}); }

    // In Self space the delta turns with the object's rotation; scale does not stretch it.
    void Translate(const glm::vec3& delta, Space relativeTo = Space::World);
    // Turns about the object's own axes, like rotating by Euler(degrees) after the current rotation.
    void Rotate(const glm::vec3& degrees) { Assign(localRot, glm::normalize(localRot * Euler(degrees))); }
    void LookAt(const glm::vec3& target, const glm::vec3& worldUp = {0, 1, 0});

    // Followers of placements (the physics world) note LatestChange() when they take a placement;
    // the object has moved in the world since then if its own or an ancestor's changeStamp() is
    // greater. One count serves all transforms, so that "nothing moved at all" is one comparison.
    // Writing a value equal to the present one is no change.
    std::uint64_t changeStamp() const { return stamp; }
    static std::uint64_t LatestChange() { return latestChange; }

private:
    friend class GameObject;
    // Local values that put the object back at `world` under its present parent.
    void KeepWorldPlacement(const glm::mat4& world, const glm::quat& worldRotation);
    // Also called by GameObject when the parent changes: the world placement moves with it.
    void NoteChange() { stamp = ++latestChange; }
    template <class T>
    void Assign(T& field, const T& value) {
        if (field == value) return;
        field = value;
        NoteChange();
    }

    static inline std::uint64_t latestChange = 0;

    GameObject* owner;
    std::uint64_t stamp = 0;
    glm::vec3 localPos{0.0f};
    glm::quat localRot{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScl{1.0f};
};
