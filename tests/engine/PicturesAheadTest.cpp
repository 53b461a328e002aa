#include "engine/graphics/PicturesAhead.h"
#include "engine/graphics/SideBySide.h"
#include "engine/graphics/Text.h"
#include "tests/engine/Stage.h"

#include <webp/encode.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <thread>

namespace engine {
namespace {

const std::string kAssets = GRAVENSOLE_ASSETS;

// Waits for a flag that orders nothing, with a limit, so that a fault fails the test rather than hanging it.
bool spinUntil(const std::atomic<bool>& flag) {
    using namespace std::chrono_literals;
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (!flag.load(std::memory_order_relaxed)) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::yield();
    }
    return true;
}

// Counts the worker's decodes and holds it just after it decodes the picture at one path, until the test lets go.
// Its flags are relaxed on purpose: they order nothing between the threads, so that what the worker shares reaches the
// test only through the worker's own locking, and ThreadSanitizer sees any access that skips it.
class Gate {
public:
    explicit Gate(std::string held = {}) : held_(std::move(held)) {
        setDecodingHook([this](const std::string& path) {
            decodes_.fetch_add(1, std::memory_order_relaxed);
            if (path != held_)
                return;
            reached_.store(true, std::memory_order_relaxed);
            spinUntil(open_);
        });
    }
    Gate(const Gate&) = delete;
    Gate& operator=(const Gate&) = delete;
    ~Gate() {
        open();
        awaitDecodingAhead();
        setDecodingHook({});
    }

    bool awaitReached() const { return spinUntil(reached_); }
    void open() { open_.store(true, std::memory_order_relaxed); }
    int decodes() const { return decodes_.load(std::memory_order_relaxed); }

private:
    std::string held_;
    std::atomic<bool> reached_ = false;
    std::atomic<bool> open_ = false;
    std::atomic<int> decodes_ = 0;
};

// Flat pictures of a share of the budget, each letter its own file: 'a' to 'f' a quarter, 'H' a half, and any other
// letter a hundredth. Only their sizes matter here.
double shareOf(char letter) {
    constexpr double kQuarter = 0.25;
    constexpr double kHalf = 0.5;
    constexpr double kHundredth = 0.01;
    if (letter >= 'a' && letter <= 'f')
        return kQuarter;
    return letter == 'H' ? kHalf : kHundredth;
}

std::string encodedPicture(double share) {
    constexpr int kWidth = 1000;
    const auto height = static_cast<int>(kPicturesAheadBytes * share / 4 / kWidth);
    const std::vector<std::uint32_t> pixels(static_cast<std::size_t>(kWidth) * height, 0xff406080);
    std::uint8_t* encoded = nullptr;
    const std::size_t size = WebPEncodeLosslessRGBA(reinterpret_cast<const std::uint8_t*>(pixels.data()), kWidth,
                                                    height, kWidth * 4, &encoded);
    std::string bytes(reinterpret_cast<const char*>(encoded), size);
    WebPFree(encoded);
    return bytes;
}

// The worker outlives each test, so each starts and ends with nothing wished or held.
class PicturesAhead : public Stage {
protected:
    PicturesAhead() { clearDecodedAhead(); }

    static PictureFile fileOf(const std::string& path) {
        const std::optional<Size> size = readImageSize(path);
        EXPECT_TRUE(size) << path;
        return {path, size};
    }

    static std::optional<DecodedPicture> decodedAhead(const std::string& path) {
        decodeAhead({fileOf(path)});
        awaitDecodingAhead();
        return takeDecodedAhead(path);
    }

    // A lossy picture with a gradient of transparency, such as a downloaded one may be.
    std::string writeLossyPicture(const std::string& name) const {
        constexpr int kSide = 64;
        constexpr float kQuality = 70;
        std::vector<std::uint8_t> rgba;
        for (int y = 0; y < kSide; ++y)
            for (int x = 0; x < kSide; ++x)
                rgba.insert(rgba.end(), {static_cast<std::uint8_t>(x * 4), static_cast<std::uint8_t>(y * 4), 90,
                                         static_cast<std::uint8_t>((x + y) * 2)});
        std::uint8_t* encoded = nullptr;
        const std::size_t size = WebPEncodeRGBA(rgba.data(), kSide, kSide, kSide * 4, kQuality, &encoded);
        std::string path = directory.file(name);
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(encoded), std::streamsize(size));
        WebPFree(encoded);
        return path;
    }

