/*
 * Passes each question to a Java method and chooses the answer for a call that fails: nothing to
 * wait for, process ended, no privacy options.
 */
#include "services/GdprManager.h"

#include "engine/platform/Java.h"

namespace {

constexpr const char* kJavaClass = "com/quorvex/util/GdprManager";

} // namespace

bool GdprManager::initGdpr() const {
    return engine::java().callBool(kJavaClass, "consentRequest").value_or(true);
}

bool GdprManager::checkGdpr() const {
    // GdprScene polls this; false on a failed call would keep it waiting for ever.
    return engine::java().callBool(kJavaClass, "getConsentProcessEnd").value_or(true);
}

bool GdprManager::getGdprCheckOn() const {
    return engine::java().callBool(kJavaClass, "getConsentOn").value_or(false);
}

void GdprManager::showPrivacyOptions() const {
    engine::java().callVoid(kJavaClass, "showPrivacyOptions", {});
}
