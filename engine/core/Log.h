// Lines for the developer on standard error; the player is shown none of them.
#pragma once

#include <string>
#include <string_view>

namespace engine {

void logDebug(std::string_view tag, std::string_view message);
void logWarning(std::string_view message);
// For faults that would otherwise repeat every frame or at every save.
void logOnce(const std::string& message);

} // namespace engine
