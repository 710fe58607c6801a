#pragma once
// The shooting gallery: a 3D range where enemies pop up at near or far spawn points and shoot
// back, a gun in view that fires at what lies under the centre of the view, a scope with four zoom
// levels (the menu's location page chooses x2, x4, x8 or x16), the arrow at the newest enemy, and
// a round that ends when the player's health is gone or the clock runs out. The sniper range is
// the same range with the bolt-action rifle: clip and reserve, hold to fire, reload.
class World;

inline constexpr const char* ShootingGallerySceneName = "ShootingGallery";
inline constexpr const char* SniperRangeSceneName = "SniperRange";

// The object names a player, the simulated player and the tests look for.
namespace gallery_names {
inline constexpr const char* fire = "epicShoot";
inline constexpr const char* scope = "epicScope";
inline constexpr const char* reload = "ReloadButton";
inline constexpr const char* player = "Player";
inline constexpr const char* playerCamera = "PlayerCamera";
inline constexpr const char* scopeCamera = "ScopeCamera";
inline constexpr const char* gunCamera = "GunCamera";
inline constexpr const char* gun = "Gun";
inline constexpr const char* rifle = "Rifle";
inline constexpr const char* arrow = "EnemyArrow";
inline constexpr const char* aimArea = "AimArea";
inline constexpr const char* health = "HealthLabel";
inline constexpr const char* clock = "GalleryClockLabel";
inline constexpr const char* ammo = "AmmoLabel";
inline constexpr const char* blood = "BloodScreen";
inline constexpr const char* enemyTemplate = "EnemyTemplate";
}  // namespace gallery_names

void BuildShootingGalleryScene(World& world);
void BuildSniperRangeScene(World& world);
// Registers both scenes, checked at every load, and their simulated players' plans.
void RegisterShootingGalleryScenes();
