#pragma once
// A flip-book on a sprite renderer: steps through `sprites` at `framesPerSecond`, once or in a
// loop. Its clock is real frame time added on each physics step, so it advances at most one frame
// per step and halts with game time (no physics steps run at time scale 0).
//
// Scene data: `sprites` (two or more to animate), `framesPerSecond`, `loop`, `playOnAwake`; the
// renderer is the one on the component's own object unless `mSprite` is set.
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Sprite.h"

class SpriteRendererAnimation : public Component {
public:
    // Working state.
    Ref<SpriteRenderer> mSprite;
    float mDelta = 0.0f;
    int mIndex = 0;
    std::vector<Sprite> mSpriteNames;
    // Tunables.
    std::vector<Sprite> sprites;
    int framesPerSecond = 30;
    bool loop = true;
    bool playOnAwake = false;
    int frames = 0;
    bool mIsPressed = false;

    void Awake() override;
    void Start() override;
    void FixedUpdate() override { PerformAction(); }

    void Play();
    void Stop();
    void Reset();
    void RebuildSpriteList();
    void SetSpriteList(const std::vector<Sprite>& newSpriteList);
    void PerformAction();

private:
    void Show(int index);
};
