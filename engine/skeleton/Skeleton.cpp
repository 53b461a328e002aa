/*
 * Plays keyed animations over skeleton data that is shared through a cache. setAnimation() resets
 * the clock and schedules advance(), which moves time_ on each frame and calls the listener at the
 * end. draw() works out the whole pose afresh from time_, so no pose is kept between frames. The
 * animation and the skin are held by name and looked up at each draw; a name that is not found
 * falls back to the rest pose or to the default skin.
 */
#include "engine/skeleton/Skeleton.h"

#include "engine/graphics/Texture.h"
#include "engine/platform/Files.h"
#include "engine/skeleton/SkeletonData.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr std::string_view kPlayTimer = "skeleton";
// Summed frame times carry rounding errors, so a sum just short of the end counts as the end: with
// a duration of 1, a time_ of 0.99995 finishes in this frame.
constexpr float kEndTolerance = 1e-4f;

template <class T>
const T* find(const std::map<std::string, T>& map, const std::string& name) {
    const auto found = map.find(name);
    return found == map.end() ? nullptr : &found->second;
}

// Keys are relative to the rest pose: movement and turn are added, scale is multiplied. A rest
// rotation of 30 with a key of 15 gives 45, and the fallbacks of 0 and 1 leave the rest pose as it
// is.
Transform posed(const SkeletonData::Pose& rest, const SkeletonData::BoneTrack& track, float time) {
    const auto move = track.translate.sample(time, {});
    const auto turn = track.rotate.sample(time, {});
    const auto scale = track.scale.sample(time, {1, 1});
    return Transform::of(rest.position + Vec2{move[0], move[1]}, rest.rotation + turn[0],
                         {rest.scale.x * scale[0], rest.scale.y * scale[1]});
}

// The alpha track replaces the slot's own alpha and does not multiply it. Shares are clamped
// first, because converting a float that does not fit the byte is undefined; 0.5 becomes 127.
Paint paintOf(const SkeletonData::Slot& slot, const SkeletonData::SlotTrack& track, float time) {
    const auto channel = [](float share) { return static_cast<std::uint8_t>(std::clamp(share, 0.f, 1.f) * 255); };
    const auto tint = track.tint.sample(time, {1, 1, 1});
    return {{channel(tint[0]), channel(tint[1]), channel(tint[2])}, channel(track.alpha.sample(time, {slot.alpha})[0])};
}

// The last listed key that is due wins, and before any is due the slot's own attachment holds.
// With keys at 0.5 and 1, a time of 0.7 gives the first. The result refers into the skeleton data.
const std::string& keyedAttachment(const SkeletonData::Slot& slot, const SkeletonData::SlotTrack& track, float time) {
    const std::string* name = &slot.attachment;
    for (const auto& [keyTime, keyName] : track.attachments)
        if (keyTime <= time)
            name = &keyName;
    return *name;
}

} // namespace

Skeleton::Skeleton(SkeletonData* data) : data_(data) {}

Skeleton* Skeleton::create(const std::string& stem) {
    return create(stem + ".json", stem + ".atlas");
}

Skeleton* Skeleton::create(const std::string& jsonName, const std::string& atlasName, float scale) {
    SkeletonData* data = SkeletonData::load(jsonName, atlasName);
    if (!data)
        return nullptr;
    auto* skeleton = make<Skeleton>(data);
    skeleton->setScale(scale);
    return skeleton;
}

void Skeleton::clearCache() {
    SkeletonData::clearCache();
}

Size Skeleton::dataSize() const {
    return data_ ? data_->size : Size{};
}

std::string Skeleton::name() const {
    return data_ ? data_->name : std::string();
}

void Skeleton::noteMissing(const std::string& what) const {
    if (data_)
        files().noteMissingAsset(data_->name + ": " + what);
}