    // The letters' pictures, written once each, by their names in the asset directory.
    std::vector<std::string> pictures(const std::string& letters) {
        std::vector<std::string> names;
        for (const char letter : letters) {
            const std::string name = std::string(1, letter) + ".webp";
            if (!files().exists(name)) {
                std::string& bytes = encoded_[shareOf(letter)];
                if (bytes.empty())
                    bytes = encodedPicture(shareOf(letter));
                files().write(files().assetPath(name), bytes);
            }
            names.push_back(name);
        }
        return names;
    }

    void wish(const std::string& letters) { Texture::decodeAhead(pictures(letters)); }

    std::optional<DecodedPicture> take(char letter) {
        return takeDecodedAhead(files().assetPath(pictures({letter})[0]));
    }

    // Of the letters' pictures, those decoded and held.
    std::string held(const std::string& letters = "abcdefHpqs") {
        std::string found;
        for (const char letter : letters)
            if (isDecodedAhead(files().assetPath(pictures({letter})[0])))
                found += letter;
        return found;
    }

private:
    static inline std::map<double, std::string> encoded_;
};

TEST_F(PicturesAhead, APictureDecodedAheadIsTheOneDecodedOnDemand) {
    const std::string lossy = writeLossyPicture("lossy.webp");
    for (const std::string& path : {kAssets + "/global/ingame_popup_bg_drill.webp", // opaque and full-screen
                                    kAssets + "/spine/bonus_box.webp",              // transparent around its parts
                                    kAssets + "/game/popup/game_img_mission_cursor.webp", lossy}) {
        const std::optional<Image> onDemand = readImage(path);
        const std::optional<DecodedPicture> ahead = decodedAhead(path);
        ASSERT_TRUE(onDemand && ahead) << path;
        EXPECT_EQ(ahead->image.width, onDemand->width) << path;
        EXPECT_EQ(ahead->image.height, onDemand->height) << path;
        EXPECT_TRUE(ahead->image.pixels == onDemand->pixels) << path;
        EXPECT_EQ(ahead->coverage, coverageOf(*onDemand)) << path;
        EXPECT_FALSE(takeDecodedAhead(path)) << path << " is handed over only once";
    }
}

