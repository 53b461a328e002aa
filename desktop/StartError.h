// A reason not to start, worded as one line for the player.
#pragma once

#include <stdexcept>

class StartError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
