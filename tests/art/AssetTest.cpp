#include "engine/graphics/Texture.h"
#include "engine/platform/Files.h"
#include "engine/platform/Platform.h"
#include "engine/skeleton/SkeletonData.h"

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

} // namespace
} // namespace engine
