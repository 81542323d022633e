#pragma once
#include <map>
#include <memory>
#include <string>

namespace engine {

class App;
class AudioClip;
class AudioSystem;
class FontLibrary;
class Material;
class Sprite;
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

private:
    App& app_;
    std::string fontPath_;
    std::unique_ptr<FontLibrary> fonts_;
    std::unique_ptr<AudioSystem> audio_;
    std::map<std::string, std::shared_ptr<Texture>> textures_;
    std::map<std::string, std::shared_ptr<Sprite>> sprites_;
    std::map<std::string, std::shared_ptr<Material>> materials_;
    std::map<std::string, std::shared_ptr<AudioClip>> clips_;
};

}  // namespace engine
