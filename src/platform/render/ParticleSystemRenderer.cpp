/*
 * Looks the system up again at each call and keeps no pointer.
 */
#include "platform/render/ParticleSystemRenderer.h"

#include "platform/GameObject.h"
#include "platform/render/ParticleSystem.h"

const ParticleSystem* ParticleSystemRenderer::system() const {
    return gameObject().GetComponent<ParticleSystem>();
}
