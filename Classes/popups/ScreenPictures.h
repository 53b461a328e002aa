// What each screen over the mine shows, declared once: its builder draws these names, and the pictures decoded ahead
// are read from the same lists, so that no picture can be in one and not the other.
#pragma once

#include "MyUtil/Pictures.h"

#include <array>
#include <string>
#include <vector>

// A screen's fixed pictures are the fields of a struct of names; `all()` lists them for decoding ahead, and this check
// fails to compile when a field is left out of it. A skeleton is named by its stem, as its builder asks for it; what is
// decoded ahead is its atlas's picture, which bears the same stem.
template <class Declared>
constexpr bool listsEveryPicture() {
    return sizeof(Declared) == sizeof(Declared{}.all());
}

// A vehicle's load, on its row and among the laboratory's researches.
inline constexpr const char* kLoadIconPicture = "game/popup/ingame_popup_img_loadage.webp";

// The stems of numbered series and of pictures in the player's language.
inline constexpr const char* kPlanetBadgeStem = "game/popup/ingame_img_planetequip_";
inline constexpr const char* kEquipWordStem = "game/ingame_img_equip";
inline constexpr const char* kMinerPictureStem = "game/ingame_popup_unit_character";
inline constexpr const char* kManagerPictureStem = "game/manager/manager_img_manager";
inline constexpr const char* kRewardWordStem = "game/ingame_popup_txt_reward";
inline constexpr const char* kGoldPackStem = "game/shop/shop_img_gold";
inline constexpr const char* kRubyPackStem = "game/shop/shop_img_ruby";
inline constexpr const char* kPackBonusStem = "game/shop/shop_img_bonus";
inline constexpr const char* kSellAllWordStem = "game/ingame_popup_txt_sellr";
inline constexpr const char* kSellTenthWordStem = "game/ingame_popup_txt_sell";
inline constexpr const char* kBuyWordStem = "game/ingame_popup_txt_buy";
inline constexpr const char* kTradeOfferStem = "game/popup/ingame_img_bonuspoint_";
inline constexpr const char* kResearchPictureStem = "game/advancelab/advancelab_img_research";

// The larger gold and ruby packs carry a bonus, numbered from the first of them.
inline constexpr int kFirstPackWithBonus = 2;

// What the rows of every list share.
struct RowPictures {
    const char* listSlot = "game/popup/popup_img_sellpannel0.webp";
    const char* shopSlot = "game/shop/shop_img_slotbg.webp";
    const char* lock = "game/popup/popup_btn_lock.webp";
    const char* partBox = "game/popup/ingame_popup_btn_box1.webp";
    const char* buildingBox = "game/popup/ingame_popup_btn_box2.webp";
    const char* resourceBox = "game/popup/ingame_popup_btn_box0.webp";
    const char* loadIcon = kLoadIconPicture;
    const char* complete = kCompleteButtonPicture;
    const char* allPlanets = kAllPlanetsPicture;

    constexpr auto all() const {
        return std::array{listSlot, shopSlot, lock, partBox, buildingBox, resourceBox, loadIcon, complete, allPlanets};
    }
};

// A row of drill parts, tools or elevators, while it is levelled or bought; BuildRowPictures while it is made.
struct PartRowPictures {
    const char* buyButton = kPriceButtonPicture;
    const char* coin = kCoinPicture;
    const char* waitingSign = "game/popup/ingame_popup_btn_buy2.webp";
    const char* topLevel = "game/popup/ingame_img_lv20.webp";
    const char* levelGauge = "game/popup/ingame_img_levelgauge.webp";
    const char* drillPower = kDrillPowerPicture;
    const char* digPower = kDigPowerPicture;

    constexpr auto all() const {
        return std::array{buyButton, coin, waitingSign, topLevel, levelGauge, drillPower, digPower};
    }
};

