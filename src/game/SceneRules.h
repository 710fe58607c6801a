#pragma once
// The rules of scene data. The game components trust their scene data (list lengths, indexes the
// menu hands out, a winning angle the arms can reach); each component type states what it needs
// next to its fields, as a rule registered from its own .cpp:
//
//     void ArmControll::CheckScene(const ArmControll& duel, const SceneContents& scene, SceneReport& report);
//     [[maybe_unused]] const bool rulesRegistered = SceneRules::Register(&ArmControll::CheckScene);
//
// The check at load (scenes/SceneCheck.h) runs, for every component of the scene, the rules of its
// exact type, and each violation becomes one line naming the component and field:
// "scene ArmWrestling: ArmControll.HeadsSP has 3 entries, HeadsFP has 12".
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "platform/Component.h"

class World;

class SceneReport {
public:
    explicit SceneReport(std::string sceneName) : scene(std::move(sceneName)) {}

    // `what` names the component and field first: "EpicGame.countdown has 3 entries; ...".
    void Violation(std::string_view what);
    const std::vector<std::string>& Lines() const { return lines; }

    // "1 entry", "3 entries".
    static std::string Entries(std::size_t count);

private:
    std::string scene;
    std::vector<std::string> lines;
};

// The scene's components sorted by exact type, gathered in one pass over the world (inactive
// objects too, since panels wait inactive), so that a rule finds its partners cheaply.
class SceneContents {
public:
    explicit SceneContents(const World& world);

    template <class T>
    std::vector<const T*> All() const {
        std::vector<const T*> all;
        if (const Kind* kind = Find(typeid(T))) {
            all.reserve(kind->components.size());
            for (const Component* component : kind->components)
                all.push_back(static_cast<const T*>(component));
        }
        return all;
    }
    template <class T>
    const T* First() const {
        const Kind* kind = Find(typeid(T));
        return kind ? static_cast<const T*>(kind->components.front()) : nullptr;
    }

private:
    friend class SceneRules;
    // Told by the identity of the type_info: the components live in this program's own
    // libraries, where each type has a single one, and comparing addresses keeps a load cheap.
    struct Kind {
        const std::type_info* type;
        std::vector<const Component*> components;
    };
    const Kind* Find(const std::type_info& type) const;
    Kind& KindOf(const std::type_info& type);

    // A scene holds a few dozen kinds among hundreds of components in no particular order, so a
    // kind is found through a small open-addressed table of positions in `kinds` (0: free).
    static constexpr std::size_t slotCount = 256;
    std::vector<Kind> kinds;
    std::array<std::uint16_t, slotCount> slots{};
};

class SceneRules {
public:
    template <class T>
    using Rule = void (*)(const T& component, const SceneContents& scene, SceneReport& report);

    // Adds a rule for every component of exact type T. True, so that a .cpp can register from the
    // initialiser of a constant.
    template <class T>
    static bool Register(Rule<T> rule) {
        Add(typeid(T), [rule](const Component& component, const SceneContents& scene, SceneReport& report) {
            rule(static_cast<const T&>(component), scene, report);
        });
        return true;
    }

    // Every rule of every component in the world.
    static void Check(const World& world, SceneReport& report);

    // A rule for an object that survives scene loads: keeping an object keeps its whole root, so
    // it must be a root itself, or everything under its root would pile up one more copy per load.
    static void NeedOwnRoot(const Component& survivor, std::string_view field, SceneReport& report);

private:
    using AnyRule = std::function<void(const Component&, const SceneContents&, SceneReport&)>;
    static void Add(const std::type_info& type, AnyRule rule);
};
