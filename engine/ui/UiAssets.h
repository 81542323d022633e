#pragma once
// Loading of pictures, materials and sounds by resource path on the running app.
#include <memory>
#include <string>

namespace engine {

class AudioClip;
class Material;
class Sprite;
class Texture;

struct UiAssets {
    static std::shared_ptr<Sprite> LoadSprite(const std::string& path);
    static std::shared_ptr<Texture> LoadTexture(const std::string& path);
    static std::shared_ptr<Material> LoadMaterial(const std::string& path);
    static std::shared_ptr<AudioClip> LoadClip(const std::string& path);
    // See UiServices: other loaders' pictures that can be read again, and the unloading of the
    // assets nothing uses (after the frame's destroy sweep). Without a running app, nothing.
    static void TrackReloadable(const std::string& key, const std::shared_ptr<Texture>& picture);
    static std::shared_ptr<Texture> FindReloadable(const std::string& key);
    static void UnloadUnusedAssets();
};

}  // namespace engine