// A missing file and one that only the main thread may decode. Rather than awaiting the worker, which would never end
// were it stuck on one of them, this looks for the picture after them for a while.
TEST_F(PicturesAhead, LeavesOutWhatItCannotDecodeAndGoesOn) {
    using namespace std::chrono_literals;
    const std::string png = kAssets + "/intro/intro_img_ci.png";
    pictures("s");
    Texture::load(png);
    Texture::decodeAhead({"missing.webp", png, "s.webp"});
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (held() != "s" && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(1ms);
    EXPECT_EQ(held(), "s");
    EXPECT_FALSE(takeDecodedAhead(png));
}

// A downloaded picture may be fetched again, whether written over in place or replaced.
TEST_F(PicturesAhead, NeverHandsOverAPictureThatHasChangedOnDisk) {
    const std::string older = kAssets + "/game/popup/game_img_mission_cursor.webp";
    const std::string newer = kAssets + "/game/popup/game_img_drillequip_cursor.webp";
    const std::string path = directory.file("picture.webp");
    for (const bool replaced : {false, true}) {
        clearDecodedAhead();
        std::filesystem::copy_file(older, path, std::filesystem::copy_options::overwrite_existing);
        decodeAhead({fileOf(path)});
        awaitDecodingAhead();
        if (replaced) {
            std::filesystem::copy_file(newer, path + ".new");
            std::filesystem::rename(path + ".new", path);
        } else {
            std::ofstream(path, std::ios::binary | std::ios::trunc) << std::ifstream(newer, std::ios::binary).rdbuf();
        }
        EXPECT_FALSE(takeDecodedAhead(path)) << (replaced ? "replaced" : "written over");
        EXPECT_TRUE(readImage(path)->pixels == readImage(newer)->pixels);
    }
}

// Each letter is a picture of its share of the budget (see shareOf). A wish, then maybe a step, then maybe another
// wish.
TEST_F(PicturesAhead, DecodesTheWishInItsOrderWithinTheBudget) {
    enum class Step { None, TakeA, Forget };
    struct Case {
        const char* what;
        const char* first;
        const char* second;
        const char* held;
        int decodes;
        Step between;
    };
    const Case kCases[] = {
        {"the budget holds", "abcde", "", "abcd", 4, Step::None},
        {"nothing waits behind a picture that does not fit", "abcHs", "", "abcs", 4, Step::None},
        {"room taken goes to the rest of the wish", "abcde", "", "bcde", 5, Step::TakeA},
        {"decoded pictures stay while there is room", "ab", "c", "abc", 3, Step::None},
        {"pictures no longer wished make room first", "abcd", "efab", "abef", 6, Step::None},
        {"the foremost pictures make room from those wished less", "abcd", "eabcd", "abce", 5, Step::None},
        // Dropping them would only have them decoded again as the player turns back.
        {"beyond the foremost, what is still wished stays", "abcd", "abecd", "abcd", 4, Step::None},
        {"a picture wished again is not decoded twice", "ab", "ba", "ab", 2, Step::None},
        {"a picture taken and wished again is decoded again", "a", "a", "a", 2, Step::TakeA},
        {"a picture forgotten and wished again is decoded again", "ab", "a", "a", 3, Step::Forget},
    };
    // Pictures the screens have loaded come with their sizes; the worker reads those of the others.
    for (const bool loaded : {false, true}) {
        for (const Case& test : kCases) {
            const std::string what = std::string(test.what) + (loaded ? ", sizes known" : ", sizes read");
            Texture::clearCache();
            if (loaded)
                for (const std::string& name : pictures("abcdefHs"))
                    Texture::load(name);
            const Gate counter;
            wish(test.first);
            awaitDecodingAhead();
            if (test.between == Step::TakeA)
                EXPECT_TRUE(take('a')) << what;
            else if (test.between == Step::Forget)
                clearDecodedAhead();
            if (*test.second)
                wish(test.second);
            awaitDecodingAhead();
            EXPECT_EQ(held(), test.held) << what;
            EXPECT_EQ(counter.decodes(), test.decodes) << what;
        }
    }
}

TEST_F(PicturesAhead, LeavesOutWhatIsUploadedUntilItIsLetGo) {
    Texture* uploaded = Texture::load(pictures("p")[0]);
    uploaded->markUploaded(true);
    wish("pq");
    awaitDecodingAhead();
    EXPECT_EQ(held(), "q");
    // Without a new wish: the screens ask only when the player moves, and the display may let it go meanwhile.
    uploaded->markUploaded(false);
    Texture::rewishLetGo();
    awaitDecodingAhead();
    EXPECT_EQ(held(), "pq");
}

// The wish "pq", with the worker held after it decodes one of them while the main thread acts.
TEST_F(PicturesAhead, TakingForgettingOrWishingAnewWhileAPictureIsDecoded) {
    struct Case {
        const char* what;
        std::function<void()> meanwhile;
        const char* held;
        int decodes;
        char heldAt;
    };
    const Case kCases[] = {
        {"taken", [&] { EXPECT_FALSE(take('p')); }, "q", 2, 'p'},
        {"taken once handed in", [&] { EXPECT_TRUE(take('p')); }, "q", 2, 'q'},
        {"forgotten", [] { clearDecodedAhead(); }, "", 1, 'p'},
        {"no longer wished", [&] { wish("q"); }, "pq", 2, 'p'},
        {"still wished", [&] { wish("qp"); }, "pq", 2, 'p'},
        {"taken and wished again",
         [&] {
             EXPECT_FALSE(take('p'));
             wish("p");
         },
         "p", 2, 'p'},
    };
    for (const Case& test : kCases) {
        clearDecodedAhead();
        Gate gate(files().assetPath(pictures({test.heldAt})[0]));
        wish("pq");
        ASSERT_TRUE(gate.awaitReached()) << test.what;
        test.meanwhile();
        gate.open();
        awaitDecodingAhead();
        EXPECT_EQ(held(), test.held) << test.what;
        EXPECT_EQ(gate.decodes(), test.decodes) << test.what;
    }
}

// The caller goes on while the pixels are made, makes on its own thread what nobody has started when it needs it, and
// takes each once; what it never takes is waited for, not left running. A text drawn on another thread is the text
// drawn here.
TEST_F(PicturesAhead, SideBySideLeavesTheCallerFreeAndMakesWhatNobodyStartedWhereItIsNeeded) {
    const std::string broken = directory.file("broken.webp");
    files().write(broken, "RIFF....WEBPVP8L");
    const TextBlock text{.text = "Gravensole 42", .fontSize = 30};
    std::vector<PixelsWanted> wanted;
    for (const std::string& name : pictures("abcdez"))
        wanted.emplace_back(fileOf(files().assetPath(name)));
    wanted.emplace_back(PictureFile{broken, Size{1, 1}});
    wanted.emplace_back(text);
    constexpr std::size_t kSmall = 5;
    constexpr std::size_t kBroken = 6;
    constexpr std::size_t kText = 7;
    const Image drawnHere = rasteriseText(text);

    // Holds every large picture until the test lets go, and counts the threads held.
    std::atomic<int> held = 0;
    std::atomic<bool> open = false;
    std::atomic<int> madeHere = 0;
    const std::thread::id caller = std::this_thread::get_id();
    {
        SideBySide making(wanted, [&](std::size_t index) {
            if (index == kSmall || index == kText) {
                if (std::this_thread::get_id() == caller)
                    madeHere.fetch_add(1, std::memory_order_relaxed);
                return;
            }
            held.fetch_add(1, std::memory_order_relaxed);
            spinUntil(open);
        });
        while (held.load(std::memory_order_relaxed) == 0)
            std::this_thread::yield();
        // Every thread is busy with a large picture, taken first: the small one and the text wait for whoever needs
        // them.
        const std::optional<DecodedPicture> small = making.take(kSmall);
        ASSERT_TRUE(small);
        EXPECT_EQ(small->image.width, 1000);
        const std::optional<DecodedPicture> drawn = making.take(kText);
        ASSERT_TRUE(drawn);
        EXPECT_TRUE(drawn->image.pixels == drawnHere.pixels);
        EXPECT_EQ(madeHere.load(std::memory_order_relaxed), 2) << "made where they were needed";
        EXPECT_FALSE(making.take(kSmall)) << "handed over once";
        EXPECT_FALSE(making.take(wanted.size()));
        open.store(true, std::memory_order_relaxed);
        const std::optional<DecodedPicture> large = making.take(0);
        ASSERT_TRUE(large);
        EXPECT_TRUE(large->image.pixels == readImage(std::get<PictureFile>(wanted[0]).path)->pixels);
        EXPECT_FALSE(making.take(kBroken));
    }
    EXPECT_GE(held.load(std::memory_order_relaxed), 1);
}

// A text drawn on another thread is, pixel for pixel, the text drawn here, in the language set last: the same Han
// characters take other forms in Japanese and in Chinese.
TEST_F(PicturesAhead, SideBySideDrawsTextsInTheLanguageSetLast) {
    const TextBlock text{.text = "直骨 Gravensole 42", .fontSize = 30};
    std::map<std::string, std::vector<std::uint32_t>> drawn;
    for (const char* language : {"ja", "zh-CN", "ja", "en"}) {
        setTextLanguage(language);
        const Image drawnHere = rasteriseText(text);
        std::atomic<bool> madeElsewhere = false;
        SideBySide alone({text}, [&](std::size_t) { madeElsewhere.store(true, std::memory_order_relaxed); });
        ASSERT_TRUE(spinUntil(madeElsewhere)) << language;
        const std::optional<DecodedPicture> drawnElsewhere = alone.take(0);
        ASSERT_TRUE(drawnElsewhere) << language;
        EXPECT_EQ(drawnElsewhere->image.width, drawnHere.width) << language;
        EXPECT_TRUE(drawnElsewhere->image.pixels == drawnHere.pixels) << language;
        drawn[language] = drawnHere.pixels;
    }
    EXPECT_NE(drawn["ja"], drawn["zh-CN"]) << "the languages draw alike, so this shows nothing";
}

} // namespace
} // namespace engine
