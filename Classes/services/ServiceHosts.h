// Where the online services live. Each is a URL such as "https://example.org"; an empty one turns its service off.
#pragma once

#include <string>

struct ServiceHosts {
    std::string consent;
    std::string terms;
    std::string moreGames;
};

// Set by the program before the game is launched.
inline ServiceHosts& serviceHosts() {
    static ServiceHosts hosts;
    return hosts;
}
