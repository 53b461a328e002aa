/*
 * Reads a skeleton and its atlas from JSON into lists that refer to each other by index, and
 * answers the lookups needed to draw them. load() tries the cache first, then reads the atlas
 * before the skeleton, because skins copy their source rectangles from the atlas pictures. Bones,
 * slots, skins and animations follow in that order, as each step needs the indexes or counts of
 * earlier ones. Values that cannot be read get defaults instead of failing the load.
 * Timeline::sample() and findAttachment() then work on the finished data without changing it.
 */
#include "engine/skeleton/SkeletonData.h"

#include "engine/actions/Actions.h"
#include "engine/graphics/Texture.h"
#include "engine/platform/Json.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Never destroyed, like the director.
auto& cache = *new std::map<std::string, Ref<SkeletonData>>;

// Maps the share of time passed between two keys to the share of the change made. Step stays at 0,
// so the old value holds until the next key is reached.
float eased(KeyEase kind, float t) {
    switch (kind) {
    case KeyEase::Linear:
        return t;
    case KeyEase::Step:
        return 0;
    case KeyEase::In:
        return ease::quadraticIn(t);
    case KeyEase::Out:
        return ease::quadraticOut(t);
    case KeyEase::InOut:
        return ease::smooth(t);
    case KeyEase::Back:
        return ease::backOut(t);
    }
    return t;
}

// An element without a number counts as 0, so a key need not fill all three values.
float numberAt(const Json::Value& array, int index) {
    return jsonFloat(jsonElement(array, index)).value_or(0);
}

float numberOf(const Json::Value& object, std::string_view key, float fallback) {
    return jsonFloat(jsonMember(object, key)).value_or(fallback);
}

std::string textOf(const Json::Value& object, std::string_view key) {
    return jsonString(jsonMember(object, key)).value_or("");
}

// Anything but an object is treated as empty, so a section that is left out needs no check by the
// caller.
template <class Visit>
void forEachMember(const Json::Value& object, Visit visit) {
    if (object.isObject())
        for (auto member = object.begin(); member != object.end(); ++member)
            visit(member.name(), *member);
}

// Scale falls back to 1, not 0, since a scale of 0 would make the bone and all that hangs from it
// vanish.
SkeletonData::Pose readPose(const Json::Value& json) {
    return {{numberOf(json, "x", 0), numberOf(json, "y", 0)},
            numberOf(json, "rotation", 0),
            {numberOf(json, "scaleX", 1), numberOf(json, "scaleY", 1)}};
}

// The ease is the key's last element, however many values stand before it: [0.5, 10, 20, "out"]
// eases out. A key that ends in a number or in an unknown word is linear.
KeyEase readEase(const Json::Value& key) {
    static const std::map<std::string, KeyEase> kEases{{"step", KeyEase::Step},
                                                       {"in", KeyEase::In},
                                                       {"out", KeyEase::Out},
                                                       {"inOut", KeyEase::InOut},
                                                       {"back", KeyEase::Back}};
    const auto found = kEases.find(jsonString(jsonElement(key, static_cast<int>(key.size()) - 1)).value_or(""));
    return found == kEases.end() ? KeyEase::Linear : found->second;
}

Timeline readTimeline(const Json::Value& track, std::string_view name) {
    Timeline timeline;
    for (const Json::Value& key : jsonMember(track, name))
        timeline.keys.push_back(
            {numberAt(key, 0), {numberAt(key, 1), numberAt(key, 2), numberAt(key, 3)}, readEase(key)});
    // sample() does a binary search, so times must ascend. Keys with equal times keep their order
    // in the file, and the later one then holds from that time on, which allows a sudden jump.
    std::ranges::stable_sort(timeline.keys, {}, &Keyframe::time);
    return timeline;
}

// Fills one SkeletonData. The bone names are needed only while reading, so their map lives here
// and not in the result.
class SkeletonReader {
public:
    explicit SkeletonReader(SkeletonData& data) : data_(data) {}

    void readAtlas(const Json::Value& atlas, const std::string& folder) {
        data_.atlas = Texture::load(folder + textOf(atlas, "image"));
        forEachMember(jsonMember(atlas, "pictures"), [&](const std::string& name, const Json::Value& rect) {
            // Only the source is set. A picture used directly as an attachment keeps the default
            // transform.
            data_.pictures[name].source = {numberAt(rect, 0), numberAt(rect, 1), numberAt(rect, 2), numberAt(rect, 3)};
        });
    }

    void readSkeleton(const Json::Value& json) {
        data_.size = {numberAt(jsonMember(json, "size"), 0), numberAt(jsonMember(json, "size"), 1)};
        for (const Json::Value& bone : jsonMember(json, "bones")) {
            // The parent is looked up before this bone's name is entered, so only bones listed
            // earlier can be found. Any other parent name gives -1 and makes the bone a root,
            // which keeps every parent index below the child's.
            data_.bones.push_back({boneIndex(textOf(bone, "parent")), readPose(bone)});
            boneIndexes_[textOf(bone, "name")] = static_cast<int>(data_.bones.size()) - 1;
        }
        // A slot on an unknown bone is dropped, so the bone index of a kept slot can be used
        // unchecked. Slot indexes count the kept slots only.
        for (const Json::Value& slot : jsonMember(json, "slots"))
            if (const int bone = boneIndex(textOf(slot, "bone")); bone >= 0)
                data_.slots.push_back({textOf(slot, "name"), bone, textOf(slot, "attachment"),
                                       numberOf(slot, "alpha", 1),
                                       jsonBool(jsonMember(slot, "additive")).value_or(false)});
        forEachMember(jsonMember(json, "skins"),
                      [&](const std::string& name, const Json::Value& skin) { data_.skins[name] = readSkin(skin); });
        forEachMember(jsonMember(json, "animations"), [&](const std::string& name, const Json::Value& animation) {
            data_.animations[name] = readAnimation(animation);
        });
    }

private:
    int boneIndex(const std::string& name) const {
        const auto found = boneIndexes_.find(name);
        return found == boneIndexes_.end() ? -1 : found->second;
    }