// A row of something that is made over time: a part, a tool, an elevator, a space step or a building.
struct BuildRowPictures {
    const char* buyButton = kPriceButtonPicture;
    const char* buyWord = "game/popup/ingame_popup_img_lab.webp";
    const char* makeButton = kOneLineButtonPicture;
    const char* makeWord = "game/popup/ingame_popup_img_make.webp";
    const char* coin = kCoinPicture;
    const char* smallButton = kSmallButtonPicture;
    const char* video = kVideoPicture;
    const char* ruby = kSmallRubyPicture;

    constexpr auto all() const {
        return std::array{buyButton, buyWord, makeButton, makeWord, coin, smallButton, video, ruby};
    }
};

struct MinerRowPictures {
    const char* levelUpBurst = "game/ingame_popup_txt_levelupbtn.webp";
    const char* experienceBurst = "game/ingame_popup_txt_expbtn.webp";
    const char* level = "game/popup/ingame_img_lv.webp";
    const char* gauge = "game/popup/ingame_img_expgauge.webp";
    const char* gaugeEmpty = "game/popup/ingame_img_expgauge_0.webp";
    const char* gaugeFull = "game/popup/ingame_img_expgauge_1.webp";
    const char* digPower = kDigPowerPicture;
    const char* buyButton = kPriceButtonPicture;
    const char* coin = kCoinPicture;

    constexpr auto all() const {
        return std::array{levelUpBurst, experienceBurst, level,     gauge, gaugeEmpty,
                          gaugeFull,    digPower,        buyButton, coin};
    }
};

struct ManagerRowPictures {
    const char* smallButton = kSmallButtonPicture;
    const char* coin = kSmallCoinPicture;
    const char* ruby = kSmallRubyPicture;
    const char* signButton = "game/popup/popup_btn_smallbuy1.webp";

    constexpr auto all() const { return std::array{smallButton, coin, ruby, signButton}; }
};

struct MissionRowPictures {
    const char* button = kPriceButtonPicture;
    const char* coin = kSmallCoinPicture;
    const char* ruby = kSmallRubyPicture;

    constexpr auto all() const { return std::array{button, coin, ruby}; }
};

// The gold and ruby packs of the shop.
struct PackRowPictures {
    const char* button = kOneLineButtonPicture;
    const char* ruby = kSmallRubyPicture;

    constexpr auto all() const { return std::array{button, ruby}; }
};

// The rows that sell and buy minerals, and those of the refinery.
struct ResourceRowPictures {
    const char* sellAllButton = "game/popup/popup_btn_reds.webp";
    const char* sellTenthButton = kSmallButtonPicture;
    const char* buyButton = kPriceButtonPicture;
    const char* coin = kSmallCoinPicture;
    const char* ruby = kSmallRubyPicture;

    constexpr auto all() const { return std::array{sellAllButton, sellTenthButton, buyButton, coin, ruby}; }
};

// The rows of the bonus box tab, which trade keys for minerals.
struct ExchangeRowPictures {
    const char* key = kKeyPicture;
    const char* button = kPriceButtonPicture; // held down, it trades again and again

    constexpr auto all() const { return std::array{key, button}; }
};

// The rows of the laboratory and the refinery.
struct ResearchRowPictures {
    const char* button = kPriceButtonPicture;
    const char* coin = kSmallCoinPicture;
    const char* drillPower = kDrillPowerPicture;
    const char* digPower = kDigPowerPicture;
    const char* load = kLoadIconPicture;

    constexpr auto all() const { return std::array{button, coin, drillPower, digPower, load}; }
};

// The picture, total and breakdown panels of the drill and unit popups.
struct InfoPanelPictures {
    const char* pictureFrame = "game/popup/popup_img_infopanelimg.webp";
    const char* pictureBox = "game/popup/popup_img_unitbg.webp";
    const char* lines = "game/popup/popup_img_infopanelline3.webp";
    const char* breakdownButton = kInfoButtonPicture;
    const char* breakdown = "game/popup/ingame_img_specpopup.webp";
    const char* unchanged = "num/num_minus.webp";
    const char* gain = "num/snum_plus.webp";
    const char* loss = "num/snum_minus.webp";
    const char* drillPower = kDrillPowerPicture;
    const char* digPower = kDigPowerPicture;

