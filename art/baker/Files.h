// Reading and writing the baker's files; every failure is thrown with the file's name.
#pragma once

#include <json/value.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace baker {

namespace fs = std::filesystem;

std::string readFile(const fs::path& path);
Json::Value readJson(const fs::path& path);
std::string toJson(const Json::Value& value);
// Creates the folders on the way.
void writeFile(const fs::path& path, std::string_view bytes);
// All files with the extension below the folder, sorted; none if the folder is missing.
std::vector<fs::path> filesIn(const fs::path& folder, std::string_view extension);

} // namespace baker
