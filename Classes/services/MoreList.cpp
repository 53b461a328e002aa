/*
 * Turns the two downloaded documents into a list checked and filtered for one device.
 * readCategoryAddress goes from this game's package to a category and from there to an address;
 * readMoreList reads the document found there, with its decoration pictures and the games that
 * readGame lets through. Both read through a DocumentReader and ask isSound after their reads, so
 * one mistyped member rejects the whole document. Nothing here fetches or keeps state.
 */
#include "services/MoreList.h"

#include "services/DocumentReader.h"
#include "services/ServiceSupport.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdint>

namespace {

constexpr std::string_view kUnset = "empty";
constexpr std::string_view kNoCategory = "none";
constexpr std::size_t kLongestCacheName = 200;
// Twelve are shown; the limit keeps a document from ordering downloads without end.
constexpr std::size_t kMostGames = 100;

std::string lastSegmentOf(const std::string& address) {
    // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole text is returned.
    return address.substr(address.rfind('/') + 1);
}

// One 128-bit number, high * 2^64 + low.
struct Digest {
    std::uint64_t high;
    std::uint64_t low;
};

// 128-bit FNV-1a, in two halves so that it needs no wider integer. Its names are the same in every run, so that the
// cache outlives the program, and two addresses do not meet in one file.
Digest digest128(std::string_view text) {
    constexpr std::uint64_t kPrimeLow = 0x13b; // the prime is 2^88 + 0x13b
    constexpr int kPrimeShift = 88 - 64;
    constexpr std::uint64_t kLowHalf = 0xffffffff;
    // Changing this start value or the prime would rename every cached picture, and files already
    // stored would no longer be found.
    Digest hash{0x6c62272e07bb0142, 0x62b821756295c58d};
    for (const char c : text) {
        // The cast matters where char is signed: a byte from 0x80 up would otherwise spread ones
        // over the upper bits.
        hash.low ^= static_cast<unsigned char>(c);
        // The upper 64 bits of low * kPrimeLow, worked out in 32-bit halves. Each partial product
        // stays below 2^41, so the sum cannot overflow. For low = 2^63 it gives 157, the whole
        // part of 0x13b / 2.
        const std::uint64_t carry = ((hash.low >> 32) * kPrimeLow + (((hash.low & kLowHalf) * kPrimeLow) >> 32)) >> 32;
        // Needs the old low, so it comes before low is multiplied. The shift by 24 is the 2^88
        // part of the prime as seen from the upper half.
        hash.high = hash.high * kPrimeLow + carry + (hash.low << kPrimeShift);
        hash.low *= kPrimeLow;
    }
    return hash;
}

bool isUnset(std::string_view value) {
    return value.empty() || equalsIgnoringCase(value, kUnset);
}

// The pieces between the bars; a trailing bar adds none.
std::vector<std::string_view> parse(std::string_view text) {
    std::vector<std::string_view> pieces;
    while (!text.empty()) {
        pieces.push_back(text.substr(0, text.find('|')));
        // The last piece has no bar after it; min keeps its extra 1 from removing more than is
        // left. "KR|JP" loses 3 characters, then 2. The pieces point into the caller's text, which
        // must outlive them.
        text.remove_prefix(std::min(pieces.back().size() + 1, text.size()));
    }
    return pieces;
}

bool isOpenToAll(std::string_view countries) {
    return isUnset(countries) || equalsIgnoringCase(countries, "all");
}

bool listsCountry(std::string_view countries, std::string_view country) {
    return std::ranges::any_of(parse(countries),
                               [&](auto code) { return equalsIgnoringCase(code.substr(0, 2), country.substr(0, 2)); });
}

bool isOfferedIn(std::string_view country, std::string_view allowed, std::string_view denied) {
    // With no limits an unknown country is accepted, with any limit it is refused. An allow list
    // outranks a deny list: with "KR|JP" allowed and "JP" denied, JP is still offered.
    if (isOpenToAll(allowed) && isOpenToAll(denied))
        return true;
    if (country.empty())
        return false;
    return isOpenToAll(allowed) ? !listsCountry(denied, country) : listsCountry(allowed, country);
}

// Only the address of a plain picture is fetched: its last segment is a short plain name that ends in the picture's
// extension. The file it is cached in is named by the whole address, so no document can name a save or a setting.
std::optional<std::string> pictureAddress(const std::string& stem, const MoreDevice& device) {
    const std::string address = stem + device.imageExtension;
    const std::string name = lastSegmentOf(address);
    // A name that is just the extension, such as ".webp", is refused. A missing member arrives as
    // "empty" and becomes "empty.webp", which is no web address.
    const bool plain = name.size() > device.imageExtension.size() && name.size() <= kLongestCacheName &&
                       name.find('\\') == std::string::npos;
    return plain && isWebAddress(address) ? std::optional(address) : std::nullopt;
}

std::optional<MoreList::Game> readGame(DocumentReader& document, const Json::Value& entry, const MoreDevice& device) {
    const bool android = device.osKind == QORV_OS::Android;
    const std::string package = document.text(entry, android ? kAndroidIdKey : kIosIdKey, kUnset);
    const std::string allowed =
        document.text(entry, android ? "AOS_ALLOW_CONTRY_CODE" : "IOS_ALLOW_CONTRY_CODE", kUnset);
    const std::string denied = document.text(entry, android ? "AOS_DENY_CONTRY_CODE" : "IOS_DENY_CONTRY_CODE", kUnset);
    const auto icon = pictureAddress(document.text(entry, "IMG_URL", kUnset), device);
    // Leaves out this one game and lets the rest of the list stand; only a mistyped member, noted
    // in the shared reader, spoils it all.
    if (!icon || isUnset(package) || equalsIgnoringCase(package, device.ownPackage) ||
        !isOfferedIn(device.countryCode, allowed, denied))
        return std::nullopt;
    return MoreList::Game{package, *icon};
}

} // namespace

