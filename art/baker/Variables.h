// Replaces {{...}} in the sources by variables, colours, words, figures of the balance tables and arithmetic on them.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "Files.h"

namespace baker {

// What every picture may draw on.
struct Tables {
    explicit Tables(const fs::path& source);

    Json::Value palette;
    std::map<std::string, Json::Value> words; // by language number
    Json::Value data;                         // assets/data/*.json by file stem
};

class Variables {
public:
    explicit Variables(const Tables& tables) : tables_(&tables) {}

    void set(const std::string& name, std::string value) { values_[name] = std::move(value); }
    void setAll(const Json::Value& object);

    // Innermost braces first, so that one variable can choose another. Throws on an unknown name.
    std::string substitute(std::string text) const;
    std::optional<std::string> find(const std::string& name) const;

private:
    std::string evaluate(const std::string& expression) const;
    std::optional<std::string> findWord(const std::string& key) const;
    std::optional<std::string> findFigure(const std::string& path) const;

    const Tables* tables_;
    std::map<std::string, std::string> values_;
    mutable int depth_ = 0;
};

} // namespace baker
