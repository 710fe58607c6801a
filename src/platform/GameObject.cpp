#include "platform/GameObject.h"

#include <algorithm>

#include "platform/World.h"

GameObject::GameObject(World& world, std::string name) : home(&world), name(std::move(name)), ownTransform(*this) {}

// The components go first, while the name and the transform they may read still exist.
GameObject::~GameObject() { components.clear(); }

void GameObject::Attach(std::unique_ptr<Component> component, Component::Cloner cloner) {
    Component& c = *component;
    c.owner = this;
    c.cloner = cloner;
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
    for (const auto& c : components) c->RefreshRunning();
    // Parents hear of activation before their children, and of deactivation after them. The
    // callbacks may add children or switch this object again: the children follow the state this
    // object has once its own components have heard.
    if (now) home->NotifyActiveChanged(*this, true);
    const std::vector<GameObject*> children(childObjects.begin(), childObjects.end());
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
    if (parentObject) parentObject->childObjects.Remove(this);
    parentObject = newParent;
    if (newParent) newParent->childObjects.push_back(this);
    ownTransform.NoteChange();
    if (worldPositionStays) ownTransform.KeepWorldPlacement(world, worldRotation);
    RefreshActive(newParent ? newParent->isActiveInHierarchy : true);
}

GameObject* GameObject::FindChild(const std::string& childName) const {
    for (GameObject* child : childObjects) {
        if (child->name == childName && child->IsAlive()) return child;
    }
    return nullptr;
}
