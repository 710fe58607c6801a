/*
 * Runs two separate players on game time, each adding up elapsed seconds in its own Update.
 * Animation remembers which named clip runs and clears it once its length is reached. In Animator,
 * a changed parameter or an added flip-book leads to Choose, which picks a flip-book and resets
 * the timing that Update then advances; both pass the picture to Show, the one place that writes
 * the sprite.
 */
#include "platform/animation/Animation.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/Debug.h"
#include "platform/GameObject.h"
#include "platform/Time.h"

// A failed call leaves a clip already playing untouched, while a known name starts from 0 even if
// it is the current one.
bool Animation::Play(const std::string& clipName) {
    if (!clipLengths.count(clipName)) {
        Debug::LogWarning("The animation state " + clipName +
                          " could not be played because it couldn't be found on " + gameObject().name);
        return false;
    }
    current = clipName;
    elapsed = 0.0f;
    return true;
}

void Animation::Stop() {
    current.clear();
    elapsed = 0.0f;
}

float Animation::ClipLength(const std::string& clipName) const {
    auto it = clipLengths.find(clipName);
    return it == clipLengths.end() ? 0.0f : it->second;
}

void Animation::Update() {
    if (current.empty()) return;
    elapsed += Time::deltaTime();
    if (Time::Reached(elapsed, ClipLength(current))) Stop();
}

void Animator::SetBool(const std::string& parameter, bool value) {
    parameters[parameter] = value;
    Choose();
}

void Animator::AddFlipBook(FlipBook flipBook) {
    flipBooks.push_back(std::move(flipBook));
    Choose();
}

const std::string& Animator::currentFlipBook() const {
    static const std::string none;
    return playing < 0 ? none : flipBooks[static_cast<std::size_t>(playing)].name;
}

// Choices made while there was no target drew nothing, so the current frame is shown again here.
void Animator::Awake() {
    if (!target) target = gameObject().GetComponent<SpriteRenderer>();
    Show();
}

// Most frames show no new picture: until the next boundary a frame only adds its time.
void Animator::Update() {
    // stepping implies a chosen flip-book with at least two frames and a positive rate, which the
    // indexing, modulo and division below rely on.
    if (!stepping) return;
    elapsed += Time::deltaTime();
    if (elapsed < nextFrameAt) return;
    const FlipBook& book = flipBooks[static_cast<std::size_t>(playing)];
    const int count = static_cast<int>(book.frames.size());
    // The margin keeps a frame boundary that float frame times reach a hair early from showing late.
    const double rate = book.framesPerSecond;
    const double passed = elapsed * rate;
    // The index counts from the start of the flip-book and does not wrap: at 12 frames a second,
    // 0.25 s gives 3.
    const int index = static_cast<int>(std::floor(passed + Time::Margin(passed)));
    if (!book.loop && index >= count - 1) {
        nextFrameAt = std::numeric_limits<double>::infinity();  // held on its last frame
    } else {
        // A little before the margin lets the boundary in, so that no boundary is missed.
        nextFrameAt = (index + 1 - 2e-6) / (1.0 + 1e-7) / rate;
    }
    // With 4 frames, index 5 is frame 1 of a loop but frame 3 of a single run.
    const int shown = book.loop ? index % count : std::min(index, count - 1);
    if (shown == frame) return;
    frame = shown;
    Show();
}

bool Animator::Holds(const FlipBook& flipBook) const {
    return std::all_of(flipBook.when.begin(), flipBook.when.end(),
                       [this](const std::string& parameter) { return GetBool(parameter); });
}

void Animator::Choose() {
    int chosen = -1;
    for (int i = static_cast<int>(flipBooks.size()) - 1; i >= 0 && chosen < 0; --i) {
        if (Holds(flipBooks[static_cast<std::size_t>(i)])) chosen = i;
    }
    // Without this return, every SetBool would throw the running flip-book back to frame 0.
    if (chosen == playing) return;
    playing = chosen;
    frame = 0;
    elapsed = 0.0;
    // 0 lets the next Update through, which then works out the first real boundary.
    nextFrameAt = 0.0;
    const FlipBook* book = playing < 0 ? nullptr : &flipBooks[static_cast<std::size_t>(playing)];
    stepping = book && book->frames.size() >= 2 && book->framesPerSecond > 0.0f;
    Show();
}

void Animator::Show() {
    SpriteRenderer* renderer = target.Get();
    // With nothing chosen, the renderer keeps its last picture.
    if (!renderer || playing < 0) return;
    const FlipBook& book = flipBooks[static_cast<std::size_t>(playing)];
    if (!book.frames.empty()) renderer->sprite = book.frames[static_cast<std::size_t>(frame)];
}
