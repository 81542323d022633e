#include "framework/AssetBundle.h"

#include <functional>
#include <span>
#include <stdexcept>
#include <string_view>

#include <zip.h>

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/UiAssets.h"

namespace Zel {

namespace {

// An entry's asset name: its file name without folders and extension; empty for a folder.
std::string AssetName(std::string name) {
    if (name.empty() || name.back() == '/') return {};
    if (auto slash = name.find_last_of('/'); slash != std::string::npos) name = name.substr(slash + 1);
    if (auto dot = name.find_last_of('.'); dot != std::string::npos && dot > 0) name = name.substr(0, dot);
    return name;
}

// Tells an entry's bytes apart from other bytes, so a file written anew is not taken for the old one.
std::string Fingerprint(const std::vector<std::uint8_t>& bytes) {
    const std::string_view view(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    return std::to_string(bytes.size()) + ":" + std::to_string(std::hash<std::string_view>{}(view));
}

// The bytes of the first entry named `name`, read from the file again; empty when it is not there.
std::vector<std::uint8_t> ReadEntry(const std::string& file, const std::string& name) {
    int error = 0;
    zip_t* archive = zip_open(file.c_str(), ZIP_RDONLY, &error);
    if (!archive) return {};
    std::vector<std::uint8_t> bytes;
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t st;
        if (zip_stat_index(archive, i, 0, &st) != 0 || !(st.valid & ZIP_STAT_NAME) || !(st.valid & ZIP_STAT_SIZE) ||
            AssetName(st.name) != name)
            continue;
        bytes.resize(static_cast<std::size_t>(st.size));
        zip_file_t* entry = zip_fopen_index(archive, i, 0);
        const zip_int64_t read = entry && !bytes.empty() ? zip_fread(entry, bytes.data(), bytes.size()) : 0;
        if (entry) zip_fclose(entry);
        if (read != static_cast<zip_int64_t>(bytes.size())) bytes.clear();
        break;
    }
    zip_discard(archive);
    return bytes;
}

}  // namespace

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
        std::string name = AssetName(st.name);
        if (name.empty()) continue;  // a folder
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
        // The same bytes read before from this file and still held (the bundle unloaded and
        // loaded again meanwhile) are the same pixels: shared, not decoded a second time.
        const std::string print = Fingerprint(entry->second);
        const std::string key = file_ + "#" + name + "#" + print;
        auto picture = engine::UiAssets::FindReloadable(key);
        if (!picture) {
            picture = engine::Texture::Decode(std::span<const std::uint8_t>(entry->second), name);
            // Its pixels may go while nothing draws it, even after the bundle is unloaded: the
            // file gives them back, unless it has other bytes for it by then.
            picture->SetPixelSource([file = file_, name, print]() -> std::shared_ptr<engine::Texture> {
                const auto bytes = ReadEntry(file, name);
                if (bytes.empty() || Fingerprint(bytes) != print) return nullptr;
                return engine::Texture::Decode(std::span<const std::uint8_t>(bytes), name);
            });
            engine::UiAssets::TrackReloadable(key, picture);
        }
        sprite = engine::Sprite::FromTexture(std::move(picture), name);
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
