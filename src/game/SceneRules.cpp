/*
 * Collects rules per component type and runs them over a world, turning each violation into a line
 * of text. Rules enter the registry during static initialisation. Check then sorts the world's
 * live components by exact type and hands each one to the rules of its type. Filling and lookup
 * probe the table from the same start slot in the same order, so they must stay in step.
 */
#include "game/SceneRules.h"

#include <fmt/format.h>

#include "platform/GameObject.h"
#include "platform/World.h"

namespace {
struct TypeRule {
    const std::type_info* type;
    std::function<void(const Component&, const SceneContents&, SceneReport&)> rule;
};

// Filled by the static initialisers of the components' .cpp files, so held in a function.
std::vector<TypeRule>& Registry() {
    static std::vector<TypeRule> rules;
    return rules;
}
}  // namespace

void SceneReport::Violation(std::string_view what) {
    lines.push_back(fmt::format("scene {}: {}", scene, what));
}

std::string SceneReport::Entries(std::size_t count) {
    return fmt::format("{} {}", count, count == 1 ? "entry" : "entries");
}

namespace {
std::size_t SlotOf(const std::type_info& type, std::size_t slotCount) {
    // Fibonacci hashing of the address: type_info objects sit a few dozen bytes apart.
    const auto address = reinterpret_cast<std::uintptr_t>(&type);
    // The shift keeps the top 8 bits, 0 to 255, which covers exactly the 256 slots; a larger table
    // would need a smaller shift to spread over all of it.
    return static_cast<std::size_t>((address * 0x9E3779B97F4A7C15ull) >> 56) % slotCount;
}
}  // namespace

SceneContents::SceneContents(const World& world) {
    Kind* last = nullptr;  // components of one kind tend to come together
    for (const auto& object : world.Objects()) {
        if (!object || !object->IsAlive()) continue;
        for (const auto& component : object->Components()) {
            if (!component->IsAlive()) continue;
            const std::type_info& type = typeid(*component);
            // KindOf may grow `kinds` and move its elements, so `last` is taken afresh from its
            // result and never kept across an insertion.
            if (!last || last->type != &type) last = &KindOf(type);
            last->components.push_back(component.get());
        }
    }
}

SceneContents::Kind& SceneContents::KindOf(const std::type_info& type) {
    std::size_t slot = SlotOf(type, slotCount);
    // A full table (more kinds than a scene could hold) falls back to the list itself.
    for (std::size_t probes = 0; probes < slotCount; ++probes, slot = (slot + 1) % slotCount) {
        const std::uint16_t at = slots[slot];
        if (at == 0) {
            kinds.push_back(Kind{&type, {}});
            // Stores position plus one, since 0 means free: the first kind is stored as 1 and read
            // back as kinds[0].
            slots[slot] = static_cast<std::uint16_t>(kinds.size());
            return kinds.back();
        }
        if (kinds[at - 1].type == &type) return kinds[at - 1];
    }
    if (const Kind* known = Find(type)) return const_cast<Kind&>(*known);
    return kinds.emplace_back(Kind{&type, {}});
}

const SceneContents::Kind* SceneContents::Find(const std::type_info& type) const {
    std::size_t slot = SlotOf(type, slotCount);
    for (std::size_t probes = 0; probes < slotCount; ++probes, slot = (slot + 1) % slotCount) {
        const std::uint16_t at = slots[slot];
        // Kinds are never removed, so a free slot proves the type was not placed further along.
        if (at == 0) break;
        if (kinds[at - 1].type == &type) return &kinds[at - 1];
    }
    if (kinds.size() < slotCount) return nullptr;  // every kind is in the table
    for (const Kind& kind : kinds) {
        if (kind.type == &type) return &kind;
    }
    return nullptr;
}

void SceneRules::Add(const std::type_info& type, AnyRule rule) {
    Registry().push_back({&type, std::move(rule)});
}

void SceneRules::Check(const World& world, SceneReport& report) {
    const SceneContents scene(world);
    for (const TypeRule& entry : Registry()) {
        const SceneContents::Kind* kind = scene.Find(*entry.type);
        if (!kind) continue;
        for (const Component* component : kind->components) entry.rule(*component, scene, report);
    }
}

void SceneRules::NeedOwnRoot(const Component& survivor, std::string_view field, SceneReport& report) {
    // With A above B above the survivor C, the walk ends at A, and the line names both C and A.
    const GameObject* root = &survivor.gameObject();
    while (root->parent()) root = root->parent();
    if (root == &survivor.gameObject()) return;
    report.Violation(fmt::format("{} on {} keeps its root {} across loads, and everything under it", field,
                                 survivor.gameObject().name, root->name));
}
