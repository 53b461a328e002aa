// The directory of the saves, claimed for one running copy of the game.
#pragma once

#include <string>

class DataDirectory {
public:
    // Creates it when needed. Throws StartError when it cannot be written or another copy holds it.
    explicit DataDirectory(const std::string& path);
    DataDirectory(const DataDirectory&) = delete;
    DataDirectory& operator=(const DataDirectory&) = delete;
    ~DataDirectory();

private:
    int descriptor_;
};
