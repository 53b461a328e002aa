/*
 * Keeps settings as texts in a property list that values() loads at first use and holds from then
 * on. Getters and setters touch only that copy; flush() writes it out whole and remembers a
 * refusal for restoreIfLost().
 */
#include "engine/platform/KeyValueStore.h"

#include "engine/platform/Files.h"

#include <charconv>

namespace engine {
namespace {

std::string storePath() {
    return files().writablePath() + KeyValueStore::kFileName;
}

} // namespace

int KeyValueStore::getInt(std::string_view key, int fallback) {
    int value = fallback;
    // from_chars leaves the value alone when the text starts with no number or one out of range,
    // so the fallback stands; "12abc" gives 12.
    if (const std::string* text = values().find(key))
        std::from_chars(text->data(), text->data() + text->size(), value);
    return value;
}

std::string KeyValueStore::getString(std::string_view key, std::string_view fallback) {
    const std::string* text = values().find(key);
    return text ? *text : std::string(fallback);
}

void KeyValueStore::setInt(std::string_view key, int value) {
    values().set(key, std::to_string(value));
}

void KeyValueStore::setString(std::string_view key, std::string value) {
    values().set(key, std::move(value));
}

bool KeyValueStore::flush() {
    refused_ = !values().save(storePath());
    return !refused_;
}

bool KeyValueStore::restoreIfLost() {
    // Nothing held, nothing lost.
    if (!values_ || values_->empty())
        return true;
    const std::string path = storePath();
    const bool readsBack = PropertyList::load(path).has_value();
    // Reading back is not enough: after a refused flush the file may still hold older values.
    if (readsBack && !refused_)
        return true;
    // Whatever stands in its place, a directory too, is kept for support.
    if (!readsBack && files().exists(path))
        files().moveAside(path);
    return flush();
}

PropertyList& KeyValueStore::values() {
    // A missing or damaged file counts as an empty list, so loading is tried only once.
    if (!values_)
        values_ = PropertyList::load(storePath()).value_or(PropertyList());
    return *values_;
}

} // namespace engine
