// The pictures that screens of several folders show. One that a single screen shows is named where it is used.
#pragma once

#include "state/Kinds.h"

#include <string>

inline constexpr const char* kCoinPicture = "global/global_img_coin.webp";
inline constexpr const char* kRubyPicture = "global/global_img_cash.webp";
inline constexpr const char* kKeyPicture = "game/popup/top_img_key.webp";
inline constexpr const char* kSmallCoinPicture = "game/game_img_topcoin.webp";
inline constexpr const char* kSmallRubyPicture = "game/game_img_topcash.webp";
inline constexpr const char* kRubyPanelPicture = "game/game_img_cashpanelbg.webp";
inline constexpr const char* kKeyPanelPicture = "game/popup/top_keypanel.webp";

inline constexpr const char* kVideoPicture = "game/game_img_slate.webp";
inline constexpr const char* kDrillPowerPicture = "game/popup/ingame_popup_img_drillpowericon.webp";
inline constexpr const char* kDigPowerPicture = "game/popup/ingame_popup_img_digpowericon.webp";
inline constexpr const char* kNewsPaperPicture = "game/game_img_newsbg.webp";
inline constexpr const char* kBadNewsPicture = "game/game_text_bad.webp";
inline constexpr const char* kAllPlanetsPicture = "game/popup/ingame_img_planetequip_all.webp";
inline constexpr const char* kPointerSkeleton = "spine/tutorial_point";

// The nine-slice frame of dialogs and notices.
inline constexpr const char* kDialogFramePicture = "global/global_img_popupbg.webp";
inline constexpr const char* kCloseButtonPicture = "global/global_btn_closesmall.webp";
inline constexpr const char* kYesButtonPicture = "global/global_btn_o.webp";
inline constexpr const char* kTickButtonPicture = "global/global_btn_v.webp";
inline constexpr const char* kInfoButtonPicture = "game/popup/ingame_img_bonusbox_info.webp";
inline constexpr const char* kAddMoneyButtonPicture = "game/game_btn_addcoin.webp";
inline constexpr const char* kPriceButtonPicture = "game/popup/popup_btn_buy0.webp";
inline constexpr const char* kOneLineButtonPicture = "game/popup/popup_btn_buy1.webp";
inline constexpr const char* kSmallButtonPicture = "game/popup/popup_btn_greens.webp";
inline constexpr const char* kCompleteButtonPicture = "game/popup/popup_btn_complete.webp";

std::string planetPicture(_planetKind planet);
std::string mineralPicture(_resourceKind resource);
std::string buildingPicture(_buildingKind building);
// A drill part, a tool, an elevator or a vehicle.
std::string itemPicture(_popupKind kind, int item);
const char* lockPicture(bool locked);
// The completed package goes on showing the last offer.
std::string packagePicture(PackageOffer offer);
