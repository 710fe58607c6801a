/*
 * Walks the world's objects and their components in stored order and gathers the names of the
 * sprites they show. PictureOf finds a component's sprite by its type, and the set of names
 * already seen keeps repeats out of the list.
 */
#include "app/ShownPictures.h"

#include <unordered_set>

#include "platform/World.h"
#include "platform/render/ParticleSystemRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/WorldSprite.h"
#include "platform/ui/UISprite.h"
#include "platform/ui/UITexture.h"

namespace {
const Sprite* PictureOf(const Component& component) {
    if (const auto* sprite = dynamic_cast<const UISprite*>(&component)) return &sprite->sprite;
    if (const auto* texture = dynamic_cast<const UITexture*>(&component)) return &texture->texture;
    if (const auto* flat = dynamic_cast<const SpriteRenderer*>(&component)) return &flat->sprite;
    if (const auto* placed = dynamic_cast<const WorldSprite*>(&component)) return &placed->sprite;
    if (const auto* particles = dynamic_cast<const ParticleSystemRenderer*>(&component)) return &particles->sprite;
    return nullptr;
}
}  // namespace

std::vector<std::string> ShownPictures(const World& world) {
    std::vector<std::string> names;
    std::unordered_set<std::string> seen;
    for (const auto& object : world.Objects()) {
        // Objects that are gone or inactive are passed over whole, before their components are
        // looked at.
        if (!object || !object->IsAlive() || !object->activeInHierarchy()) continue;
        for (const auto& component : object->Components()) {
            if (!component->IsAlive() || !component->enabled()) continue;
            const Sprite* picture = PictureOf(*component);
            // PictureOf gives null for a component of another type. The insert succeeds only for a
            // new name, so a, b, a gives a, b.
            if (picture && *picture && seen.insert(picture->name).second) names.push_back(picture->name);
        }
    }
    return names;
}
