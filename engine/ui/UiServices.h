#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class App;
class AudioClip;
class AudioSystem;
class FontLibrary;
class Material;
class Sprite;
class SceneObject;
class Texture;

// The drawing, text and sound services of the app, made on first use and freed with it.
class UiServices {
public:
    explicit UiServices(App& app);
    ~UiServices();

    // A font file from the settings; takes effect if set before the first text is drawn.
    void SetFontPath(std::string path) { fontPath_ = std::move(path); }
    FontLibrary& fonts();
    AudioSystem& audio();

    // Loaded once per path (and kept for the run, so the same path gives the same object).
    std::shared_ptr<Texture> LoadTexture(const std::string& path);    // null when there is no picture
    std::shared_ptr<Sprite> LoadSprite(const std::string& path);      // a missing-sprite box when there is none
    std::shared_ptr<Material> LoadMaterial(const std::string& path);  // a plain material when there is none
    std::shared_ptr<AudioClip> LoadClip(const std::string& path);     // null when there is no sound
    std::string ResourceFile(const std::string& path, std::initializer_list<const char*> extensions) const;

    // A picture of another loader that can read its pixels again (Texture::SetPixelSource),
    // under a key naming where they come from: its pixels go with those of the unused loose
    // pictures. Only a weak handle is kept.
    void TrackReloadable(const std::string& key, const std::shared_ptr<Texture>& picture);
    // The picture tracked under `key` while something still holds it and it is as read (not
    // edited since), or null: a loader reading the same picture again can share it.
    std::shared_ptr<Texture> FindReloadable(const std::string& key) const;
    // Unloads what nothing uses, after this frame's destroy sweep (or the next frame's, outside a
    // frame), so a screen destroyed now counts as gone: see ReleaseUnused.
    void UnloadUnusedAssets();
    // At once: the pixels of every picture that can be read again and that no active graphic
    // draws (the object stays, for the same path the same object); the masked and grey pictures
    // of graphics that do not draw; the renderer's scaled copies; fonts unused since the last
    // time. Then freed memory goes back to the system. Returns the pixel bytes let go.
    std::size_t ReleaseUnused();
    // The pixel bytes of the loaded and tracked pictures now in memory.
    std::size_t ResidentPictureBytes() const;

private:
    void MarkDrawn(SceneObject& object, bool active, std::vector<const Texture*>& drawn);

    App& app_;
    std::string fontPath_;
    std::unique_ptr<FontLibrary> fonts_;
    std::unique_ptr<AudioSystem> audio_;
    std::map<std::string, std::shared_ptr<Texture>> textures_;
    std::map<std::string, std::shared_ptr<Sprite>> sprites_;
    std::map<std::string, std::shared_ptr<Material>> materials_;
    std::map<std::string, std::shared_ptr<AudioClip>> clips_;
    std::map<std::string, std::weak_ptr<Texture>> reloadable_;
    std::size_t tracked_ = 0;  // since the gone ones were last dropped
    int unloadHook_ = 0;
};

}  // namespace engine
