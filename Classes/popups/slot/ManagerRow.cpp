// The row of a manager, who is trained with gold and set to work for a while with rubies.
#include "MyUtil/NumberFormat.h"
#include "mine/GravensoleGame.h"
#include "popups/Price.h"
#include "popups/ScreenPictures.h"
#include "popups/slot/RowKit.h"
#include "popups/slot/Rows.h"
#include "shell/hSound.h"
#include "state/hEventManager.h"
#include "state/hMissionManager.h"

#include <fmt/core.h>

using namespace engine;

namespace {

// Draws a manager with two buttons side by side, one for training with gold and one for buying
// work time with rubies. The timeLeft of the manager in the game state decides the second: below
// zero he is idle and can be hired, otherwise a sign counts the time down. Both actions check the
// payment first, change the game state, save it and reload the table, so the new level, price or
// sign comes from a fresh build() rather than from edits to the old row.
constexpr int kMinute = 60;
constexpr int kHour = 60 * kMinute;
constexpr int kLongestWork = 1000 * kHour;

// Below a minute it shows seconds, so 45 gives 00m45s; above that hours and minutes, so 3725 gives
// 1h02m. Expects no negative value.
std::string workTimeText(int seconds) {
    if (seconds < kMinute)
        return fmt::format("00m{:02}s", seconds);
    // One second is held back at the limit, so a full 1000 hours reads 999h59m and keeps three
    // digits.
    const int shown = std::min(seconds, kLongestWork - 1);
    return fmt::format("{}h{:02}m", shown / kHour, shown % kHour / kMinute);
}

class ManagerRow final : public popupSlotImg {
    bool build() override;
    void onButton(SlotCode code, Node* sender) override;
    // Clamped because the time can drop below zero before the row is rebuilt. The label exists
    // only on the time-left sign, and so the refresh is started only there.
    void checkSchedule() override { timeLabel->setString(workTimeText(std::max(info().timeLeft, 0))); }

    ManagerKind manager() const { return static_cast<ManagerKind>(index); }
    _managerInfo& info() const { return gameState().managerInfo[index]; }
    Price levelPrice() const { return Price::gold(gameData().getManagerUpgreadcost(manager())); }
    Price workPrice() const;
    std::string description() const;

    MenuItem* makeLevelUpButton() const;
    MenuItem* makeWorkButton() const;
    MenuItem* makeTimeLeftSign();

    void levelUp();
    void setToWork();
    void clearWaitingEvents() const;

