/*
 * These tests walk the real asset directory and load what they find through the engine's own
 * loaders. Pictures, skeletons and sounds are first checked one by one for loading at all. Further
 * tests hold the skeletons against tables of the animations, skins and time limits that the game
 * counts on. Those tables are kept by hand, so a change to a screen or a skeleton may need one
 * here too.
 */
#include "engine/backends/SdlAudio.h"
#include "engine/graphics/Texture.h"
#include "engine/platform/Audio.h"
#include "engine/platform/Files.h"
#include "engine/platform/Platform.h"
#include "engine/skeleton/SkeletonData.h"

#include <SDL_mixer.h>
#include <fmt/core.h>
#include <gtest/gtest.h>
#include <malloc.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

namespace engine {
namespace {

class BakedAssets : public testing::Test {
protected:
    BakedAssets() {
        PlatformSetup setup;
        // The directory comes from a macro that the build has to define.
        setup.assetDirectory = GRAVENSOLE_ASSETS;
        installPlatform(std::move(setup));
    }
    ~BakedAssets() override {
        // The caches are shared by the whole process; emptied here, they make the next test load
        // its files anew.
        SkeletonData::clearCache();
        Texture::clearCache();
        resetPlatform();
    }

    // Returns paths relative to the asset directory, the form in which the loaders take them.
    // Endings include the dot, as extension() does.
    static std::vector<std::string> namesEndingIn(std::initializer_list<std::string_view> endings) {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(GRAVENSOLE_ASSETS))
            if (std::ranges::count(endings, entry.path().extension().string()) > 0)
                names.push_back(entry.path().lexically_relative(GRAVENSOLE_ASSETS));
        // With a wrong directory or ending the callers' loops would run zero times and pass.
        EXPECT_FALSE(names.empty());
        return names;
    }
};

TEST_F(BakedAssets, EveryPictureDecodesAtItsSizeAndShowsSomething) {
    for (const std::string& name : namesEndingIn({".webp", ".png"})) {
        const Texture* texture = Texture::load(name);
        // Decoded a second time, apart from the texture, to get at the true size and the pixels.
        const auto image = readImage(files().assetPath(name));
        ASSERT_TRUE(texture && image) << name;
        EXPECT_EQ(texture->size(), (Size{static_cast<float>(image->width), static_cast<float>(image->height)})) << name;
        // Exempt from the last check only; it must still decode at its size.
        if (name == "game/option/option_btn_null.webp") // only keeps a place in the menu
            continue;
        // A pixel of 0 has no colour and no opacity, so a picture made up of them would be
        // invisible.
        EXPECT_TRUE(std::ranges::any_of(image->pixels, [](std::uint32_t pixel) { return pixel != 0; })) << name;
    }
}

TEST_F(BakedAssets, EverySkeletonLoadsAndHasTheAttachmentsThatItNames) {
    for (const std::string& atlas : namesEndingIn({".atlas"})) {
        // An atlas and its skeleton share a path and differ only in their extension.
        const SkeletonData* data = SkeletonData::load(std::filesystem::path(atlas).replace_extension(".json"), atlas);
        ASSERT_TRUE(data && data->atlas && !data->animations.empty()) << atlas;
        // An empty name means that the slot shows nothing and is accepted. Any other must be found
        // for this slot in at least one skin, or by its name among the skeleton's pictures.
        const auto expectAttachment = [&](std::size_t slot, const std::string& name) {
            const bool inSomeSkin = std::ranges::any_of(data->skins, [&](const auto& skin) {
                return data->findAttachment(&skin.second, slot, name) != nullptr;
            });
            EXPECT_TRUE(name.empty() || inSomeSkin || data->pictures.contains(name)) << atlas << ": " << name;
        };
        // Covers the attachment a slot starts with and those that animations switch it to. An
        // animation's slot tracks are looked up by the same index as the skeleton's slots.
        for (std::size_t slot = 0; slot < data->slots.size(); ++slot) {
            expectAttachment(slot, data->slots[slot].attachment);
            for (const auto& [name, animation] : data->animations)
                for (const auto& [time, attachment] : animation.slots[slot].attachments)
                    expectAttachment(slot, attachment);
        }
    }
}

// Passes on a null result, which the callers assert against before they use the data.
const SkeletonData* loadSkeleton(const std::string& stem) {
    return SkeletonData::load("spine/" + stem + ".json", "spine/" + stem + ".atlas");
}

TEST_F(BakedAssets, EverySoundOpensInTheMixer) {
    // Lets SDL open its mixer on a machine without a sound device. It has to be set before the
    // mixer is made.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const std::shared_ptr<Audio> mixer = makeSdlAudio();
    ASSERT_EQ(dynamic_cast<SilentAudio*>(mixer.get()), nullptr) << "no mixer, so nothing would be tried";
    for (const std::string& name : namesEndingIn({".wav"})) {
        mixer->preloadEffect(name);
        mixer->preloadMusic(name);
    }
    // The preload calls return nothing to check, so failures are read from the list of missing
    // assets. The name after it is evaluated only when the check fails, so begin() is not
    // dereferenced on an empty list.
    EXPECT_TRUE(files().missingAssets().empty()) << *files().missingAssets().begin();
}

// The mixer's conversion leaves several times the samples' length allocated; held for every effect, that was most of
// the game's memory beside the pictures.
TEST_F(BakedAssets, EachLoadedEffectHoldsOnlyItsOwnSamples) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const std::shared_ptr<Audio> mixer = makeSdlAudio();
    ASSERT_EQ(dynamic_cast<SilentAudio*>(mixer.get()), nullptr) << "no mixer, so nothing would be tried";
    // Both the plain pitch and a changed one are tried, since the limit on memory has to hold for
    // each.
    for (const float pitch : {1.0f, 1.5f})
        for (const std::string& name : namesEndingIn({".wav"})) {
            // The chunk belongs to this test, and the deleter frees it at the end of each round,
            // also when an assertion leaves the test early.
            const std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> chunk(loadEffect(files().assetPath(name), pitch),
                                                                             Mix_FreeChunk);
            ASSERT_TRUE(chunk) << name;
            EXPECT_GT(chunk->alen, 0U) << name;
            // Compares the size of the heap block with the bytes of sound in it. The allocator may
            // round a block up, hence the margin: 1000 bytes of samples may occupy up to 1064, but
            // not several times their length.
            EXPECT_LE(malloc_usable_size(chunk->abuf), chunk->alen + 64) << name << " at pitch " << pitch;
        }
}

