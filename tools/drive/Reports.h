// The game as JSON, for the driver's answers.
#pragma once

#include <json/value.h>

class GameDriver;

Json::Value reportCalls(GameDriver& driver);
Json::Value reportState(const GameDriver& driver);
Json::Value reportNodes();