    Weak<MYLabelPerChar> timeLabel;
    Weak<MenuItem> workButton_;
};

// Reckoned anew at each call, for the label as well as for the payment, so a bonus card counts as
// soon as it applies.
Price ManagerRow::workPrice() const {
    int rubies = gameData().managerData[index].cost;
    gameData().getBonusReckoning(BonusCard::ManagerPrice, rubies);
    return Price::rubies(rubies);
}

std::string ManagerRow::description() const {
    const int minutes = gameData().getManagerTime(manager());
    // Relies on the order of the enum: managers up to and including Exploration read in hours, so
    // 90 minutes becomes 1.50h, and later ones get the bare number of minutes.
    const bool toldInHours = manager() <= ManagerKind::Exploration;
    return gameData().getInsertStr(managerDescription(index),
                                   toldInHours ? fmt::format("{:.2f}h", minutes / 60.0) : std::to_string(minutes));
}

bool ManagerRow::build() {
    setSlotImg();
    // Levels are stored from 0 and shown from 1.
    addName(slotBg, fmt::format("{} Lv {}", localized(managerName(index)), info().level + 1), kNameColour,
            0.4f * slotBg->width());
    addDescription(slotBg, description(), at(0.21f, 0.43f), {.size = 21, .box = {280, 70}});
    // Zero still counts as working; only a negative time brings the hire button back.
    workButton_ = info().timeLeft < 0 ? makeWorkButton() : makeTimeLeftSign();
    addButtonRow(slotBg, {makeLevelUpButton(), workButton_}, 14, at(0.83f, 0.5f));
    return true;
}

MenuItem* ManagerRow::makeLevelUpButton() const {
    MenuItem* button = makeButton(kManagerRowPictures.smallButton, SlotCode::ManagerLevelUp);
    addCaption(button, Text::ManagerLevelUp);
    addSmallPrice(button, kManagerRowPictures.coin, getReduceWord(levelPrice().amount), 0.75f);
    return button;
}

MenuItem* ManagerRow::makeWorkButton() const {
    MenuItem* button = makeButton(kManagerRowPictures.smallButton, SlotCode::ManagerWork);
    addCaption(button, Text::Hire);
    addSmallPrice(button, kManagerRowPictures.ruby, std::to_string(workPrice().amount), 0.9f);
    return button;
}

MenuItem* ManagerRow::makeTimeLeftSign() {
    MenuItem* sign = makeButton(kManagerRowPictures.signButton, SlotCode::ManagerWork);
    // It borrows the face of a button to show the time but takes no press.
    sign->setEnabled(false);
    addCaption(sign, Text::TimeLeft);
    timeLabel =
        addDigits(sign, Digits::Small, workTimeText(info().timeLeft), kLowerLine, {.scale = 0.75f, .spacing = -2});
    refreshEverySecond();
    return sign;
}

void ManagerRow::onButton(SlotCode code, Node* /*sender*/) {
    if (code == SlotCode::ManagerLevelUp)
        levelUp();
    else if (code == SlotCode::ManagerWork)
        setToWork();
}

void ManagerRow::levelUp() {
    hGameControl& game = gameState();
    // Nothing has changed yet when the payment is refused, so the row can simply stay as it is.
    if (!pay(levelPrice()))
        return;
    playEffect(Sound::Click);
    ++info().level;
    const int levels = hMissionManager::getInstance()->raiseCounter(MissionCounter::ManagerLevels);
    // The quest is looked at only when the counter passes the progress already reached.
    if (levels > game.mainQuestProgress)
        game.checkMainQuest(_questKind::LevelManager, levels, false);
    game.gameDatas_Save({{_saveGameDataKind::Manager, index}, _saveGameDataKind::MainQuest});
    reloadTable(false);
}

void ManagerRow::setToWork() {
    // This only asks. The rubies are taken further down, after the limit on work time has been
    // checked, so a refusal there costs nothing.
    if (!mayPay(workPrice()))
        return;
    playEffect(Sound::Click);
    // Summed in 64 bits, so that a long work time cannot overflow before it is compared with the
    // limit.
    const int64_t timeLeft = info().timeLeft + int64_t{gameData().getManagerTime(manager())} * kMinute;
    if (timeLeft > kLongestWork) {
        setButtonUsable(workButton_, false);
        return;
    }
    // From here on the time is known to be within the limit of 3,600,000 seconds, which also makes
    // the narrowing to int below lossless.
    takePrice(workPrice());
    // The exchange stores the new time and yields the old one, whose sign tells a fresh start from
    // an extension.
    const bool wasIdle = std::exchange(info().timeLeft, static_cast<int>(timeLeft)) < 0;
    gameState().gameData_Save(_saveGameDataKind::Manager, index);
    // Done only on the step from idle to working, so that more time for a working manager does not
    // count as another employment.
    if (wasIdle) {
        clearWaitingEvents();
        hMissionManager::getInstance()->raiseCounter(MissionCounter::ManagersEmployed);
        GravensoleGame::getInstance()->resetManagerPannel();
    }
    reloadTable(false);
}

// A manager starts with what already lies on the floors.
void ManagerRow::clearWaitingEvents() const {
    if (manager() == ManagerKind::Mine)
        hEventManager::getInstance()->removeEventQueue(_eventKind::Debris);
    else if (manager() == ManagerKind::Exploration)
        hEventManager::getInstance()->removeEventQueue(_eventKind::Chest);
}

} // namespace

popupSlotImg* makeManagerRow() {
    return make<ManagerRow>();
}
