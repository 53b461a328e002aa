// Makes words of any language fit the room that a drawing leaves them.
#pragma once

#include <string>

namespace baker {

// Shrinks every <text data-fit="W"> to at most W wide, about the middle of its line. With data-lines="N" it is first
// broken into at most N lines. Throws when no font has a letter of any text.
std::string fitLettering(const std::string& svg);

} // namespace baker
