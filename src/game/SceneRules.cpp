/*
 * Keeps a registry of rules by component type and runs them over a world, collecting their
 * messages in a report. Static initialisers fill the registry through Add. Check then groups the
 * live components by exact type and hands each group to the rules registered for that type, in
 * registration order. The groups hold plain pointers, so they serve only while the world's
 * components stay in place.
 */
#include "game/SceneRules.h"

#include <fmt/format.h>

#include "platform/GameObject.h"
#include "platform/World.h"

namespace {
struct TypeRule {
    // A type_info lives until the program ends, so its address can be kept.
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

SceneContents::SceneContents(const World& world) {
    Kind* last = nullptr;  // components of one kind tend to come together
    for (const auto& object : world.Objects()) {
        if (!object || !object->IsAlive()) continue;
        for (const auto& component : object->Components()) {
            if (!component->IsAlive()) continue;
            const std::type_info& type = typeid(*component);
            // Looks up only when the type changes: for types A, A, B, A there are three lookups.
            // The const_cast undoes the const that Find adds to this object's own list.
            if (!last || last->type != &type) last = const_cast<Kind*>(Find(type));
            // Growing the list may move its elements, so `last` is replaced by the new address at
            // once. A kind is created only when a component is about to join it, which lets
            // First() read front() without a test for empty.
            if (!last) last = &kinds.emplace_back(Kind{&type, {}});
            last->components.push_back(component.get());
        }
    }
}

const SceneContents::Kind* SceneContents::Find(const std::type_info& type) const {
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
        // A rule never runs for a type the scene lacks, so it cannot report the absence of its own
        // component.
        if (!kind) continue;
        for (const Component* component : kind->components) entry.rule(*component, scene, report);
    }
}

void SceneRules::NeedOwnRoot(const Component& survivor, std::string_view field, SceneReport& report) {
    const GameObject* root = &survivor.gameObject();
    while (root->parent()) root = root->parent();
    // For a survivor under B under C, the climb ends at C and C is named; an object without a
    // parent is its own root and passes.
    if (root == &survivor.gameObject()) return;
    report.Violation(fmt::format("{} on {} keeps its root {} across loads, and everything under it", field,
                                 survivor.gameObject().name, root->name));
}
