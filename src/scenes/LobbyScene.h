#pragma once
// The lobby: the scene the game starts in and the one every "MENU" button leads back to. It shows
// the game's title, the coin balance, a tile per mini-game that loads it behind the loading
// overlay, two timed gifts (free coins every hour, more for a video every four hours) with the
// reward dialog, and "NO ADS". The bottom of the screen stays free for a banner.
class World;

inline constexpr const char* LobbySceneName = "Lobby";

// The object names a player, the simulated player and the tests look for.
namespace lobby_names {
inline constexpr const char* armWrestlingTile = "ArmWrestlingTile";
inline constexpr const char* sheepDuelTile = "SheepDuelTile";
inline constexpr const char* shootingGalleryTile = "ShootingGalleryTile";
inline constexpr const char* sniperRangeTile = "SniperRangeTile";
inline constexpr const char* collectRunTile = "CollectRunTile";
inline constexpr const char* fuelRunTile = "FuelRunTile";
inline constexpr const char* checkpointRaceTile = "CheckpointRaceTile";
inline constexpr const char* coinBalance = "LobbyCoinBalanceLabel";
inline constexpr const char* giftPrefix = "Gift_";  // + 0 (free), 1 (video); its itemIndex
inline constexpr const char* noAds = "NoAdsButton";
inline constexpr const char* noAdsDialog = "NoAdsDialog";
// Where the mediation provider keeps the no-ads state; "NO ADS" is not offered once it is set.
inline constexpr const char* noAdsKey = "ApplovinNoAds";
}  // namespace lobby_names

// The height at the bottom of the canvas that the lobby keeps free of controls, for the banner.
inline constexpr float lobbyBannerHeight = 120.0f;

void BuildLobbyScene(World& world);
// Registers the scene, checked at every load, and its simulated player's plan.
void RegisterLobbyScene();
