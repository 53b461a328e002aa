// The one modal notice of the game: a gift, an offer, the help pages, or a reward to collect.
#pragma once

#include "MyUtil/ScreenKit.h"

enum class noticeType {
    RubyGift = 0,
    Text = 1,
    BadNews = 2,
    IntroPages = 3, // paging past the last one closes it
    EventsPage = 4,
    VeinsAndNewsPage = 5,
    Guide = 6,
    OfflineReward = 7,
    BuildsFinished = 8,
    SpaceSearch = 9,
    Plain = 10, // this and any above: the given text, and no button
};

enum class NoticeButton {
    Close = 0,
    EndNewsByVideo = 2,
    EndNewsByRubies = 3,
    PreviousPage = 4,
    NextPage = 5,
    Collect = 6,
    CollectDouble = 7,
    Confirm = 9,
    BuildsSeen = 27,
};

class NoticeLayer : public engine::Layer, public ButtonHandler {
public:
    // `amount` is the rubies of a gift or a space search, or the offline gold; `percent` is the share of the storage
    // that the offline minerals fill. The caller adds the notice to the main scene.
    static NoticeLayer* createWithNotice(noticeType type, _localizingKind text, int64_t amount, float percent);

    void ButtonCallback(engine::Node* sender) override;
    // Takes the rubies that the notice holds, if any, for a player who may never come back to it.
    void collectRubies();

private:
    void initWithNotice(float percent);

    // notice/NoticeLayer_Panels.cpp
    void buildGift();
    void buildBadNews();
    void buildOfflineReward(float percent);
    void buildFinishedBuilds();
    void delayAction();
    void SetSpaceSearchRewardLayer();

    // notice/NoticeLayer_Help.cpp
    void buildHelpPages();
    void turnPage(int step);
    void showPage();
    std::string getHelpText() const;

    void confirmGift(engine::Vec2 from);
    void requestNewsVideo();
    void payNewsAway();
    void requestDoublingVideo(engine::Node* button);
    void collectOfflineReward(int multiplier, engine::Vec2 from);
    void collectSpaceSearchReward();
    void OnClickRewardLayerButton();
    void close();
    void delayDestroyLayer();

    noticeType type = noticeType::Plain;
    _localizingKind textNo = _localizingKind::None;
    int64_t amount = 0;
    engine::Weak<engine::Node> panel;
    engine::Weak<engine::MenuItem> prevBtn, nextBtn;
    int page = 1;
    int pageCount = 1;
    int removeNewsPrice = 0;
    bool closing = false; // so that a second tap cannot grant twice

    engine::Weak<engine::Node> buildGrid_;
};
