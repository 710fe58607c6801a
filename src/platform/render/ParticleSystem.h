#pragma once
// A particle effect in the xy plane, in world units. Particles are born at the object's position
// (anywhere within `emitBox` around it), fly off within `spreadDegrees` of `directionDegrees`,
// fall with `gravityModifier` x 9.81 units/s^2, turn, and fade and shrink from their start values
// to the over-lifetime end values until their lifetime is over. Emission is a rate per second plus
// bursts at moments of each cycle of `duration`; a looping system starts a new cycle when one ends.
//
// The engine advances a playing system every frame by game time, so it stands still at time
// scale 0; Simulate advances it by hand (ParticleNoTimeScale does that with real time). Child
// systems are the systems on the object's descendants; Play, Stop and Simulate reach them when
// asked to.
#include <glm/glm.hpp>
#include <vector>

#include "platform/Component.h"

struct FloatRange {
    float min = 0.0f;
    float max = 0.0f;
    float Pick() const;  // uniform, both ends included
};

struct ParticleBurst {
    float time = 0.0f;  // seconds into the cycle
    int count = 0;
};

struct Particle {
    glm::vec2 position{0.0f};
    glm::vec2 velocity{0.0f};
    float age = 0.0f;
    float lifetime = 1.0f;
    float startSize = 1.0f;
    float rotation = 0.0f;         // degrees
    float angularVelocity = 0.0f;  // degrees per second
    glm::vec4 startColor{1.0f};
};

class ParticleSystem : public Component {
public:
    // Main.
    float duration = 5.0f;
    bool loop = true;
    bool playOnAwake = true;
    int maxParticles = 1000;
    FloatRange startLifetime{1.0f, 1.0f};
    FloatRange startSpeed{1.0f, 1.0f};
    FloatRange startSize{0.2f, 0.2f};
    FloatRange startRotation{0.0f, 0.0f};
    FloatRange angularVelocity{0.0f, 0.0f};
    // One is picked at random per particle; white when empty.
    std::vector<glm::vec4> startColors;
    float gravityModifier = 0.0f;
    // Emission and shape.
    float rateOverTime = 10.0f;
    std::vector<ParticleBurst> bursts;
    glm::vec2 emitBox{0.0f, 0.0f};   // half extents
    float directionDegrees = 90.0f;  // 0 is +x, 90 is up
    float spreadDegrees = 0.0f;      // full width of the cone
    // Over lifetime: multipliers of the start size and colour, from birth (1) to death (these).
    float sizeOverLifetimeEnd = 1.0f;
    glm::vec4 colorOverLifetimeEnd{1.0f};

    static constexpr float kGravity = 9.81f;
    // Long advances are taken in steps of at most this, so a prewarm flies the same arcs as frames.
    static constexpr float kMaxStep = 1.0f / 30.0f;

    void Awake() override;
    void Update() override;

    void Play(bool withChildren = true);
    // Stops emitting; the particles in flight live out their lifetime.
    void Stop(bool withChildren = true);
    void Clear(bool withChildren = true);
    // Advances by `seconds`. With `restart` the system first starts over from nothing (cleared,
    // its cycle at 0, playing).
    void Simulate(float seconds, bool withChildren = true, bool restart = true);
    void Emit(int count);

    bool isEmitting() const { return emitting; }
    // Emitting or still showing particles.
    bool isAlive() const { return emitting || !live.empty(); }
    float time() const { return cycleTime; }
    int particleCount() const { return static_cast<int>(live.size()); }
    const std::vector<Particle>& particles() const { return live; }

    float SizeOf(const Particle& particle) const;
    glm::vec4 ColorOf(const Particle& particle) const;

private:
    template <class F>
    void ForEachSystem(bool withChildren, F&& call);
    void Restart();
    void Advance(float seconds);
    void Step(float dt);
    void EmitDue(float from, float to, float dt);
    void Move(float dt);

    std::vector<Particle> live;
    float cycleTime = 0.0f;
    float emitOwed = 0.0f;  // fractional particles of the rate carried to the next step
    bool emitting = false;
};
