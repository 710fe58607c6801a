/*
 * Flips a renderer through a working copy of the sprite list, and swaps that list at run time.
 * Play and Stop only toggle the flag that PerformAction tests on each physics step, so stopping
 * keeps the current index and picture. Start or SetSpriteList has to fill the working copy first;
 * until then PerformAction finds no frames and returns.
 */
#include "visual/SpriteRendererAnimation.h"

#include "platform/Debug.h"
#include "platform/GameObject.h"
#include "platform/Time.h"

void SpriteRendererAnimation::Awake() {
    if (playOnAwake) Play();
}

void SpriteRendererAnimation::Start() {
    RebuildSpriteList();
    frames = static_cast<int>(mSpriteNames.size());
}

void SpriteRendererAnimation::Play() {
    if (mIsPressed) return;
    mIsPressed = true;
    gameObject().SetActive(true);
}

void SpriteRendererAnimation::Stop() {
    mIsPressed = false;
}

void SpriteRendererAnimation::Reset() {
    mIndex = 0;
    if (mSprite && !mSpriteNames.empty()) Show(0);
}

void SpriteRendererAnimation::RebuildSpriteList() {
    // A renderer assigned beforehand is kept; without one the working list stays empty, so nothing
    // indexes it.
    if (!mSprite) mSprite = gameObject().GetComponent<SpriteRenderer>();
    mSpriteNames.clear();
    if (mSprite) mSpriteNames.assign(sprites.begin(), sprites.end());
}

// The frame count follows the new list: a shorter list must never be indexed with the old count.
void SpriteRendererAnimation::SetSpriteList(const std::vector<Sprite>& newSpriteList) {
    sprites = newSpriteList;
    RebuildSpriteList();
    frames = static_cast<int>(mSpriteNames.size());
    mIndex = 0;
    if (mSpriteNames.empty()) {
        if (mSprite) mSprite->sprite = Sprite{};
        Debug::LogWarning("SpriteRendererAnimation.SetSpriteList: the new sprite list of " +
                          gameObject().name + " is empty; nothing is shown");
        return;
    }
    Show(0);
}

void SpriteRendererAnimation::PerformAction() {
    const int count = static_cast<int>(mSpriteNames.size());
    if (!mIsPressed || count < 2 || framesPerSecond < 1) return;
    mDelta += Time::unscaledDeltaTime();
    const float rate = 1.0f / static_cast<float>(framesPerSecond);
    if (!(mDelta > rate)) return;
    // The remainder carries over: at 30 frames per second a 0.05 s step advances one frame and
    // leaves about 0.017 s.
    mDelta = rate > 0.0f ? mDelta - rate : 0.0f;
    mIndex += 1;
    if (mIndex >= count) {
        if (loop) {
            Reset();
        } else {
            // The last picture stays up while mIsPressed remains true.
            mIndex = count - 1;
        }
    }
    Show(mIndex);
}

void SpriteRendererAnimation::Show(int index) {
    if (SpriteRenderer* renderer = mSprite.Get())
        renderer->sprite = mSpriteNames[static_cast<std::size_t>(index)];
}
