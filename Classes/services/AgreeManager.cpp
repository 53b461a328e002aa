/*
 * Decides at start-up, from the device language and three stored values, whether consent must be
 * asked, and keeps those values up to date. is_AgreeSceneView reads them and may request the
 * policy document. Its answer reaches json_proc at some later time, before or after the player's
 * OK reaches cdn_data_save. documentState records which came first, so that the later one does not
 * undo the earlier.
 */
#include "services/AgreeManager.h"

#include "engine/platform/Clock.h"
#include "engine/platform/Http.h"
#include "engine/platform/Java.h"
#include "engine/platform/KeyValueStore.h"
#include "services/DocumentReader.h"
#include "services/ServiceHosts.h"
#include "state/Saturate.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>
#include <limits>

using namespace engine;

namespace {

constexpr const char* kJavaClass = "com/quorvex/util/AgreeManager";
constexpr std::string_view kSaveTimeKey = "AGREE_SAVETIME";
constexpr std::string_view kPolicyVersionKey = "POLICY_VER";
constexpr std::string_view kCheckDaysKey = "CDN_CHKDAY";
constexpr int kBuiltInPolicyVersion = 20220101;
constexpr int kBuiltInCheckDays = 7;
constexpr std::int64_t kSecondsPerDay = 86400;

// Text without a leading number, or with one too large, leaves 0, which counts as never saved;
// "12ab" gives 12.
std::int64_t leadingNumber(const std::string& text) {
    std::int64_t number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

// The consent is stored under the policy's version and interval, and 0 in either means no consent: a document that
// gave 0 would withdraw the consent at every start until the server is mended. So only a whole number from 1 will do.
std::optional<int> usableNumber(const Json::Value& value) {
    const auto number = jsonDouble(value);
    // The range test keeps the cast within int, and the floor test turns away 7.5.
    if (!number || *number < 1 || *number > std::numeric_limits<int>::max() || *number != std::floor(*number))
        return std::nullopt;
    return static_cast<int>(*number);
}

} // namespace

std::string agm_getDeviceLanguage() {
    return java().callString(kJavaClass, "agm_getLanguage").value_or("");
}

std::string agm_getPackageName() {
    return java().callString(kJavaClass, "agm_getPackage").value_or("");
}

void agm_openUrl(const std::string& url) {
    java().callVoid(kJavaClass, "agm_openUrl", {url});
}

bool AgreeManager::is_AgreeSceneView() {
    // An empty language from a failed Java call ends here too, with no screen and no request.
    if (!startsIgnoringCase(agm_getDeviceLanguage(), "ko"))
        return false;
    packageName = agm_getPackageName();
    osName = "aos";
    documentState = DocumentState::None;
    startTime = wallClock().unixSeconds();
    savedPolicyVersion = keyValueStore().getInt(kPolicyVersionKey);
    savedCheckDays = keyValueStore().getInt(kCheckDaysKey);
    const std::int64_t savedTime = leadingNumber(keyValueStore().getString(kSaveTimeKey));

    // Set before cdn_connect, because json_proc reads it.
    showConsent = savedTime <= 0 || savedPolicyVersion == 0 || savedCheckDays == 0;
    // Counts whole days: with an interval of 7, 604799 seconds give 6 and no request, 604800 give
    // 7 and a request. A clock set back gives a negative count, so no request. savedTime is above
    // 0 whenever it is negated here.
    if (showConsent || saturatingAdd(startTime, -savedTime) / kSecondsPerDay >= savedCheckDays)
        cdn_connect();
    return showConsent;
}

void AgreeManager::cdn_connect() {
    fetchDocument(this, addressOn(serviceHosts().consent, "policy_ver_check/policy.json"),
                  [this](const std::string& body) { json_proc(body); });
}

void AgreeManager::json_proc(const std::string& text) {
    DocumentReader document(text);
    const auto version = usableNumber(document.member(document.root(), "version"));
    const Json::Value& days = document.member(document.root(), "chkday");
    // A missing interval means 7 days, but one that is present and unusable rejects the document.
    const auto interval = days.isNull() ? std::optional(kBuiltInCheckDays) : usableNumber(days);
    // Without a usable version the answer counts as failed, like one other than 200.
    if (!document.isSound() || !version || !interval)
        return;
    policyVersion = *version;
    checkDays = *interval;

    KeyValueStore& store = keyValueStore();
    // While the consent screen is due, the new numbers just wait in the members for cdn_data_save.
    // After AgreedWithoutIt only the time below is renewed, and the stored built-in version stays
    // for the next check to compare.
    if (documentState == DocumentState::None) {
        documentState = DocumentState::Handled;
        // A new policy withdraws the consent, so that the screen shows at the next start.
        if (!showConsent && policyVersion != savedPolicyVersion)
            store.setInt(kPolicyVersionKey, 0);
        else if (!showConsent)
            store.setInt(kCheckDaysKey, checkDays);
    }
    store.setString(kSaveTimeKey, get_nowTimeString());
    store.flush();
}

void AgreeManager::cdn_data_save() {
    KeyValueStore& store = keyValueStore();
    // Handled means that json_proc has already stored the time, so the document's own numbers
    // complete the consent. Otherwise the built-in ones are stored, and the new state keeps a late
    // answer from replacing them.
    if (documentState == DocumentState::Handled) {
        store.setInt(kPolicyVersionKey, policyVersion);
        store.setInt(kCheckDaysKey, checkDays);
    } else {
        store.setString(kSaveTimeKey, get_nowTimeString());
        store.setInt(kPolicyVersionKey, kBuiltInPolicyVersion);
        store.setInt(kCheckDaysKey, kBuiltInCheckDays);
        documentState = DocumentState::AgreedWithoutIt;
    }
    store.flush();
}

void AgreeManager::click_service_policy() const {
    openPage("terms");
}

void AgreeManager::click_personal_policy() const {
    openPage("personal");
}

void AgreeManager::openPage(const std::string& page) const {
    // packageName and osName are filled by is_AgreeSceneView, and only on a Korean device, so that
    // call must come first.
    const std::string path = fmt::format("{}?game={}&lang=ko&os={}", page, escapeUrlComponent(packageName), osName);
    if (const std::string address = addressOn(serviceHosts().terms, path); !address.empty())
        agm_openUrl(address);
}

std::string AgreeManager::get_nowTimeString() const {
    // The time read at start-up, not at the call, so a late answer or OK stores the same stamp.
    return std::to_string(startTime);
}
