/*
 * Answers the calls the game makes to Java, using the desktop's own means. Requests arrive through
 * callVoid, pass through handle() and are queued by after() with the time they fall due; update()
 * moves the clock on and sends the answers back through hNetworkMessage. Direct questions get
 * their result at once from callString or callBool, and web pages open in a separate process that
 * update() later clears away.
 */
#include "desktop/DesktopJava.h"

#include "desktop/Locale.h"
#include "engine/core/Log.h"
#include "services/MoreManager.h"
#include "services/ServiceHosts.h"
#include "services/Services.h"
#include "shell/hNetworkMessage.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int kDesktopVersionCode = 1;
constexpr int kPortraitScreen = 1;

void sendByte(JavaMessage kind) {
    // The message is a text of one character, whose code is the kind. It has no closing zero, so
    // the length is passed along.
    const char byte = static_cast<char>(kind);
    hNetworkMessage::getInstance()->RiceiveGooglePlayMsg({&byte, 1});
}

void sendInt(JavaMessage kind, int value) {
    hNetworkMessage::getInstance()->ReceiveIntMessage(toInt(kind), value);
}

} // namespace

void DesktopJava::introduce() {
    auto* bridge = hNetworkMessage::getInstance();
    bridge->setLanguageCode(toInt(language_));
    bridge->versionCode = kDesktopVersionCode;
    std::string prices;
    // The list has one entry per product, each closed by a separator, the last one too.
    for (int product = 0; product < kProductCount; ++product)
        prices += std::string(sandboxStore_ ? "Free" : "Unavailable") + kListSeparator;
    bridge->RiceiveInappList(prices);
    sendByte(JavaMessage::VideoReady);
    // Without a host for the other games there is nothing to set up.
    if (!serviceHosts().moreGames.empty())
        nativeMoreSet(std::string(kAndroidIdKey), "webp", countryOfLocale(userLocale()), kPackage, kPortraitScreen);
}

void DesktopJava::update(double seconds) {
    now_ += seconds;
    // The answers are sorted by due time, so the loop can stop at the first that is not due yet.
    while (!answers_.empty() && answers_.begin()->first <= now_)
        answers_.extract(answers_.begin()).mapped()();
    // waitpid gives 0 while the browser process still runs. Once it has ended, this call collects
    // it, so that no zombie remains, and its entry is dropped.
    std::erase_if(browsers_, [](pid_t browser) { return ::waitpid(browser, nullptr, WNOHANG) != 0; });
}

void DesktopJava::callVoid(const std::string& /*className*/, const std::string& method,
                           const engine::JavaArguments& args) {
    // Missing arguments or ones of the wrong type throw, from at() and std::get. The text that
    // comes with a string request is not used; handle() gets 0 in its place.
    if (method == kRequestMethod)
        handle(static_cast<JavaRequest>(std::get<int>(args.at(0))), std::get<int>(args.at(1)));
    else if (method == kStringRequestMethod)
        handle(static_cast<JavaRequest>(std::get<int>(args.at(0))), 0);
    else if (method == "agm_openUrl")
        openPage(std::get<std::string>(args.at(0)));
}

// The desktop has no consent process, and the game's defaults for these questions say just that.
std::optional<bool> DesktopJava::callBool(const std::string& /*className*/, const std::string& /*method*/) {
    return std::nullopt;
}

std::optional<std::string> DesktopJava::callString(const std::string& /*className*/, const std::string& method) {
    if (method == "agm_getLanguage" || method == "cross_getLanguage")
        return languageTag(language_);
    if (method == "cross_getCountry")
        return countryOfLocale(userLocale());
    if (method == "agm_getPackage")
        return kPackage;
    // No value tells the caller that the desktop has no answer to this method.
    return std::nullopt;
}

void DesktopJava::handle(JavaRequest request, int value) {
    switch (request) {
    case JavaRequest::ShowRewardedVideo:
        // Both delays count from the request, so the next video is ready kNextVideoSeconds after
        // this one was watched.
        after(kVideoSeconds, [] { sendByte(JavaMessage::VideoWatched); });
        after(kVideoSeconds + kNextVideoSeconds, [] { sendByte(JavaMessage::VideoReady); });
        break;
    case JavaRequest::BuyProduct:
        // A refusal is answered too: a purchase left pending would cost the player the next offline reward.
        after(0, [product = sandboxStore_ ? value : kNoProduct] { sendInt(JavaMessage::Purchased, product); });
        break;
    case JavaRequest::RequestGift:
        after(0, [] { sendInt(JavaMessage::Gift, 0); });
        break;
    default:
        break;
    }
}

// Even a delay of 0 waits for update(), so the game never receives an answer while it is still
// inside the call that asked.
void DesktopJava::after(double seconds, std::function<void()> answer) {
    answers_.emplace(now_ + seconds, std::move(answer));
}

void DesktopJava::openPage(std::string url) {
    // xdg-open would just as well open a local file, or take the text for an option.
    if (!url.starts_with("http://") && !url.starts_with("https://"))
        return;
    // Named in a local string because the argument array needs pointers to writable characters;
    // the url is taken by value for the same reason.
    std::string program = "xdg-open";
    const std::array<char*, 3> arguments = {program.data(), url.data(), nullptr};
    pid_t browser = 0;
    // Returns an error number instead of setting errno, and does not wait for the browser. The
    // process id is kept so that update() can collect it.
    if (::posix_spawnp(&browser, program.c_str(), nullptr, nullptr, arguments.data(), environ) == 0)
        browsers_.push_back(browser);
    else
        engine::logOnce("cannot start xdg-open to show " + url);
}
