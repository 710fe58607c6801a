#pragma once
// An enemy of the shooting gallery: shows one of its pictures at random, makes itself the arrow's
// target, and shoots back every enemyShootIntervalMax seconds of game time, the first time one full
// interval after it appeared: a shot effect at the enemy, the red flash, one point off the
// player's health and the enemy's shot sound. Without pictures, a flash or an arrow, the step that
// needs them is skipped with one error line.
#include <vector>

#include "game/FieldCheck.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/render/WorldSprite.h"
#include "platform/ui/Sprite.h"

class BloodScreen;
class EpicGame;

class SpriteChoise : public Component {
public:
    std::vector<Sprite> enemies;
    Ref<WorldSprite> renderer;
    Ref<GameObject> shootTemplate;
    float enemyShootIntervalMax = 3.0f;
    float enemyShootInterval = 0.0f;
    Ref<EpicGame> TG;
    Ref<BloodScreen> BS;

    void Start() override;
    void Update() override;

private:
    void ShootBack();

    FieldCheck check{true};
};
