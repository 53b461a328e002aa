// What the Java utility classes call in the library, and the end of all the services.
#pragma once

#include <string>

// Starts or restarts the more-games service. An unknown system key or picture type is ignored.
void nativeMoreSet(const std::string& osKey, const std::string& imageType, const std::string& country,
                   const std::string& package, int screenFlag);
void nativeInstallPackage(const std::string& package);
void nativeCrossSet();

void closeServices();
