#pragma once
// A scene object: a name, a tag, an active flag, a transform, components and children. The world
// owns every object; parent and children are relations between objects of that world.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/InlineList.h"
#include "platform/Object.h"
#include "platform/StableList.h"
#include "platform/Transform.h"

class World;

class GameObject : public Object {
public:
    // Most objects hold one to three components and a child or two.
    using ComponentList = InlineList<std::unique_ptr<Component>, 3>;
    using ChildList = InlineList<GameObject*, 2>;

private:
    // First, beside the object's id and its destroyed flag: what a destroy walks. The names and
    // the transform come after them.
    ComponentList components;
    ChildList childObjects;
    GameObject* parentObject = nullptr;
    World* home;
    std::uint32_t worldIndex = kNotListed;  // place in the world's object list
    bool isActiveSelf = true;
    bool isActiveInHierarchy = true;
    bool keepOnLoad = false;

public:
    GameObject(World& world, std::string name);
    ~GameObject() override;
    GameObject(const GameObject&) = delete;

    bool IsGameObject() const override { return true; }

    std::string name;
    std::string tag = "Untagged";
    int layer = 0;  // 0 to 31: what 3D cameras draw and ray casts meet, by mask
    bool CompareTag(const std::string& value) const { return tag == value; }

    Transform& transform() { return ownTransform; }
    const Transform& transform() const { return ownTransform; }
    World& world() const { return *home; }

    bool activeSelf() const { return isActiveSelf; }
    bool activeInHierarchy() const { return isActiveInHierarchy; }
    void SetActive(bool value);

    GameObject* parent() const { return parentObject; }
    const ChildList& children() const { return childObjects; }
    // By default the local values stay (the object moves with its new parent); with
    // `worldPositionStays` it keeps its place, turn and size in the world.
    void SetParent(GameObject* newParent, bool worldPositionStays = false);
    GameObject* FindChild(const std::string& childName) const;

    template <class T>
    T& AddComponent() {
        auto component = std::make_unique<T>();
        T& ref = *component;
        static_cast<Component&>(ref).callbacks = CallbacksOf<T>();
        Component::Cloner cloner = nullptr;
        if constexpr (std::is_copy_constructible_v<T>) {
            cloner = [](const Component& c) -> std::unique_ptr<Component> {
                return std::make_unique<T>(static_cast<const T&>(c));
            };
        }
        Attach(std::move(component), cloner);
        return ref;
    }

    template <class T>
    T* GetComponent() const {
        for (const auto& c : components) {
            if (auto* t = dynamic_cast<T*>(c.get()); t && t->IsAlive()) return t;
        }
        return nullptr;
    }
    template <class T>
    T* GetComponentInChildren() const {
        if (T* own = GetComponent<T>()) return own;
        for (GameObject* child : childObjects) {
            if (T* found = child->GetComponentInChildren<T>()) return found;
        }
        return nullptr;
    }
    const ComponentList& Components() const { return components; }

private:
    friend class World;
    void Attach(std::unique_ptr<Component> component, Component::Cloner cloner);
    void RefreshActive(bool parentActive);

    Transform ownTransform;
};
