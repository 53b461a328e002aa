/*
 * Moves whole files between disk and memory and converts JSON to and from text, turning failures
 * into exceptions that carry the path.
 */
#include "Files.h"

#include <json/reader.h>
#include <json/writer.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace baker {

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + path.string());
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

Json::Value readJson(const fs::path& path) {
    std::istringstream in(readFile(path));
    Json::CharReaderBuilder builder;
    // Otherwise the last of two equal keys would silently win.
    builder["rejectDupKeys"] = true;
    Json::Value value;
    std::string errors;
    if (!Json::parseFromStream(builder, in, &value, &errors))
        throw std::runtime_error(path.string() + ": " + errors);
    return value;
}

std::string toJson(const Json::Value& value) {
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "";
    // Seven significant digits: 0.123456789 is written as 0.1234568.
    builder["precision"] = 7;
    return Json::writeString(builder, value);
}

void writeFile(const fs::path& path, std::string_view bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    out << bytes;
    // Closing flushes the buffer, so the check below also sees a failure on the last bytes.
    out.close();
    if (!out)
        throw std::runtime_error("cannot write " + path.string());
}

std::vector<fs::path> filesIn(const fs::path& folder, std::string_view extension) {
    std::vector<fs::path> files;
    if (!fs::is_directory(folder))
        return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.path().extension() == extension)
            files.push_back(entry.path());
    }
    // Directory iteration has no fixed order; sorting makes the order of everything built from
    // these files repeatable.
    std::ranges::sort(files);
    return files;
}

} // namespace baker
