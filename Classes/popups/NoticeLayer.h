// A notice over the main screen: a gift, a help page, or a reward to collect.
#pragma once

#include "MyUtil/ScreenKit.h"

enum class noticeType {
    RubyGift = 0,
    Text = 1,
    BadNews = 2,
    Guide = 6,
    OfflineReward = 7,
    BuildsFinished = 8,
    SpaceSearch = 9
};

enum class NoticeButton { Confirm = 9 };

class NoticeLayer : public engine::Layer, public ButtonHandler {
public:
    static NoticeLayer* createWithNotice(noticeType type, _localizingKind text, int64_t amount, float percent);
    void ButtonCallback(engine::Node* sender) override;
};
