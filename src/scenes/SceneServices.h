#pragma once
// What every scene of the game brings along and the first scene keeps for good: the ads facade
// with the mediation provider (banner, interstitials and rewarded videos), and the overlay that covers scene loads. Both sit on objects of their own at
// the top of the hierarchy, since keeping an object across loads keeps its whole root; a later
// scene's copies remove themselves as they wake.
class GameObject;
class World;

inline constexpr const char* AdsObjectName = "AdsManager";
inline constexpr const char* LoadingScreenObjectName = "LoadingScreen";

void BuildSceneServices(World& world);

// The scene's sound player with its two sources, the short sounds' and the shared loop's. It
// belongs to the scene (on its canvas): only the services above outlive a load.
void BuildSoundPlayer(World& world, GameObject& canvas);
