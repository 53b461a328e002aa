// The command line of the desktop program.
#pragma once

#include "services/ServiceHosts.h"
#include "state/ShortWords.h"

#include <span>
#include <string>

struct Options {
    std::string dataDirectory;
    Language language = Language::English;
    bool sandboxStore = false;
    ServiceHosts hosts;
    bool help = false;
};

extern const char* const kUsage;

// What the arguments leave open comes from the environment. Throws StartError on a bad option.
Options parseOptions(std::span<const std::string> arguments);
