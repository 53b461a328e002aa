/*
 * Passes the Java side's calls on to the service singletons and closes them all at the end.
 * nativeMoreSet turns texts and a flag into enums before it hands them to MoreManager.
 */
#include "services/Services.h"

#include "services/AgreeManager.h"
#include "services/CrossManager.h"
#include "services/GdprManager.h"
#include "services/MoreManager.h"

void nativeMoreSet(const std::string& osKey, const std::string& imageType, const std::string& country,
                   const std::string& package, int screenFlag) {
    // With all other values refused here, the choices below can take "not Android" as iOS and "not
    // webp" as PNG.
    if ((osKey != kAndroidIdKey && osKey != kIosIdKey) || (imageType != "webp" && imageType != "png"))
        return;
    MoreManager::getInstance()->connect_cdn(osKey == kAndroidIdKey ? QORV_OS::Android : QORV_OS::Ios,
                                            imageType == "webp" ? QORV_IMGTYPE::Webp : QORV_IMGTYPE::Png,
                                            screenFlag != 0 ? QORV_SCREEN::Portrait : QORV_SCREEN::Landscape, package,
                                            country);
}

void nativeInstallPackage(const std::string& package) {
    MoreManager::getInstance()->installedPackages.push_back(package);
}

void nativeCrossSet() {
    // The result is dropped, as the call is made only to bring the manager into being.
    CrossManager::getInstance();
}

void closeServices() {
    AgreeManager::closeInstance();
    GdprManager::purgeGdprManager();
    MoreManager::closeInstance();
    CrossManager::closeInstance();
}