// Compares the keys with the first one, so a timeline whose keys all hold the same values does not
// move. An empty one gives false without touching keys[0], as the predicate does not run.
bool moves(const Timeline& timeline) {
    return std::ranges::any_of(timeline.keys,
                               [&](const Keyframe& key) { return key.values != timeline.keys[0].values; });
}

// One moving bone or slot is enough. For attachments the number of keys decides and their names
// are not compared: a single key sets a picture, a second one counts as a change.
bool moves(const SkeletonData::Animation& animation) {
    const auto boneMoves = [](const SkeletonData::BoneTrack& bone) {
        return moves(bone.translate) || moves(bone.rotate) || moves(bone.scale);
    };
    const auto slotChanges = [](const SkeletonData::SlotTrack& slot) {
        return moves(slot.alpha) || moves(slot.tint) || slot.attachments.size() > 1;
    };
    return std::ranges::any_of(animation.bones, boneMoves) || std::ranges::any_of(animation.slots, slotChanges);
}

// The screens play these by name; a skeleton that lacks one shows its rest pose, or nothing.
TEST_F(BakedAssets, EverySkeletonHasTheAnimationsAndSkinsThatTheScreensPlayAndEachMoves) {
    const struct {
        const char* stem;
        std::vector<std::string> animations, skins;
    } skeletons[] = {
        {"bonus_box", {"1_card", "11_card"}, {"box_normal", "box_royal"}},
        {"bonus_levelup", {"animation"}, {}},
        {"broken", {"idle", "clean"}, {}},
        {"btn_unlock", {"animation"}, {"empty", "3km", "10km", "30km", "50km"}},
        {"building", {"animation"}, {}},
        {"card_levelup", {"animation"}, {}},
        {"character", {"action", "idle"}, {}},
        {"chest", {"idle", "open"}, {}},
        {"complete_popup", {"animation"}, {}},
        {"complete_popup_popup", {"animation"}, {}},
        {"disturb_layer", {"animation"}, {}},
        {"drill_level", {"animation"}, {"green", "yellow"}},
        {"effect_drilling", {"drilling", "booster_drilling"}, {}},
        {"effect_stone", {"stone_explosion0", "stone_explosion1"}, {}},
        {"floor", {"animation"}, {}},
        {"game_machine", {"animation", "disable"}, {}},
        {"ground_belt", {"animation"}, {}},
        {"high_tech", {"default", "build", "idle"}, {}},
        {"minigame_effect", {"bomb", "stone_effect"}, {}},
        {"news_effect", {"news_up", "news_down"}, {}},
        {"offline_reward", {"animation"}, {}},
        {"refinery", {"default", "build", "idle"}, {}},
        {"space_center", {"default", "build", "idle"}, {}},
        {"space_launcher",
         {"default", "launcher_build", "launcher_idle", "shuttle_build", "shuttle_start", "explore", "shuttle_arrive",
          "shuttle_idle"},
         {}},
        {"title", {"animation"}, {"en", "ko", "ja"}},
        {"tutorial_box", {"talk"}, {}},
        {"tutorial_point", {"point"}, {"circle", "box"}},
    };
    // Ties the table to the files: a new skeleton without a row here, or a row too many, fails.
    EXPECT_EQ(std::size(skeletons), namesEndingIn({".atlas"}).size());
    for (const auto& [stem, animations, skins] : skeletons) {
        const SkeletonData* data = loadSkeleton(stem);
        ASSERT_TRUE(data) << stem;
        for (const std::string& name : animations) {
            // Asserted, because at() below would throw for an absent name.
            ASSERT_TRUE(data->animations.contains(name)) << stem << " " << name;
            EXPECT_TRUE(moves(data->animations.at(name))) << stem << " " << name;
        }
        for (const std::string& name : skins)
            EXPECT_TRUE(data->skins.contains(name)) << stem << " " << name;
    }
    // A full store stops the belt.
    const SkeletonData* belt = loadSkeleton("ground_belt");
    ASSERT_TRUE(belt->animations.contains("idle"));
    // The reverse of the check above: this animation has to exist and yet stand still.
    EXPECT_FALSE(moves(belt->animations.at("idle")));
}

