/*
 * Drives one enemy from its appearance to its repeated shots. Start finds the shared game objects,
 * picks the picture and loads the countdown; Update runs the countdown down and calls ShootBack,
 * which reloads it.
 */
#include "shooting/SpriteChoise.h"

#include "audio/AudioPlayer.h"
#include "game/EpicGame.h"
#include "platform/Random.h"
#include "platform/SceneManager.h"
#include "platform/Time.h"
#include "platform/World.h"
#include "shooting/BloodScreen.h"
#include "shooting/LookAtTarget.h"

void SpriteChoise::Start() {
    BS = world().FindObjectOfType<BloodScreen>();
    TG = EpicGame::Instance;
    if (enemies.empty()) {
        check.Error("SpriteChoise.Start: enemies is empty; the enemy keeps the picture it has");
    } else if (WorldSprite* picture = check.Need(renderer, "renderer")) {
        picture->sprite =
            enemies[static_cast<std::size_t>(Random::Range(0, static_cast<int>(enemies.size())))];
    }
    enemyShootInterval = enemyShootIntervalMax;
    if (LookAtTarget* pointer = world().FindObjectOfType<LookAtTarget>()) {
        pointer->target = &gameObject();
    } else {
        check.Error("SpriteChoise.Start: the scene has no LookAtTarget to point at the new enemy");
    }
}

void SpriteChoise::Update() {
    if (enemyShootInterval > 0.0f) {
        // The frame that brings the countdown to zero still returns, so the shot falls in the next
        // one: with 3 s and frames of 0.5 s, six frames count down and the seventh shoots.
        enemyShootInterval -= Time::deltaTime();
        return;
    }
    ShootBack();
}

void SpriteChoise::ShootBack() {
    if (GameObject* original = check.Need(shootTemplate, "shootTemplate")) {
        if (GameObject* effect = Instantiate(*original)) {
            effect->transform().SetPosition(transform().position());
            effect->SetActive(true);
        }
    }
    if (BloodScreen* flash = check.Need(BS, "BS (the scene's BloodScreen)")) flash->BloodShoot();
    // Reset before the game controller is checked; otherwise a missing controller would leave the
    // countdown at zero and bring a shot in every frame.
    enemyShootInterval = enemyShootIntervalMax;
    EpicGame* game = check.Need(TG, "TG");
    if (!game) return;
    game->HP -= 1.0f;
    if (AudioPlayer* player = check.Need(AudioPlayer::Instance, "AudioPlayer.Instance"))
        player->PlaySound(game->enemyShoot);
}
