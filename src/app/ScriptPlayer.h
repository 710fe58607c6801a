#pragma once
// Replays a script's inputs as a player would give them: presses and releases through the
// mouse button, keys through the keyboard state, fingers as touches. The UI event camera turns
// them into presses and clicks, exactly as it does for real input.
#include <memory>
#include <string>
#include <vector>

#include "app/HeadlessRunner.h"
#include "app/Script.h"
#include "platform/ads/HouseAdsSdk.h"

class ScriptPlayer : public IAutoPlayer {
public:
    // Script fingers are numbered apart from real ones, so that both can touch at once.
    static constexpr int kFingerIdBase = 1000;

    ScriptPlayer(std::vector<ScriptEvent> events, std::string fileName);
    // Null when the file cannot be read or has a bad line; the reason is on standard error.
    static std::unique_ptr<ScriptPlayer> Load(const std::string& path);

    // Applies every event due by `time` (seconds since the start). A tap presses now and
    // releases before the next frame, so that the pressed state is seen for one frame.
    void Advance(World& world, double time);
    // The script's fingers on the screen now, for the frontend to pass on with its own.
    const std::vector<Touch>& Touches() const { return touches; }

    // The SDK whose ad "ad close" and "ad click" act on; the process's own unless set.
    void UseAdSdk(HouseAdsSdk& sdk) { adSdk = &sdk; }

    // For the headless runner: advance and report the fingers.
    void BeforeFrame(World& world, double realTime) override;

private:
    void Apply(World& world, const ScriptEvent& event);
    void Tap(World& world, const ScriptEvent& event);
    void SetFinger(int id, glm::vec2 point, bool down);
    // "ad close" and "ad click" act on the ad showing at that moment, as the viewer would.
    void ActOnAd(const ScriptEvent& event);

    std::vector<ScriptEvent> events;
    std::string fileName;
    HouseAdsSdk* adSdk = &HouseAdsSdk::Shared();
    std::size_t next = 0;
    struct Finger {
        Touch touch;
        bool fresh = true;     // went down during the current Advance
        bool lifting = false;  // went up in the same Advance: reported once, dropped next time
    };
    std::vector<Finger> fingers;
    std::vector<Touch> touches;
    std::vector<glm::vec2> pendingReleases;
};
