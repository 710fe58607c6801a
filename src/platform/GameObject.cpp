#include "platform/GameObject.h"

#include <algorithm>

#include "platform/World.h"

GameObject::GameObject(World& world, std::string name) : name(std::move(name)), home(&world), ownTransform(*this) {}

GameObject::~GameObject() = default;

void GameObject::Attach(std::unique_ptr<Component> component, Component::Cloner cloner) {
    Component& c = *component;
    c.owner = this;
    c.cloner = cloner;
    // Room for a few at once: most objects hold one to three components.
    if (components.empty()) components.reserve(4);
    components.push_back(std::move(component));
    home->OnComponentAdded(c);
}

void GameObject::SetActive(bool value) {
    if (!IsAlive() || isActiveSelf == value) return;
    isActiveSelf = value;
    RefreshActive(parentObject ? parentObject->isActiveInHierarchy : true);
}

void GameObject::RefreshActive(bool parentActive) {
    const bool now = parentActive && isActiveSelf;
    if (now == isActiveInHierarchy) return;
    isActiveInHierarchy = now;
    // Parents hear of activation before their children, and of deactivation after them. The
    // callbacks may add children or switch this object again: the children follow the state this
    // object has once its own components have heard.
    if (now) home->NotifyActiveChanged(*this, true);
    const std::vector<GameObject*> children = childObjects;
    for (GameObject* child : children) {
        if (child->parentObject == this) child->RefreshActive(isActiveInHierarchy);
    }
    if (!now && !isActiveInHierarchy) home->NotifyActiveChanged(*this, false);
}

void GameObject::SetParent(GameObject* newParent, bool worldPositionStays) {
    if (newParent == parentObject || newParent == this) return;
    for (GameObject* p = newParent; p; p = p->parentObject) {
        if (p == this) return;  // would make a cycle
    }
    const glm::mat4 world = worldPositionStays ? ownTransform.localToWorldMatrix() : glm::mat4(1.0f);
    const glm::quat worldRotation = ownTransform.rotation();
    if (parentObject) std::erase(parentObject->childObjects, this);
    parentObject = newParent;
    if (newParent) newParent->childObjects.push_back(this);
    if (worldPositionStays) ownTransform.KeepWorldPlacement(world, worldRotation);
    RefreshActive(newParent ? newParent->isActiveInHierarchy : true);
}

GameObject* GameObject::FindChild(const std::string& childName) const {
    for (GameObject* child : childObjects) {
        if (child->name == childName && child->IsAlive()) return child;
    }
    return nullptr;
}
