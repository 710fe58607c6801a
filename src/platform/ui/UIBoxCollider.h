#pragma once
// Makes its object answer to presses within a rectangle of width x height around its centre.
#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "platform/Component.h"

class UIBoxCollider : public Component {
public:
    UIBoxCollider();
    UIBoxCollider(const UIBoxCollider& other);

    float width = 100.0f;
    float height = 100.0f;
    int depth = 0;  // the highest depth under a finger is hit

    bool Contains(glm::vec2 canvasPoint) const;
    // Later colliders are drawn over earlier ones of the same depth.
    std::uint64_t creationOrder() const { return order; }

    void OnEnable() override;
    void OnDisable() override;
    // The colliders that can be hit now (enabled, on active objects), of every world.
    static const std::vector<UIBoxCollider*>& Hittable();

private:
    std::uint64_t order;
};
