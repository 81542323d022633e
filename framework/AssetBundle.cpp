#include "framework/AssetBundle.h"

#include <span>
#include <stdexcept>

#include <zip.h>

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace Zel {

std::unique_ptr<AssetBundle> AssetBundle::LoadFromFile(const std::string& file) {
    int error = 0;
    zip_t* archive = zip_open(file.c_str(), ZIP_RDONLY, &error);
    if (!archive) return nullptr;
    auto bundle = std::make_unique<AssetBundle>();
    bundle->file_ = file;
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    bool ok = true;
    for (zip_int64_t i = 0; i < count && ok; ++i) {
        zip_stat_t st;
        if (zip_stat_index(archive, i, 0, &st) != 0 || !(st.valid & ZIP_STAT_NAME) || !(st.valid & ZIP_STAT_SIZE)) {
            ok = false;
            break;
        }
        std::string name = st.name;
        if (name.empty() || name.back() == '/') continue;  // a folder
        if (auto slash = name.find_last_of('/'); slash != std::string::npos) name = name.substr(slash + 1);
        if (auto dot = name.find_last_of('.'); dot != std::string::npos && dot > 0) name = name.substr(0, dot);
        std::vector<std::uint8_t> bytes(static_cast<std::size_t>(st.size));
        zip_file_t* entry = zip_fopen_index(archive, i, 0);
        if (!entry) {
            ok = false;
            break;
        }
        const zip_int64_t read = bytes.empty() ? 0 : zip_fread(entry, bytes.data(), bytes.size());
        zip_fclose(entry);
        if (read != static_cast<zip_int64_t>(bytes.size())) {
            ok = false;
            break;
        }
        bundle->entries_.emplace(std::move(name), std::move(bytes));
    }
    zip_discard(archive);
    if (!ok) return nullptr;
    return bundle;
}

std::shared_ptr<engine::Sprite> AssetBundle::LoadSprite(const std::string& name) {
    if (auto it = loaded_.find(name); it != loaded_.end()) return it->second;
    auto entry = entries_.find(name);
    if (entry == entries_.end()) return nullptr;
    std::shared_ptr<engine::Sprite> sprite;
    try {
        sprite = engine::Sprite::FromTexture(
            engine::Texture::Decode(std::span<const std::uint8_t>(entry->second), name), name);
    } catch (const std::runtime_error&) {
        sprite = nullptr;  // not a picture: nothing, like a missing asset
    }
    loaded_[name] = sprite;
    return sprite;
}

void AssetBundle::Unload(bool unloadAllLoadedObjects) {
    entries_.clear();
    if (unloadAllLoadedObjects) loaded_.clear();
}

}  // namespace Zel
