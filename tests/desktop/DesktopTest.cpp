#include "desktop/DesktopJava.h"
#include "desktop/DesktopProgram.h"
#include "desktop/Locale.h"
#include "shell/hNetworkMessage.h"
#include "state/MainTags.h"
#include "tests/support/GameTest.h"

#include <sys/mman.h>
#include <sys/resource.h>

#include <chrono>
#include <memory>
#include <thread>

namespace {

TEST(LocaleTest, PicksTheLanguageOfALocale) {
    const std::vector<std::pair<const char*, std::optional<Language>>> cases = {
        {"pt_BR.UTF-8", Language::Portuguese},
        {"de@euro", Language::German},
        {"tr", Language::Turkish},
        {"zh_HK.Big5", Language::ChineseTraditional},
        {"zh-TW", Language::ChineseTraditional},
        {"zh", Language::ChineseSimplified},
        {"kok_IN", std::nullopt},
        {"C.UTF-8", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [locale, language] : cases)
        EXPECT_EQ(languageOfLocale(locale), language) << locale;
}

class DesktopJavaTest : public GameTest {
protected:
    void SetUp() override { startGame(); }

    // Hands the game's requests to the desktop, and runs both.
    void run(DesktopJava& desktop, double seconds) {
        for (const engine::JavaCall& call : driver.calls())
            desktop.callVoid(call.className, call.method, call.args);
        desktop.update(seconds);
        driver.wait(0.2);
    }

    static hNetworkMessage& bridge() { return *hNetworkMessage::getInstance(); }
};

TEST_F(DesktopJavaTest, AVideoPaysAfterASecondAndTheNextComesThirtyLater) {
    DesktopJava desktop(Language::English, false);
    desktop.introduce();
    EXPECT_TRUE(bridge().rewardAdReady);

    int rewards = 0;
    bridge().requestRewardedVideo([&rewards] { ++rewards; });
    run(desktop, 0.75);
    EXPECT_EQ(rewards, 0);
    run(desktop, 0.25);
    EXPECT_EQ(rewards, 1);
    run(desktop, 29);
    EXPECT_FALSE(bridge().rewardAdReady);
    run(desktop, 1);
    EXPECT_TRUE(bridge().rewardAdReady);
}

TEST_F(DesktopJavaTest, OnlyTheSandboxSellsAndNoPurchaseStaysPending) {
    for (const bool sandbox : {false, true}) {
        DesktopJava desktop(Language::English, sandbox);
        desktop.introduce();
        EXPECT_EQ(bridge().priceTexts.back() == "Unavailable", !sandbox);
        bridge().requestPurchase(1);
        run(desktop, 0);
        EXPECT_EQ(game().ruby, sandbox ? 1500 : 0);
        EXPECT_TRUE(game().purchaseCallbacks.empty());
    }
}

TEST_F(DesktopJavaTest, ThereIsNoGiftAndNoSignIn) {
    DesktopJava desktop(Language::English, true);
    bridge().JniMessage(JavaRequest::SignIn);
    bridge().sendStringMessage(JavaRequest::RequestGift, game().userId);
    run(desktop, 5);
    EXPECT_TRUE(shows(MainTag::GiftNotice));
    driver.back();
    EXPECT_EQ(game().ruby, 0);
    EXPECT_FALSE(bridge().signedIn);
}

} // namespace

namespace {

constexpr std::size_t kPictureBytes = 720 * 1280 * 4;
constexpr std::size_t kPage = 4096;

long faultsSoFar() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

// The faults that writing new pixels costs.
long faultsOfPixels(std::size_t bytes = kPictureBytes) {
    const long before = faultsSoFar();
    {
        const std::unique_ptr<char[]> pixels(new char[bytes]);
        for (std::size_t at = 0; at < bytes; at += kPage)
            pixels[at] = 1;
    }
    return faultsSoFar() - before;
}

bool canFaultInAhead() {
    void* const page = mmap(nullptr, kPage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    const bool can = page != MAP_FAILED && madvise(page, kPage, MADV_POPULATE_WRITE) == 0;
    if (page != MAP_FAILED)
        munmap(page, kPage);
    return can;
}

} // namespace

// A picture's pixels, freed, are there for the next picture without a fault for every page, which fresh memory costs.
TEST(SharedHeapTest, AFreedPictureIsReusedWithoutFreshMemory) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "the sanitizer's own allocator keeps freed memory apart, on purpose";
#endif
    const SharedHeap heap;
    faultsOfPixels();
    EXPECT_LT(faultsOfPixels(), static_cast<long>(kPictureBytes / kPage / 10));
}

// Once the heap has grown, the next picture lies in room that was faulted in while nothing was asked of it.
TEST(SharedHeapTest, ThePictureAfterTheHeapGrewFindsItsMemoryFaultedIn) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "the sanitizer's own allocator does not grow the heap";
#endif
    if (!canFaultInAhead())
        GTEST_SKIP() << "this kernel cannot fault memory in without writing it";
    const SharedHeap heap;
    // Both larger than anything that the tests before freed, so that the heap grows for the first and nothing freed
    // holds the second.
    constexpr std::size_t kGrowth = 24 << 20;
    constexpr std::size_t kNext = SharedHeap::kWarmPadBytes * 3 / 4;
    const std::unique_ptr<char[]> held(new char[kGrowth]);
    for (std::size_t at = 0; at < kGrowth; at += kPage)
        held[at] = 1;
    // Time enough for the warming, which takes a few milliseconds, on a loaded machine.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    EXPECT_LT(faultsOfPixels(kNext), static_cast<long>(kNext / kPage / 10));
}
