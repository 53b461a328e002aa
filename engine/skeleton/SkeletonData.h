// The bones, slots, skins and animations of one skeleton, read once and shared. The format is in art/README.md.
#pragma once

#include "engine/graphics/DrawList.h"

#include <array>
#include <map>
#include <string>

namespace engine {

enum class KeyEase { Linear, Step, In, Out, InOut, Back };

struct Keyframe {
    float time = 0;
    std::array<float, 3> values{};
    KeyEase ease = KeyEase::Linear; // towards the next key
};

struct Timeline {
    std::vector<Keyframe> keys;

    // `fallback` when there are no keys.
    std::array<float, 3> sample(float time, std::array<float, 3> fallback) const;
};

struct SkeletonData final : Object {
    struct Pose {
        Vec2 position;
        float rotation = 0; // counter-clockwise
        Vec2 scale{1, 1};
    };
    struct Bone {
        int parent = -1;
        Pose rest;
    };
    struct Slot {
        std::string name;
        int bone = 0;
        std::string attachment;
        float alpha = 1;
        bool additive = false;
    };
    struct Attachment {
        Rect source;
        Transform transform;
    };
    // By slot, then by attachment name.
    using Skin = std::vector<std::map<std::string, Attachment>>;
    struct BoneTrack {
        Timeline translate, rotate, scale;
    };
    struct SlotTrack {
        Timeline alpha, tint;
        std::vector<std::pair<float, std::string>> attachments;
    };
    struct Animation {
        float duration = 0;
        std::vector<BoneTrack> bones; // one for each bone
        std::vector<SlotTrack> slots; // one for each slot
    };

    std::string name;
    Size size;
    Ref<Texture> atlas;
    std::map<std::string, Attachment> pictures;
    std::vector<Bone> bones; // parents first
    std::vector<Slot> slots; // in drawing order
    std::map<std::string, Skin> skins;
    std::map<std::string, Animation> animations;

    // -1 when there is none.
    int slotIndex(const std::string& slotName) const;
    // Looks in the given skin, then in the default skin, then among the atlas pictures.
    const Attachment* findAttachment(const Skin* skin, std::size_t slot, const std::string& attachment) const;

    // Null, and noted as missing, when a file cannot be read. Cached by `jsonName`.
    static SkeletonData* load(const std::string& jsonName, const std::string& atlasName);
    static void clearCache();
};

} // namespace engine