void Skeleton::setAnimation(const std::string& animation, bool loop) {
    const auto* found = data_ ? find(data_->animations, animation) : nullptr;
    if (!found)
        noteMissing("animation " + animation);
    animation_ = animation;
    duration_ = found ? found->duration : 0;
    // A length of 0 must not loop, as advance() would then take a remainder by zero.
    loops_ = loop && duration_ > 0;
    time_ = 0;
    // Needed on each call, since an animation that ran to its end has removed the timer.
    scheduleEveryFrame(kPlayTimer, [this](float seconds) { advance(seconds); });
}

void Skeleton::setSkin(const std::string& skin) {
    if (data_ && !data_->skins.contains(skin))
        noteMissing("skin " + skin);
    skin_ = skin;
}

void Skeleton::setAttachment(const std::string& slot, const std::string& attachment) {
    const int found = data_ ? data_->slotIndex(slot) : -1;
    if (found < 0) {
        noteMissing("slot " + slot);
        return;
    }
    const auto index = static_cast<std::size_t>(found);
    // A name that is not found is still stored, so the slot then draws nothing rather than what
    // the animation says.
    if (!attachment.empty() && !data_->findAttachment(find(data_->skins, skin_), index, attachment))
        noteMissing("attachment " + attachment);
    // Keeps one entry for each slot. attachmentOf() takes the first match, so an older choice left
    // in the list would win over the new one.
    std::erase_if(chosenAttachments_, [index](const auto& chosen) { return chosen.first == index; });
    chosenAttachments_.emplace_back(index, attachment);
}

void Skeleton::advance(float seconds) {
    time_ += seconds * timeScale_;
    if (time_ + kEndTolerance < duration_)
        return;
    if (loops_) {
        // The maximum lifts a time just below the end up to it, so that 0.99995 of 1 wraps to 0
        // instead of ending again in the next frame. A time of 2.3 wraps to 0.3, with one call of
        // the listener for the rounds passed.
        time_ = std::fmod(std::max(time_, duration_), duration_);
    } else {
        time_ = duration_;
        // Done before the listener runs, as otherwise it would remove the timer of an animation
        // that the listener starts.
        unschedule(kPlayTimer);
    }
    if (const auto listener = listener_) // a copy, as it may replace itself
        listener();
}

const std::string& Skeleton::attachmentOf(std::size_t slot, const std::string& animated) const {
    for (const auto& [chosenSlot, name] : chosenAttachments_)
        if (chosenSlot == slot)
            return name;
    return animated;
}

void Skeleton::draw(DrawList& list, const Transform& transform, const Paint& paint) {
    if (!data_ || !data_->atlas)
        return;
    const auto* animation = find(data_->animations, animation_);
    const auto* skin = find(data_->skins, skin_);
    // Empty tracks make each sample return its fallback, which gives the rest pose.
    const SkeletonData::BoneTrack stillBone;
    const SkeletonData::SlotTrack stillSlot;

    std::vector<Transform> bones;
    bones.reserve(data_->bones.size());
    for (const auto& bone : data_->bones) {
        // The bone is not in the list yet, so the list's size is this bone's own index.
        const Transform local = posed(bone.rest, animation ? animation->bones[bones.size()] : stillBone, time_);
        // A parent stands before its children, so its finished transform is already in the list. A
        // root hangs from the node itself.
        bones.push_back((bone.parent < 0 ? transform : bones[static_cast<std::size_t>(bone.parent)]) * local);
    }
    for (std::size_t i = 0; i < data_->slots.size(); ++i) {
        const auto& slot = data_->slots[i];
        const auto& track = animation ? animation->slots[i] : stillSlot;
        const auto* attachment = data_->findAttachment(skin, i, attachmentOf(i, keyedAttachment(slot, track, time_)));
        if (!attachment)
            continue;
        const Rect& source = attachment->source;
        // The picture is centred on the attachment's origin: one of 40 by 20 starts at -20, -10.
        list.add(data_->atlas, source, {-source.width / 2, -source.height / 2, source.width, source.height},
                 bones[static_cast<std::size_t>(slot.bone)] * attachment->transform,
                 paint * paintOf(slot, track, time_), slot.additive ? kBlendAdditive : kBlendNormal);
    }
}

} // namespace engine