    SkeletonData::Skin readSkin(const Json::Value& json) const {
        // One map for each slot, even if it stays empty, so that a slot index is valid in every
        // skin.
        SkeletonData::Skin skin(data_.slots.size());
        for (std::size_t slot = 0; slot < skin.size(); ++slot) {
            forEachMember(
                jsonMember(json, data_.slots[slot].name), [&](const std::string& name, const Json::Value& entry) {
                    // An entry that names no picture uses the picture of its own name. If that is
                    // unknown the entry is left out, and findAttachment() goes on to its next
                    // source.
                    const auto picture = data_.pictures.find(jsonString(jsonMember(entry, "picture")).value_or(name));
                    const SkeletonData::Pose pose = readPose(entry);
                    if (picture != data_.pictures.end())
                        skin[slot][name] = {picture->second.source,
                                            Transform::of(pose.position, pose.rotation, pose.scale)};
                });
        }
        return skin;
    }

    SkeletonData::Animation readAnimation(const Json::Value& json) const {
        SkeletonData::Animation animation;
        animation.duration = numberOf(json, "duration", 0);
        // Bones that the animation does not mention keep empty tracks and so stay at rest.
        animation.bones.resize(data_.bones.size());
        // The map runs in order of name, not of bone, hence the placing by index.
        for (const auto& [name, index] : boneIndexes_) {
            const Json::Value& track = jsonMember(jsonMember(json, "bones"), name);
            animation.bones[static_cast<std::size_t>(index)] = {
                readTimeline(track, "translate"), readTimeline(track, "rotate"), readTimeline(track, "scale")};
        }
        for (const SkeletonData::Slot& slot : data_.slots) {
            const Json::Value& track = jsonMember(jsonMember(json, "slots"), slot.name);
            animation.slots.push_back({readTimeline(track, "alpha"), readTimeline(track, "tint"), {}});
            // These keys stay in file order. A key without a name stores an empty one, which
            // empties the slot from that time on.
            for (const Json::Value& key : jsonMember(track, "attachment"))
                animation.slots.back().attachments.emplace_back(numberAt(key, 0),
                                                                jsonString(jsonElement(key, 1)).value_or(""));
        }
        return animation;
    }

    SkeletonData& data_;
    std::map<std::string, int> boneIndexes_;
};

} // namespace

// Holds the first value before the first key and the last value after the last key. Between linear
// keys of 10 at time 0 and 20 at time 1, a time of 0.25 gives 12.5.
std::array<float, 3> Timeline::sample(float time, std::array<float, 3> fallback) const {
    if (keys.empty())
        return fallback;
    // Finds the first key strictly later than the time. The key before it is not later, so the two
    // times differ and the division below is never by zero.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Keyframe::time);
    if (next == keys.begin())
        return next->values;
    const Keyframe& last = *(next - 1);
    if (next == keys.end())
        return last.values;
    const float share = eased(last.ease, (time - last.time) / (next->time - last.time));
    std::array<float, 3> values{};
    for (std::size_t i = 0; i < values.size(); ++i)
        values[i] = last.values[i] + (next->values[i] - last.values[i]) * share;
    return values;
}

int SkeletonData::slotIndex(const std::string& slotName) const {
    const auto found = std::ranges::find(slots, slotName, &Slot::name);
    return found == slots.end() ? -1 : static_cast<int>(found - slots.begin());
}

// The slot must be a valid index, as it is not checked. The result points into this data and lives
// no longer than it.
const SkeletonData::Attachment* SkeletonData::findAttachment(const Skin* skin, std::size_t slot,
                                                             const std::string& attachment) const {
    if (attachment.empty())
        return nullptr;
    const auto lookIn = [&](const std::map<std::string, Attachment>& map) {
        const auto found = map.find(attachment);
        return found == map.end() ? nullptr : &found->second;
    };
    if (const Attachment* found = skin ? lookIn((*skin)[slot]) : nullptr)
        return found;
    const auto defaultSkin = skins.find("default");
    if (const Attachment* found = defaultSkin != skins.end() ? lookIn(defaultSkin->second[slot]) : nullptr)
        return found;
    return lookIn(pictures);
}

SkeletonData* SkeletonData::load(const std::string& jsonName, const std::string& atlasName) {
    // The atlas name plays no part here: a known jsonName returns what was first loaded for it.
    // Failed loads are not stored, so the next call tries again.
    if (const auto cached = cache.find(jsonName); cached != cache.end())
        return cached->second;
    const auto json = loadJson(jsonName);
    const auto atlas = loadJson(atlasName);
    if (!json || !atlas)
        return nullptr;
    const auto data = makeRef<SkeletonData>();
    data->name = jsonName;
    SkeletonReader reader(*data);
    // The image is sought beside the atlas: "art/hero.atlas" gives "art/". Without a slash,
    // rfind() returns npos, which wraps to 0 when 1 is added and gives an empty folder.
    reader.readAtlas(*atlas, atlasName.substr(0, atlasName.rfind('/') + 1));
    reader.readSkeleton(*json);
    // The cache's own reference keeps the data alive behind the plain pointer that is returned.
    return cache[jsonName] = data;
}

// Gives up only the cache's references. Data that a skeleton still holds lives on, while the next
// load() reads the files again into a separate object.
void SkeletonData::clearCache() {
    cache.clear();
}

} // namespace engine
