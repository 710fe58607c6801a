#pragma once
// Draws the particles of the system on its own object: each particle as `sprite` (a plain square
// when the sprite is empty), its size wide and high, turned by its rotation and tinted by its colour.
#include "platform/render/Renderer2D.h"
#include "platform/ui/Sprite.h"

class ParticleSystem;

class ParticleSystemRenderer : public Renderer2D {
public:
    Sprite sprite;

    // The system it draws; null when its object has none.
    const ParticleSystem* system() const;
};