std::string cacheNameOf(const std::string& address) {
    const std::string name = lastSegmentOf(address);
    const std::size_t dot = name.rfind('.');
    const Digest digest = digest128(address);
    // Each half is padded to 16 digits, so a name is 32 hex digits and the extension. The dot is
    // sought in the last segment alone, so one in the host name does not count.
    return fmt::format("{:016x}{:016x}{}", digest.high, digest.low, dot == std::string::npos ? "" : name.substr(dot));
}

std::optional<std::string> readCategoryAddress(const std::string& text, const MoreDevice& device) {
    DocumentReader document(text);
    // A missing "APPS" or an unlisted package gives "none", which the test below turns into no
    // address.
    const std::string category =
        document.text(document.member(document.root(), "APPS"), device.ownPackage, kNoCategory);
    const std::string address = document.text(document.member(document.root(), "CATEGORYS"), category, kNoCategory);
    if (!document.isSound() || startsIgnoringCase(category, kNoCategory) || startsIgnoringCase(address, kNoCategory))
        return std::nullopt;
    return address;
}

std::optional<MoreList> readMoreList(const std::string& text, const MoreDevice& device) {
    DocumentReader document(text);
    const Json::Value& root = document.root();
    const std::string barred = document.text(root, "DENY_APPID", kUnset);
    const auto isOwn = [&](std::string_view package) { return equalsIgnoringCase(package, device.ownPackage); };
    if (!isUnset(barred) && std::ranges::any_of(parse(barred), isOwn))
        return std::nullopt;

    MoreList list;
    list.showRate = document.integer(root, "RATE", kDefaultShowRate);
    // The order is a contract: MoreManager keeps the same slots, and getIconlist unpacks them by
    // position.
    const std::array<const char*, kDecorationCount> keys{device.screenKind == QORV_SCREEN::Portrait ? "BG_IMG_URL_COL"
                                                                                                    : "BG_IMG_URL_ROW",
                                                         "GOTIT_IMG_URL",
                                                         "ICONBACK_IMG_URL",
                                                         "MORE_IMG_URL",
                                                         "START_IMG_URL",
                                                         "X_IMG_URL"};
    for (std::size_t slot = 0; slot < keys.size(); ++slot) {
        const auto address = pictureAddress(document.text(root, keys[slot], kUnset), device);
        if (!address)
            return std::nullopt;
        list.decorationAddresses[slot] = *address;
    }
    for (const Json::Value& entry : document.array(root, "PACKAGE"))
        if (const auto game = readGame(document, entry, device); game && list.games.size() < kMostGames)
            list.games.push_back(*game);
    return document.isSound() ? std::optional(list) : std::nullopt;
}
