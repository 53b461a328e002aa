// The library's side of cross-promotion: once in each run it counts the run and stores the country and language.
#pragma once

#include "services/ServiceSupport.h"

std::string cross_getDeviceCountry();
std::string cross_getDeviceLanguage();

class CrossManager : public Service<CrossManager> {
public:
    CrossManager() { init(); }

private:
    static bool init();
};
