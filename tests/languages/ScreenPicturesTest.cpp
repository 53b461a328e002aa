// Every picture that a built screen draws is declared among what that screen shows, so that it is decoded ahead with
// the rest: the tour opens each screen, and every visible node is looked up in the declaration of the screen it is on.
#include "tests/languages/ScreenTour.h"

#include "mine/GravensoleGame.h"
#include "popups/ScreenPictures.h"
#include "popups/hPopupManager.h"
#include "state/MainTags.h"

#include <fmt/core.h>

#include <set>

namespace {

// The child of the main scene object that holds the node: the popups, a notice, the mini-game, or a part of the mine.
const engine::Node* screenOf(const engine::Node* node) {
    const engine::Node* main = GravensoleGame::isInstance() ? GravensoleGame::getInstance() : nullptr;
    while (node && node->parent() && node->parent() != main)
        node = node->parent();
    return node && node->parent() == main ? node : nullptr;
}

// Null for what the mine itself shows, which is drawn from the start.
std::optional<std::vector<std::string>> declarationFor(const engine::Node& node) {
    const engine::Node* screen = screenOf(&node);
    if (!screen)
        return std::nullopt;
    const _popupKind top = hPopupManager::getInstance()->getNowPopup();
    if (screen == hPopupManager::getInstance())
        return picturesOf(top);
    switch (static_cast<MainTag>(screen->tag())) {
    case MainTag::ResourceInfo:
        return picturesOf(top);
    case MainTag::BoxPresentation: {
        std::vector<std::string> names = boxPictures();
        std::ranges::copy(picturesOf(top), std::back_inserter(names));
        return names;
    }
    case MainTag::MiniGame:
        return miniGamePictures();
    case MainTag::ReturnNotice:
    case MainTag::BadNewsNotice:
    case MainTag::GiftNotice:
    case MainTag::HelpNotice:
    case MainTag::SpaceSearchNotice:
        return noticePictures();
    default:
        return std::nullopt;
    }
}

class ScreenPictures : public ScreenTour, public testing::WithParamInterface<int> {
protected:
    ScreenPictures() : ScreenTour(GetParam()) {}

    void inspect(const std::string& stop) override {
        for (const ScreenNode& shown : screenNodes()) {
            if (shown.picture.empty() || !shown.node)
                continue;
            const auto declared = declarationFor(*shown.node);
            if (declared && std::ranges::find(*declared, shown.picture) == declared->end())
                undeclared_.emplace(shown.picture, stop);
        }
    }

    void TearDown() override {
        for (const auto& [picture, stop] : undeclared_)
            ADD_FAILURE() << picture << " is drawn at " << stop << " but not declared";
        ScreenTour::TearDown();
    }

private:
    std::map<std::string, std::string> undeclared_; // each with the stop that drew it first
};

TEST_P(ScreenPictures, OfPopupsAreDeclared) {
    tourPopups();
}

TEST_P(ScreenPictures, OfDialogsAndNoticesAreDeclared) {
    tourDialogs();
}

TEST_P(ScreenPictures, OfTheMiniGameAreDeclared) {
    tourMainScreen();
}

// English, and a language whose words on pictures have pictures of their own.
INSTANTIATE_TEST_SUITE_P(Languages, ScreenPictures, testing::Values(0, 1));

} // namespace