// These skins and attachments are chosen by number, so playing the game reaches only a few of them.
TEST_F(BakedAssets, NumberedSkinsAndToolsCoverTheirRanges) {
    // Both ends of a range are included, so 0 to 14 means fifteen skins.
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
        // The pattern comes from the table and is not a constant expression, so fmt needs
        // runtime() to accept it.
        for (int i = first; i <= last; ++i)
            EXPECT_TRUE(data->skins.contains(fmt::format(fmt::runtime(pattern), i))) << stem << " " << i;
    }

    const SkeletonData* miner = loadSkeleton("character");
    const int hand = miner->slotIndex("tool");
    // An absent slot would give a negative index, which the cast below would turn into a huge one.
    ASSERT_GE(hand, 0);
    // Looked up without a skin, so the tools must be there whichever character skin is worn: tool0
    // to tool19.
    for (int tool = 0; tool < 20; ++tool)
        EXPECT_TRUE(miner->findAttachment(nullptr, static_cast<std::size_t>(hand), fmt::format("tool{}", tool)));
}

TEST_F(BakedAssets, AnimationsEndBeforeTheTimersThatFollowThem) {
    // The box plays ten times as fast, so a timer of 0.5 s leaves room for 5 s of animation. The
    // durations compared below are those stored in the skeleton, before any scaling.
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
        // Strictly less: an animation that ends exactly with its timer fails too.
        EXPECT_LT(data->animations.at(animation).duration, limit) << stem << " " << animation;
    }
}

} // namespace
} // namespace engine
