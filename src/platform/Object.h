#pragma once
// Every scene object and component is an Object with a generational id, so that a Ref can tell
// "still there" from "destroyed" without touching freed memory.
#include <cstdint>
#include <string>

struct ObjectId {
    std::uint32_t slot = 0;  // 0 is never used: a default id is "no object"
    std::uint32_t generation = 0;
    bool operator==(const ObjectId&) const = default;
};

class Object {
public:
    Object();
    Object(const Object& other);  // a copy is a new object with a new id
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    ObjectId Id() const { return id; }
    // False once Destroy was called on the object (even before its memory is released).
    bool IsAlive() const { return !destroyed; }
    virtual bool IsGameObject() const { return false; }

    // Looks an object up by id: null when it never existed or has been destroyed.
    static Object* Find(ObjectId id);
    // The same, but also while it is marked destroyed and not yet released.
    static Object* FindInMemory(ObjectId id);

protected:
    friend class World;
    void MarkDestroyed();

private:
    ObjectId id;
    bool destroyed = false;
};