    constexpr auto all() const {
        return std::array{pictureFrame, pictureBox, lines, breakdownButton, breakdown,
                          unchanged,    gain,       loss,  drillPower,      digPower};
    }
};

// The resource popup's own panels, and the mineral guide that it opens.
struct ResourcePanelPictures {
    const char* pictureFrame = InfoPanelPictures{}.pictureFrame;
    const char* bar = "game/popup/ingame_popup_bg_resource_bar.webp";
    const char* guideButton = "game/popup/ingame_btn_resourceinfo.webp";
    const char* guide = "game/popup/popup_img_resource_info.webp";
    const char* vehicleBox = "game/popup/popup_img_resourceinfobg.webp";
    const char* lines = "game/popup/popup_img_infopanelline2.webp";
    const char* sellAll = "game/popup/popup_btn_allsell.webp";
    const char* sellAllDouble = "game/popup/popup_btn_allsellx2.webp";

    constexpr auto all() const {
        return std::array{pictureFrame, bar, guideButton, guide, vehicleBox, lines, sellAll, sellAllDouble};
    }
};

// The popup that sells what a build still lacks, which any list of builds can open.
struct DeficientPictures {
    const char* panel = "game/popup/popup_img_resourcebuy.webp";
    const char* slash = "num/snum_slash.webp";
    const char* addRubies = kAddMoneyButtonPicture;
    const char* buyButton = kPriceButtonPicture;
    const char* close = kCloseButtonPicture;
    const char* ruby = kSmallRubyPicture;

    constexpr auto all() const { return std::array{panel, slash, addRubies, buyButton, close, ruby}; }
};

// The bonus popup's box panels, its trade panel and the dialogs of its cards.
struct BonusPictures {
    const char* normalBox = "game/popup/ingame_img_bonusbox_normal.webp";
    const char* royalBox = "game/popup/ingame_img_bonusbox_special.webp";
    const char* odds = "game/popup/ingame_img_bonusbox_probability.webp";
    const char* tradePanel = "game/popup/ingame_img_bonuspointtrade_panel.webp";
    const char* tradeButton = "game/popup/ingame_btb_bonuspointtrade.webp";
    const char* tradeButtonOff = "game/popup/ingame_btn_bonuspointtrade_gray.webp";
    const char* levelUpPanel = "game/popup/ingame_img_bonus_lvup_panel.webp";
    const char* exchangePanel = "game/popup/ingame_img_bonus_change_panel.webp";
    const char* tradeDialog = "game/popup/ingame_img_bonuspoint_panel.webp";
    const char* arrow = "game/popup/ingame_img_bonus_lvup_arrow.webp";
    const char* slide = "game/game_img_slidepannelbg.webp";
    const char* copies = "game/popup/ingame_img_bonuscard_gageicon.webp";
    const char* gaugeEmpty = "game/popup/ingame_img_bonuscard_gage0.webp";
    const char* gaugeFull = "game/popup/ingame_img_bonuscard_gage1.webp";
    const char* glow = "game/popup/ingame_img_bonuscard_levelup_light.webp";
    const char* readyMark = "game/ingame_img_bonus_changeicon.webp";
    const char* levelWord = "game/popup/ingame_txt_bonuscard_lv.webp";
    const char* maxWord = "game/popup/ingame_txt_bonuscard_max.webp";
    const char* info = kInfoButtonPicture;
    const char* key = kKeyPicture;
    const char* keyPanel = kKeyPanelPicture;
    const char* ruby = kRubyPicture;
    const char* smallRuby = kSmallRubyPicture;
    const char* button = kOneLineButtonPicture;
    const char* digitOne = "num/snum_1.webp";
    const char* digitZero = "num/snum_0.webp";
    const char* digitPlus = "num/snum_plus.webp";

    constexpr auto all() const {
        return std::array{digitOne,   digitZero,   digitPlus,      normalBox,    royalBox,      odds,
                          tradePanel, tradeButton, tradeButtonOff, levelUpPanel, exchangePanel, tradeDialog,
                          arrow,      slide,       copies,         gaugeEmpty,   gaugeFull,     glow,
                          readyMark,  levelWord,   maxWord,        info,         key,           keyPanel,
                          ruby,       smallRuby,   button};
    }
};

