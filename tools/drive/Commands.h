// The driver's line protocol.
#pragma once

#include <string>

class GameDriver;

// Answers one line of JSON: {"ok":true,...} or {"ok":false,"error":"..."}. A refused command changes nothing.
std::string runCommand(GameDriver& driver, const std::string& line);
