/*
 * Raises the stored run count and records the device's country and language, all from the
 * constructor of CrossManager. A failed Java call is stored as an empty string, over the value of
 * the run before.
 */
#include "services/CrossManager.h"

#include "engine/platform/Java.h"
#include "engine/platform/KeyValueStore.h"
#include "state/Saturate.h"

namespace {

constexpr const char* kJavaClass = "com/quorvex/util/CrossManager";
constexpr std::string_view kRunCountKey = "CDN_CROSS_PLCNT";

} // namespace

std::string cross_getDeviceCountry() {
    return engine::java().callString(kJavaClass, "cross_getCountry").value_or("");
}

std::string cross_getDeviceLanguage() {
    return engine::java().callString(kJavaClass, "cross_getLanguage").value_or("");
}

bool CrossManager::init() {
    engine::KeyValueStore& store = engine::keyValueStore();
    // A missing count reads as a number to add to; at its upper limit it stays there instead of
    // overflowing.
    store.setInt(kRunCountKey, saturatingAdd(store.getInt(kRunCountKey), 1));
    store.setString("CDN_CROSS_COUNTRY", cross_getDeviceCountry());
    store.setString("CDN_CROSS_LANG", cross_getDeviceLanguage());
    store.flush();
    return true;
}
