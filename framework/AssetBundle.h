#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Sprite;
}

namespace Zel {

// One bundle file of the streaming-assets folder: a zip of pictures, each an asset named as its
// file without the extension.
class AssetBundle {
public:
    // The bundle in `file`, or null when the file is missing or not a readable zip.
    static std::unique_ptr<AssetBundle> LoadFromFile(const std::string& file);

    // The picture of that name as a sprite (decoded once), or null when there is none.
    std::shared_ptr<engine::Sprite> LoadSprite(const std::string& name);
    bool Contains(const std::string& name) const { return entries_.count(name) > 0; }
    // Drops the bundle's bytes; with `unloadAllLoadedObjects` also the sprites made from it.
    // Sprites already handed out live on with whoever holds them.
    void Unload(bool unloadAllLoadedObjects);
    const std::string& file() const { return file_; }

private:
    std::string file_;
    std::map<std::string, std::vector<std::uint8_t>> entries_;
    std::map<std::string, std::shared_ptr<engine::Sprite>> loaded_;
};

}  // namespace Zel
