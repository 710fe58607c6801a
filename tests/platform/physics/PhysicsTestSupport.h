#pragma once
// A world to build small physics scenes in: boxes, spheres and bodies in one line each, and a
// component that writes the contacts it hears to a shared list as "Owner.OnTriggerEnter(Other)".
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Debug.h"
#include "platform/GameObject.h"
#include "platform/World.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"

namespace physics_test {

using ContactList = std::vector<std::string>;

class ContactLog : public Component {
public:
    ContactList* log = nullptr;
    void OnTriggerEnter(Collider& other) override { Note("OnTriggerEnter", other.gameObject().name); }
    void OnTriggerExit(Collider& other) override { Note("OnTriggerExit", other.gameObject().name); }
    void OnCollisionEnter(const Collision& collision) override {
        Note("OnCollisionEnter", collision.gameObject->name);
    }

private:
    void Note(const char* call, const std::string& other) {
        if (log) log->push_back(gameObject().name + "." + call + "(" + other + ")");
    }
};

class PhysicsTest : public ::testing::Test {
protected:
    ContactList contacts;  // before the world: its teardown must not write here, but may
    LogCapture logLines;
    World world;

    GameObject& Object(const std::string& name, const glm::vec3& position, GameObject* parent = nullptr) {
        GameObject& object = world.CreateGameObject(name, parent);
        object.transform().SetPosition(position);
        return object;
    }
    BoxCollider& Box(const std::string& name, const glm::vec3& position, const glm::vec3& size = glm::vec3(1.0f),
                     GameObject* parent = nullptr) {
        // Tunables are set before the collider takes part, as a scene builder does.
        GameObject& object = Object(name, position, parent);
        object.SetActive(false);
        auto& box = object.AddComponent<BoxCollider>();
        box.size = size;
        object.SetActive(true);
        return box;
    }
    BoxCollider& Trigger(const std::string& name, const glm::vec3& position, const glm::vec3& size) {
        BoxCollider& box = Box(name, position, size);
        box.gameObject().SetActive(false);
        box.isTrigger = true;
        box.gameObject().SetActive(true);
        return box;
    }
    // A sphere body, with gravity or gliding on a set velocity.
    Rigidbody& Ball(const std::string& name, const glm::vec3& position, bool gravity = true) {
        GameObject& object = Object(name, position);
        object.SetActive(false);
        object.AddComponent<SphereCollider>();
        auto& body = object.AddComponent<Rigidbody>();
        body.useGravity = gravity;
        object.SetActive(true);
        return body;
    }
    void Listen(GameObject& object) { object.AddComponent<ContactLog>().log = &contacts; }
    void Steps(int count, float dt = 0.02f) {
        for (int i = 0; i < count; ++i) world.Step(dt);
    }
    ContactList Take() {
        ContactList taken;
        taken.swap(contacts);
        return taken;
    }
};

}  // namespace physics_test