// The notices over the mine: a gift, a bad news, what was earned or built away, a search's reward and the guide.
struct NoticePictures {
    const char* dialog = kDialogFramePicture;
    const char* close = kCloseButtonPicture;
    const char* confirm = kYesButtonPicture;
    const char* tick = kTickButtonPicture;
    const char* ok = "game/restreward/ingame_popup_btn_ok.webp";
    const char* collectDouble = "game/restreward/ingame_popup_btn_adx2.webp";
    const char* pageArrow = "global/global_btn_nextbtn.webp";
    const char* newsPaper = kNewsPaperPicture;
    const char* badNewsStamp = kBadNewsPicture;
    const char* badNewsTitle = "game/game_text_badnews.webp";
    const char* priceButton = kPriceButtonPicture;
    const char* video = kVideoPicture;
    const char* ruby = kRubyPicture;
    const char* smallRuby = kSmallRubyPicture;
    const char* buildsPanel = "game/popup/ingame_popup_bonus_1.webp";
    const char* buildPanel = "game/ingame_img_complete_panel_popup.webp";
    const char* searchPanel = "game/popup/ingame_img_popuppanel.webp";
    const char* offlineScenery = "spine/offline_reward"; // a skeleton
    const char* buildSkeleton = "spine/complete_popup_popup";

    constexpr auto all() const {
        return std::array{dialog,        close,       confirm,        tick,         ok,
                          collectDouble, pageArrow,   newsPaper,      badNewsStamp, badNewsTitle,
                          priceButton,   video,       ruby,           smallRuby,    buildsPanel,
                          buildPanel,    searchPanel, offlineScenery, buildSkeleton};
    }
};

// The opening of a bonus box: the box, the cards it deals and the buttons to open another.
struct BoxPictures {
    const char* box = "spine/bonus_box"; // a skeleton
    const char* cardBack = "game/popup/ingame_img_bonuscard_back.webp";
    const char* pointsWord = "game/popup/ingame_txt_bonuscard_bp.webp";
    const char* close = kTickButtonPicture;
    const char* rubyPanel = kRubyPanelPicture;
    const char* keyPanel = kKeyPanelPicture;
    const char* ruby = kSmallRubyPicture;
    const char* key = kKeyPicture;

    constexpr auto all() const { return std::array{box, cardBack, pointsWord, close, rubyPanel, keyPanel, ruby, key}; }
};

struct MiniGamePictures {
    const char* panel = "game/minigame/mini_panel.webp";
    const char* board = "game/minigame/mini_bg.webp";
    const char* rail = "game/minigame/mini_rail.webp";
    const char* railTile = "game/minigame/mini_railmove.webp";
    const char* gear = "game/minigame/mini_rail_rotation.webp";
    const char* hammer = "game/minigame/mini_attack.webp";
    const char* cover = "game/minigame/mini_img_cover.webp";
    const char* button = "game/minigame/mini_btn.webp";
    const char* buttonDown = "game/minigame/mini_btn_down.webp";
    const char* exit = "game/minigame/mini_result_btn_exit.webp";
    const char* retry = "game/minigame/mini_result_btn_retry.webp";
    const char* gameOver = "game/minigame/mini_result_gameover.webp";
    const char* scores = "game/minigame/mini_scorepanel.webp";
    const char* stone = "game/minigame/mini_stone0.webp";
    const char* bomb = "game/minigame/mini_stone_bomb.webp";
    const char* effect = "spine/minigame_effect"; // a skeleton
    const char* gaugeEmpty = "game/minigame/mini_empty_line.webp";
    const char* gaugeFull = "game/minigame/mini_gauge_full_line.webp";
    const char* mark = "game/minigame/mini_empty_dot.webp";
    const char* markReached = "game/minigame/mini_gauge_full_dot.webp";
    const char* markArrow = "game/minigame/mini_gauge_arrow.webp";
    const char* reward = "game/minigame/mini_gauge_reward.webp";
    const char* rewardReached = "game/minigame/mini_gauge_reward_check.webp";

