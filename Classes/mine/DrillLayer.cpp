// The drill's parts and its damage numbers.
#include "mine/DrillLayer.h"

#include "MyUtil/NumberFormat.h"
#include "MyUtil/Pictures.h"
#include "engine/platform/Random.h"
#include "shell/hSound.h"
#include "state/Saturate.h"
#include "state/hGameControl.h"

#include <fmt/core.h>

using namespace engine;

namespace {

enum class DrillZ { Tail = 1, Body = 2, Head = 3 };

constexpr Size kDrillSize{288, 128};
constexpr int kDigitPictureCount = 17;
// Damage arrives per tick, ten ticks to the second, so a hit of 250 is shown as about 2500.
constexpr float kTicksPerSecond = 10; // a number shows the power per second, which is what the popups name

struct DamageStyle {
    Color color;
    float extraScale;
    float extraRise;
};

constexpr EnumArray<CriticalKind, DamageStyle, 3> kDamageStyles = {{{
    {kWhite, 0, 0},
    {{255, 222, 0}, 0.2f, 10},
    {{255, 48, 48}, 0.5f, 20},
}}};

// A type of its own, so that a drill can tell its entry in the list from another drill's.
struct HitListener {
    // Weak, because the entry may still be in the list after its drill is gone; a call then does
    // nothing.
    Weak<DrillLayer> drill;

    bool operator()(float damage, CriticalKind critical) const {
        if (drill)
            drill->checkDrillDamage(damage, critical);
        return false;
    }
};

Sprite* addPart(Node* drill, _popupKind part, Place place, DrillZ z) {
    const int index = hGameControl::getInstance()->getState(part, StateField::Item);
    return addPicture(drill, itemPicture(part, index), place, z);
}

void shake(Node* part, Vec2 swing, double seconds) {
    // Home is read once, so the part must be in place before this is called. The path is home +
    // swing, home, home - swing, home, so the part never drifts. One round takes four times the
    // given seconds: 0.04 for the head.
    const Vec2 home = part->position();
    part->runAction(act::forever(act::sequence(act::moveTo(seconds, home + swing), act::moveTo(seconds, home),
                                               act::moveTo(seconds, home - swing), act::moveTo(seconds, home))));
}

} // namespace

bool DrillLayer::init() {
    playEffect(Sound::DrillStart);
    // The names run from num/snum_0.webp to num/snum_16.webp.
    for (int picture = 0; picture < kDigitPictureCount; ++picture)
        digitPictures.push_back(fmt::format("num/snum_{}.webp", picture));
    initDrillImg();
    initBooster();
    return true;
}

void DrillLayer::initDrillImg() {
    setSize(kDrillSize);
    drillButton = addScrollButton(this, makeTapArea(kDrillSize, DrillButton::Drill), kOrigin);

    bodySprite = addPart(drillButton, _popupKind::DrillBody, kCentre, DrillZ::Body);
    // The body comes first because its width places the other parts: at a width of 100 the head
    // sits 58 to the left of the centre and the tail 40 to the right.
    const float bodyWidth = bodySprite->width();
    headSprite = addPart(drillButton, _popupKind::DrillHead, kCentre.plus(-0.58f * bodyWidth, 5), DrillZ::Head);
    tailSprite = addPart(drillButton, _popupKind::DrillTail, kCentre.plus(0.4f * bodyWidth, 0), DrillZ::Tail);
    shake(headSprite, {-3, 1}, 0.01);
    shake(bodySprite, {0, 0.5f}, 0.1);
    shake(tailSprite, {0, 0.5f}, 0.1);
}

void DrillLayer::onEnter() {
    hGameControl::getInstance()->drillHitListeners.emplace_front(HitListener{this});
}

void DrillLayer::onExit() {
    // At shutdown the game state may be gone before the drill, and then there is no list to clean.
    if (!hGameControl::isInstance())
        return;
    std::erase_if(hGameControl::getInstance()->drillHitListeners, [this](const auto& entry) {
        // target() gives null for listeners of another type, so those stay. This drill's entry
        // goes, and so do entries whose drill no longer exists.
        const auto* listener = entry.template target<HitListener>();
        return listener && (!listener->drill || listener->drill == this);
    });
}

void DrillLayer::checkDrillDamage(float damage, CriticalKind critical) {
    // The number varies by up to a tenth either way, and only on screen. The limit applies to the
    // varied value: damage of 0.95 shows at a factor of 1.1 but not at 1.
    const float shown = damage * engine::random().uniformFloat(0.9f, 1.1f);
    if (shown < 1)
        return;
    const auto [color, extraScale, extraRise] = kDamageStyles[critical];
    const Vec2 start{-0.75f * bodySprite->width(), 5};
    auto* number = MYLabelPerChar::create(getReduceWord(saturate<int64_t>(shown * kTicksPerSecond)), digitPictures,
                                          kShortNumberMap);
    number->setScale(0.1f);
    number->setLabelColor(color);
    addAt(this, number, start, DrillEffectZ::Damage, DrillTag::Damage);
    // The number springs up from 0.1 to 1.7, then settles over 0.9 and 1.05 at 1; the third style
    // adds 0.5 to each of these. It rises 40, then on to 60 above the start while fading, and
    // removes itself after 0.75 seconds.
    number->runAction(
        act::sequence(act::together(act::scaleTo(0.1, 1.7f + extraScale), act::moveBy(0.1, {0, 40 + extraRise})),
                      act::scaleTo(0.05, 0.9f + extraScale), act::scaleTo(0.05, 1.05f + extraScale),
                      act::scaleTo(0.05, 1 + extraScale), act::call([number] { number->setFadeOut(0.6f); }),
                      act::moveTo(0.5, start + Vec2{0, 60 + extraRise}), act::removeSelf()));
}
