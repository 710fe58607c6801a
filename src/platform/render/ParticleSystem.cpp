/*
 * Runs particle effects on a cycle clock. Update and Simulate both go through Advance, which cuts
 * the time into short steps; each Step moves the particles in flight, then emits what the cycle
 * owes. The public controls reach child systems through ForEachSystem. A system that has stopped
 * emitting goes on moving its particles until the last one dies.
 */
#include "platform/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/Time.h"

namespace {
// An inactive or destroyed child is skipped together with everything below it. The starting
// object's own components are not visited.
template <class F>
void ForEachDescendantSystem(const GameObject& object, F& call) {
    for (GameObject* child : object.children()) {
        if (!child->IsAlive() || !child->activeInHierarchy()) continue;
        for (const auto& component : child->Components()) {
            if (auto* system = dynamic_cast<ParticleSystem*>(component.get()); system && system->IsAlive())
                call(*system);
        }
        ForEachDescendantSystem(*child, call);
    }
}
}  // namespace

// A fixed range draws no random number, so it leaves the random sequence where it was.
float FloatRange::Pick() const {
    return min == max ? min : Random::Range(min, max);
}

template <class F>
void ParticleSystem::ForEachSystem(bool withChildren, F&& call) {
    call(*this);
    if (withChildren) ForEachDescendantSystem(gameObject(), call);
}

void ParticleSystem::Awake() {
    if (playOnAwake) emitting = true;
}

void ParticleSystem::Update() {
    if (isAlive()) Advance(Time::deltaTime());
}

void ParticleSystem::Play(bool withChildren) {
    ForEachSystem(withChildren, [](ParticleSystem& system) {
        // A system that is already emitting keeps its place in the cycle. One that had stopped
        // starts a new cycle, and its particles still in flight stay.
        if (!system.emitting) system.Restart();
    });
}

void ParticleSystem::Stop(bool withChildren) {
    ForEachSystem(withChildren, [](ParticleSystem& system) { system.emitting = false; });
}

void ParticleSystem::Clear(bool withChildren) {
    ForEachSystem(withChildren, [](ParticleSystem& system) { system.live.clear(); });
}

void ParticleSystem::Simulate(float seconds, bool withChildren, bool restart) {
    ForEachSystem(withChildren, [seconds, restart](ParticleSystem& system) {
        if (restart) {
            system.live.clear();
            system.Restart();
        }
        // Without a restart a stopped system stays stopped, and only its remaining particles move
        // on.
        system.Advance(seconds);
    });
}

void ParticleSystem::Restart() {
    cycleTime = 0.0f;
    emitOwed = 0.0f;
    emitting = true;
}

void ParticleSystem::Advance(float seconds) {
    if (!(seconds > 0.0f)) return;  // NaN too
    while (seconds > 0.0f) {
        // An advance of 0.05 s becomes a step of 1/30 s and one of 1/60 s.
        const float dt = std::min(seconds, kMaxStep);
        Step(dt);
        seconds -= dt;
    }
}

void ParticleSystem::Step(float dt) {
    // Moving comes before emitting, so a new particle keeps age 0 and its birth position until the
    // next step.
    Move(dt);
    if (!emitting) return;
    const float to = cycleTime + dt;
    if (to < duration) {
        EmitDue(cycleTime, to, dt);
        cycleTime = to;
        return;
    }
    // The step reaches the end of the cycle, so it is split there. With a duration of 1, a clock
    // at 0.99 and a step of 0.03, this emits for 0.99 to 1 and the code below for 0 to 0.02.
    EmitDue(cycleTime, duration, duration - cycleTime);
    // A duration of 0 must leave here, since the remainder below would divide by it.
    if (!loop || duration <= 0.0f) {
        emitting = false;
        cycleTime = duration;
        return;
    }
    const float intoNext = std::fmod(to - duration, duration);
    EmitDue(0.0f, intoNext, intoNext);
    cycleTime = intoNext;
}

// The bursts of the cycle moments from (included) up to to (excluded), and the rate over dt.
void ParticleSystem::EmitDue(float from, float to, float dt) {
    int count = 0;
    for (const ParticleBurst& burst : bursts) {
        if (burst.time >= from && burst.time < to) count += burst.count;
    }
    // At a rate of 45 a step of 1/30 s owes 1.5 particles: one is born and 0.5 is carried over.
    emitOwed += std::max(0.0f, rateOverTime) * std::max(0.0f, dt);
    const float whole = std::floor(emitOwed);
    emitOwed -= whole;
    // The debt is already paid, so particles that find no room are dropped, not born later.
    Emit(count + static_cast<int>(whole));
}

void ParticleSystem::Emit(int count) {
    // Stays at 0 when maxParticles has been set below the number in flight.
    const int room = std::max(0, maxParticles - static_cast<int>(live.size()));
    count = std::min(count, room);
    if (count <= 0) return;
    const glm::vec2 origin(transform().position());
    for (int i = 0; i < count; ++i) {
        Particle p;
        p.position =
            origin + glm::vec2(Random::Range(-emitBox.x, emitBox.x), Random::Range(-emitBox.y, emitBox.y));
        // A spread of 30 around 90 gives angles from 75 to 105.
        const float degrees = directionDegrees + Random::Range(-0.5f, 0.5f) * spreadDegrees;
        const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
        p.velocity = glm::vec2(std::cos(radians), std::sin(radians)) * startSpeed.Pick();
        // The floor keeps SizeOf and ColorOf from dividing by 0.
        p.lifetime = std::max(1e-3f, startLifetime.Pick());
        p.startSize = startSize.Pick();
        p.rotation = startRotation.Pick();
        p.angularVelocity = angularVelocity.Pick();
        if (!startColors.empty())
            p.startColor =
                startColors[static_cast<std::size_t>(Random::Range(0, static_cast<int>(startColors.size())))];
        live.push_back(p);
    }
}

// One pass moves the living and closes the gaps of the dead in place, keeping the order, so that
// overlapping particles keep their drawing order from frame to frame.
void ParticleSystem::Move(float dt) {
    const float fall = gravityModifier * kGravity * dt;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < live.size(); ++i) {
        Particle& p = live[i];
        p.age += dt;
        if (p.age >= p.lifetime) continue;
        // Speed changes before position, so the path depends on the step length; kMaxStep bounds
        // that.
        p.velocity.y -= fall;
        p.position += p.velocity * dt;
        p.rotation += p.angularVelocity * dt;
        // If the second of three dies, the third moves into its slot and the resize drops the
        // last.
        if (kept != i) live[kept] = p;
        ++kept;
    }
    live.resize(kept);
}

float ParticleSystem::SizeOf(const Particle& particle) const {
    const float t = std::clamp(particle.age / particle.lifetime, 0.0f, 1.0f);
    return particle.startSize * std::lerp(1.0f, sizeOverLifetimeEnd, t);
}

glm::vec4 ParticleSystem::ColorOf(const Particle& particle) const {
    const float t = std::clamp(particle.age / particle.lifetime, 0.0f, 1.0f);
    // Alpha is scaled too: an end alpha of 0 leaves 0.75 of it after a quarter of the lifetime.
    return particle.startColor * glm::mix(glm::vec4(1.0f), colorOverLifetimeEnd, t);
}