    constexpr auto all() const {
        return std::array{panel,      board,     rail,  railTile,    gear,      hammer, cover,        button,
                          buttonDown, exit,      retry, gameOver,    scores,    stone,  bomb,         effect,
                          gaugeEmpty, gaugeFull, mark,  markReached, markArrow, reward, rewardReached};
    }
};

// Skeletons that rows and cards show.
inline constexpr const char* kLevelPipSkeleton = "spine/drill_level";
inline constexpr const char* kNewsArrowSkeleton = "spine/news_effect";
inline constexpr const char* kCardReadySkeleton = "spine/bonus_levelup";
inline constexpr const char* kCardLevelUpSkeleton = "spine/card_levelup";

inline constexpr RowPictures kRowPictures;
inline constexpr PartRowPictures kPartRowPictures;
inline constexpr BuildRowPictures kBuildRowPictures;
inline constexpr MinerRowPictures kMinerRowPictures;
inline constexpr ManagerRowPictures kManagerRowPictures;
inline constexpr MissionRowPictures kMissionRowPictures;
inline constexpr PackRowPictures kPackRowPictures;
inline constexpr ResourceRowPictures kResourceRowPictures;
inline constexpr ExchangeRowPictures kExchangeRowPictures;
inline constexpr ResearchRowPictures kResearchRowPictures;
inline constexpr InfoPanelPictures kInfoPanelPictures;
inline constexpr ResourcePanelPictures kResourcePanelPictures;
inline constexpr DeficientPictures kDeficientPictures;
inline constexpr BonusPictures kBonusPictures;
inline constexpr NoticePictures kNoticePictures;
inline constexpr BoxPictures kBoxPictures;
inline constexpr MiniGamePictures kMiniGamePictures;

// The skeletons that screens over the mine build as they open: reading their files takes a first frame up to a
// millisecond each, so they are read before the mine shows.
inline constexpr std::array kOpeningSkeletons{kBoxPictures.box,
                                              kNoticePictures.offlineScenery,
                                              kNoticePictures.buildSkeleton,
                                              kMiniGamePictures.effect,
                                              kLevelPipSkeleton,
                                              kNewsArrowSkeleton,
                                              kCardReadySkeleton,
                                              kCardLevelUpSkeleton,
                                              kPointerSkeleton};

static_assert(listsEveryPicture<RowPictures>());
static_assert(listsEveryPicture<PartRowPictures>());
static_assert(listsEveryPicture<BuildRowPictures>());
static_assert(listsEveryPicture<MinerRowPictures>());
static_assert(listsEveryPicture<ManagerRowPictures>());
static_assert(listsEveryPicture<MissionRowPictures>());
static_assert(listsEveryPicture<PackRowPictures>());
static_assert(listsEveryPicture<ResourceRowPictures>());
static_assert(listsEveryPicture<ExchangeRowPictures>());
static_assert(listsEveryPicture<InfoPanelPictures>());
static_assert(listsEveryPicture<ResourcePanelPictures>());
static_assert(listsEveryPicture<DeficientPictures>());
static_assert(listsEveryPicture<BonusPictures>());
static_assert(listsEveryPicture<NoticePictures>());
static_assert(listsEveryPicture<BoxPictures>());
static_assert(listsEveryPicture<MiniGamePictures>());

// A numbered picture of a series: the stem, the number, the extension.
std::string numberedPicture(const char* stem, int number);

// Everything that the popup of `kind` can draw while that tab shows: its frame, tabs and panels, the pictures of every
// row that its list can scroll to, and the dialogs that it opens.
std::vector<std::string> picturesOf(_popupKind kind);
// What the left of a row shows: the box, the row's own picture and the planet's badge (slot/RowPicture.cpp).
std::vector<std::string> rowLeftPictures(_popupKind kind, int row);
// The notices that a return, a gift, a news or the guide shows over the mine.
std::vector<std::string> noticePictures();
// The opening of a bonus box.
std::vector<std::string> boxPictures();
std::vector<std::string> miniGamePictures();
