#pragma once
// Tells whether an object's world placement may have changed since it was last taken, without
// computing a matrix: it keeps the local position, rotation, scale and parent of the object and of
// each ancestor, and compares those. Walks up only while the parents are the same ones, so it never
// reads an object that is no longer in the chain.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <vector>

#include "platform/GameObject.h"

class TransformWatch {
public:
    void Take(const GameObject& object) {
        levels.clear();
        for (const GameObject* o = &object; o; o = o->parent()) {
            const Transform& t = o->transform();
            levels.push_back({o->parent(), t.localPosition(), t.localRotation(), t.localScale()});
        }
    }

    bool Changed(const GameObject& object) const {
        const GameObject* o = &object;
        for (const Level& level : levels) {
            const Transform& t = o->transform();
            if (o->parent() != level.parent || t.localPosition() != level.position ||
                t.localRotation() != level.rotation || t.localScale() != level.scale) {
                return true;
            }
            o = level.parent;
        }
        return levels.empty();
    }

private:
    struct Level {
        const GameObject* parent;
        glm::vec3 position;
        glm::quat rotation;
        glm::vec3 scale;
    };
    std::vector<Level> levels;
};
