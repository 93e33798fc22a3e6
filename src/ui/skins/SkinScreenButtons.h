#pragma once

#include <string_view>

/// Where the skin screens (content/UI/Screens/WeaponSkinUnlockScreen, WeaponSkinsStoreScreen
/// and PickupWeaponScreen, content/UI/Panels/WeaponSkinsStoreButtonPanel) keep what a player
/// presses, as paths from the screen's root object, for whoever presses them as a player does:
/// the autoplay bot and the tests.
namespace Quillmont::PulpBlitz::Game::SkinScreenButtons {

/// Skin unlock screen: leave without opening.
inline constexpr std::string_view UnlockSkip = "Screen/Panel/Skip";
/// Skin unlock screen: the boost ad of a locked skin.
inline constexpr std::string_view UnlockBoost = "Screen/Panel/Unlock/Boost";
/// Skin unlock screen: open an unlocked skin.
inline constexpr std::string_view UnlockOpen = "Screen/Panel/Open/OpenButton";
/// Weapon pick-up screen: decline the weapon.
inline constexpr std::string_view PickupClose = "Screen/Panel/Close";
/// Weapon pick-up screen: claim it for an ad, or for free when no ad is ready.
inline constexpr std::string_view PickupClaimByAds = "Screen/Panel/ClaimByAds";
inline constexpr std::string_view PickupClaim = "Screen/Panel/Claim";
/// Store button panel: open the store.
inline constexpr std::string_view StoreOpen = "Safe/Button";
/// Store screen: close it.
inline constexpr std::string_view StoreClose = "Screen/Panel/Close";
/// Store screen: the tab buttons.
inline constexpr std::string_view StoreTabSimple = "Screen/Panel/TabButtons/Simple";
inline constexpr std::string_view StoreTabRare = "Screen/Panel/TabButtons/Rare";
inline constexpr std::string_view StoreTabEpic = "Screen/Panel/TabButtons/Epic";

} // namespace Quillmont::PulpBlitz::Game::SkinScreenButtons
