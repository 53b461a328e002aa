// Spoils files and messages. Most changes keep the syntax whole, so that they get past the parser.
#pragma once

#include "tools/stress/Dice.h"

#include <string>

// An awkward number, an awkward word, or noise.
std::string drawText(Dice& dice);
std::string mutateBytes(std::string bytes, Dice& dice);
std::string mutateSave(const std::string& xml, Dice& dice);
std::string mutateJson(const std::string& text, Dice& dice);
