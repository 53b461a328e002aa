#include "engine/graphics/Texture.h"

#include "engine/graphics/PicturesAhead.h"
#include "engine/platform/Files.h"

#include <filesystem>
#include <unordered_map>

namespace engine {
namespace {

// Never destroyed, like the director.
auto& cache = *new std::unordered_map<std::string, Ref<Texture>>;

// The names last wished, in their order, so that the wish can be told again as uploads come and go.
struct Wish {
    std::vector<std::string> names;
    std::unordered_map<std::string, std::string> namesByPath; // the name of each, by the path of its file
    bool letGo = false;                                       // some of them since the wish was told
};
auto& lastWish = *new Wish;

void tellWish() {
    lastWish.letGo = false;
    std::vector<PictureFile> pictures;
    pictures.reserve(lastWish.names.size());
    for (const std::string& name : lastWish.names) {
        const auto cached = cache.find(name);
        if (cached == cache.end()) {
            // Not loaded yet: the worker reads its size, or finds it missing, and the screen notes that when it loads.
            pictures.push_back({files().assetPath(name), std::nullopt});
            continue;
        }
        const Texture& texture = *cached->second;
        if (const auto* file = std::get_if<Texture::File>(&texture.source()); file && !texture.isUploaded())
            pictures.push_back({file->path, texture.size()});
    }
    engine::decodeAhead(pictures);
}

} // namespace

void Texture::markUploaded(bool uploaded) {
    const bool letGo = uploaded_ && !uploaded;
    uploaded_ = uploaded;
    const auto* file = std::get_if<File>(&source_);
    if (letGo && file && lastWish.namesByPath.contains(file->path))
        lastWish.letGo = true;
}

Texture* Texture::nextToUploadAhead() {
    // Bounded: each turn hands over or forgets one picture.
    for (std::size_t turn = 0; turn < lastWish.names.size(); ++turn) {
        const std::optional<std::string> path = mostWishedDecodedAhead();
        if (!path)
            return nullptr;
        const auto named = lastWish.namesByPath.find(*path);
        Texture* texture = named == lastWish.namesByPath.end() ? nullptr : loadIfPresent(named->second);
        if (texture && !texture->isUploaded())
            return texture;
        // Uploaded since: its pixels are not needed.
        takeDecodedAhead(*path);
    }
    return nullptr;
}

void Texture::rewishLetGo() {
    if (lastWish.letGo)
        tellWish();
}

std::string Texture::name() const {
    const auto* file = std::get_if<File>(&source_);
    return file ? file->name : std::string();
}

std::uintmax_t Texture::fileBytes() const {
    const auto* file = std::get_if<File>(&source_);
    return file ? file->bytes : 0;
}

Texture* Texture::load(const std::string& name) {
    Texture* texture = loadIfPresent(name);
    if (!texture)
        files().noteMissingAsset(name);
    return texture;
}

Texture* Texture::loadIfPresent(const std::string& name) {
    if (const auto cached = cache.find(name); cached != cache.end())
        return cached->second;
    const std::string path = files().assetPath(name);
    const std::optional<Size> size = readImageSize(path);
    if (!size)
        return nullptr;
    std::error_code unread;
    const std::uintmax_t bytes = std::filesystem::file_size(path, unread);
    return cache[name] = makeRef<Texture>(*size, File{name, path, unread ? 0 : bytes});
}

void Texture::decodeAhead(const std::vector<std::string>& names) {
    lastWish = {names, {}};
    lastWish.namesByPath.reserve(names.size());
    for (const std::string& name : names) {
        const auto cached = cache.find(name);
        const auto* file = cached == cache.end() ? nullptr : std::get_if<File>(&cached->second->source());
        lastWish.namesByPath.try_emplace(file ? file->path : files().assetPath(name), name);
    }
    tellWish();
}

void Texture::clearCache() {
    lastWish = {};
    cache.clear();
    clearDecodedAhead();
}

} // namespace engine
