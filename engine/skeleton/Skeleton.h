// A node that plays the animations of a skeleton. It has no size, so its children are placed from its origin.
#pragma once

#include "engine/scene/Node.h"

#include <string>

namespace engine {

struct SkeletonData;

class Skeleton final : public Node {
public:
    // Without data it draws nothing and every animation ends at once, so that nothing waits for it in vain.
    explicit Skeleton(SkeletonData* data);
    // From "<stem>.json" and "<stem>.atlas"; null when they are missing.
    static Skeleton* create(const std::string& stem);
    static Skeleton* create(const std::string& jsonName, const std::string& atlasName, float scale = 1);
    static void clearCache();

    // The width and height that the artist gave the skeleton.
    Size dataSize() const;
    // The name of its JSON file.
    std::string name() const;

    // Starts from the beginning. One that does not loop stays on its last pose. A name that the skeleton lacks is
    // noted as a missing asset, here as for skins and attachments.
    void setAnimation(const std::string& animation, bool loop);
    const std::string& animation() const { return animation_; }
    void setSkin(const std::string& skin);
    const std::string& skin() const { return skin_; }
    // Holds until it is set again, whatever the animation says. An empty name empties the slot.
    void setAttachment(const std::string& slot, const std::string& attachment);
    float timeScale() const { return timeScale_; }
    void setTimeScale(float timeScale) { timeScale_ = timeScale; }
    // Called at the end of the animation, and of each round of one that loops.
    void setCompleteListener(std::function<void()> listener) { listener_ = std::move(listener); }

protected:
    void draw(DrawList& list, const Transform& transform, const Paint& paint) override;

private:
    void advance(float seconds);
    const std::string& attachmentOf(std::size_t slot, const std::string& animated) const;
    void noteMissing(const std::string& what) const;

    Ref<SkeletonData> data_;
    std::string animation_;
    std::string skin_;
    std::vector<std::pair<std::size_t, std::string>> chosenAttachments_;
    float duration_ = 0;
    float time_ = 0;
    float timeScale_ = 1;
    bool loops_ = false;
    std::function<void()> listener_;
};

} // namespace engine
