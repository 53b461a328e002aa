#include "engine/graphics/Texture.h"
#include "engine/platform/Files.h"
#include "engine/platform/Platform.h"
#include "engine/skeleton/SkeletonData.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace engine {
namespace {

class BakedAssets : public testing::Test {
protected:
    BakedAssets() {
        PlatformSetup setup;
        setup.assetDirectory = GRAVENSOLE_ASSETS;
        installPlatform(std::move(setup));
    }
    ~BakedAssets() override {
        SkeletonData::clearCache();
        Texture::clearCache();
        resetPlatform();
    }

    static std::vector<std::string> namesEndingIn(std::initializer_list<std::string_view> endings) {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(GRAVENSOLE_ASSETS))
            if (std::ranges::count(endings, entry.path().extension().string()) > 0)
                names.push_back(entry.path().lexically_relative(GRAVENSOLE_ASSETS));
        EXPECT_FALSE(names.empty());
        return names;
    }
};

TEST_F(BakedAssets, EveryPictureDecodesAtItsSizeAndShowsSomething) {
    for (const std::string& name : namesEndingIn({".webp", ".png"})) {
        const Texture* texture = Texture::load(name);
        const auto image = readImage(files().assetPath(name));
        ASSERT_TRUE(texture && image) << name;
        EXPECT_EQ(texture->size(), (Size{static_cast<float>(image->width), static_cast<float>(image->height)})) << name;
        if (name == "game/option/option_btn_null.webp") // only keeps a place in the menu
            continue;
        EXPECT_TRUE(std::ranges::any_of(image->pixels, [](std::uint32_t pixel) { return pixel != 0; })) << name;
    }
}

TEST_F(BakedAssets, EverySkeletonLoadsAndHasTheAttachmentsThatItNames) {
    for (const std::string& atlas : namesEndingIn({".atlas"})) {
        const SkeletonData* data = SkeletonData::load(std::filesystem::path(atlas).replace_extension(".json"), atlas);
        ASSERT_TRUE(data && data->atlas && !data->animations.empty()) << atlas;
        const auto expectAttachment = [&](std::size_t slot, const std::string& name) {
            const bool inSomeSkin = std::ranges::any_of(data->skins, [&](const auto& skin) {
                return data->findAttachment(&skin.second, slot, name) != nullptr;
            });
            EXPECT_TRUE(name.empty() || inSomeSkin || data->pictures.contains(name)) << atlas << ": " << name;
        };
        for (std::size_t slot = 0; slot < data->slots.size(); ++slot) {
            expectAttachment(slot, data->slots[slot].attachment);
            for (const auto& [name, animation] : data->animations)
                for (const auto& [time, attachment] : animation.slots[slot].attachments)
                    expectAttachment(slot, attachment);
        }
    }
}

const SkeletonData* loadSkeleton(const std::string& stem) {
    return SkeletonData::load("spine/" + stem + ".json", "spine/" + stem + ".atlas");
}

// These skins and attachments are chosen by number, so playing the game reaches only a few of them.
TEST_F(BakedAssets, NumberedSkinsAndToolsCoverTheirRanges) {
    const struct {
        const char* stem;
        const char* pattern;
        int first, last;
    } series[] = {{"character", "character{}", 0, 14},
                  {"chest", "chest{}", 1, 3},
                  {"effect_stone", "stone_{}", 0, 2},
                  {"effect_drilling", "{:02}", 0, 15}};
    for (const auto& [stem, pattern, first, last] : series) {
        const SkeletonData* data = loadSkeleton(stem);
        ASSERT_TRUE(data) << stem;
        for (int i = first; i <= last; ++i)
            EXPECT_TRUE(data->skins.contains(fmt::format(fmt::runtime(pattern), i))) << stem << " " << i;
    }

    const SkeletonData* miner = loadSkeleton("character");
    const int hand = miner->slotIndex("tool");
    ASSERT_GE(hand, 0);
    for (int tool = 0; tool < 20; ++tool)
        EXPECT_TRUE(miner->findAttachment(nullptr, static_cast<std::size_t>(hand), fmt::format("tool{}", tool)));
}

TEST_F(BakedAssets, AnimationsEndBeforeTheTimersThatFollowThem) {
    constexpr float kBoxTimeScale = 10;
    const struct {
        const char* stem;
        const char* animation;
        float limit;
    } cases[] = {{"bonus_box", "1_card", 0.5f * kBoxTimeScale}, // its buttons wake
                 {"bonus_box", "11_card", 0.6f * kBoxTimeScale},
                 {"btn_unlock", "animation", 1.5f},         // the lesson goes on
                 {"space_launcher", "shuttle_arrive", 2.f}, // the reward is offered
                 {"complete_popup", "animation", 2.1f}};    // its panel is removed
    for (const auto& [stem, animation, limit] : cases) {
        const SkeletonData* data = loadSkeleton(stem);
        ASSERT_TRUE(data && data->animations.contains(animation)) << stem << " " << animation;
        EXPECT_LT(data->animations.at(animation).duration, limit) << stem << " " << animation;
    }
}

} // namespace
} // namespace engine
