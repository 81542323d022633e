#include "engine/ui/UiServices.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string_view>

#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/platform/AudioSystem.h"
#include "engine/platform/FontLibrary.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/UiAssets.h"

namespace engine {

UiServices::UiServices(App& app) : app_(app) {}
UiServices::~UiServices() = default;

FontLibrary& UiServices::fonts() {
    if (!fonts_) fonts_ = std::make_unique<FontLibrary>(fontPath_);
    return *fonts_;
}

AudioSystem& UiServices::audio() {
    if (!audio_) audio_ = std::make_unique<AudioSystem>(app_.backend().headless());
    return *audio_;
}

namespace {
// The art step's decoded copy of a PNG ("<path>.rgba", see tools/art): read with no decoding.
// Null when there is none, or when it is older than the PNG or not what it should be.
std::shared_ptr<Texture> LoadDecoded(const std::string& png) {
    namespace fs = std::filesystem;
    if (png.size() < 4 || png.compare(png.size() - 4, 4, ".png") != 0) return nullptr;
    const std::string raw = png.substr(0, png.size() - 4) + ".rgba";
    std::error_code ec;
    const auto rawTime = fs::last_write_time(raw, ec);
    if (ec || rawTime < fs::last_write_time(png, ec) || ec) return nullptr;
    std::ifstream in(raw, std::ios::binary);
    unsigned char head[16] = {};
    if (!in.read(reinterpret_cast<char*>(head), sizeof head) ||
        std::string_view(reinterpret_cast<char*>(head), 8) != std::string_view("VRGBA1\0\0", 8))
        return nullptr;
    auto number = [&](int at) {
        return static_cast<std::uint32_t>(head[at]) | static_cast<std::uint32_t>(head[at + 1]) << 8 |
               static_cast<std::uint32_t>(head[at + 2]) << 16 | static_cast<std::uint32_t>(head[at + 3]) << 24;
    };
    const std::uint32_t w = number(8), h = number(12);
    if (w == 0 || h == 0 || w > 16384 || h > 16384 || fs::file_size(raw, ec) != 16 + std::uintmax_t{w} * h * 4)
        return nullptr;
    auto tex = std::make_shared<Texture>(static_cast<int>(w), static_cast<int>(h));
    if (!in.read(reinterpret_cast<char*>(tex->Data()), static_cast<std::streamsize>(std::size_t{w} * h * 4)))
        return nullptr;
    tex->MarkChanged(tex->Bounds());
    return tex;
}
}  // namespace

std::string UiServices::ResourceFile(const std::string& path, std::initializer_list<const char*> extensions) const {
    // The app's resources refuse paths that leave the resources folder.
    return app_.resources().FindFile(path, std::vector<std::string>(extensions.begin(), extensions.end()));
}

std::shared_ptr<Texture> UiServices::LoadTexture(const std::string& path) {
    auto it = textures_.find(path);
    if (it != textures_.end()) return it->second;
    std::shared_ptr<engine::Texture> tex;
    std::string file = ResourceFile(path, {".png", ".jpg"});
    if (!file.empty()) {
        try {
            tex = LoadDecoded(file);
            if (!tex) tex = Texture::LoadFile(file);
            tex->SetName(path);
        } catch (const std::exception& e) {
            Log::Warning(e.what());
        }
    }
    textures_[path] = tex;
    return tex;
}

std::shared_ptr<Sprite> UiServices::LoadSprite(const std::string& path) {
    auto it = sprites_.find(path);
    if (it != sprites_.end()) return it->second;
    auto tex = LoadTexture(path);
    auto sprite = tex ? Sprite::FromTexture(tex, path) : Sprite::Missing(path);
    sprites_[path] = sprite;
    return sprite;
}

std::shared_ptr<Material> UiServices::LoadMaterial(const std::string& path) {
    auto it = materials_.find(path);
    if (it != materials_.end()) return it->second;
    auto mat = std::make_shared<engine::Material>(path);
    std::string file = ResourceFile(path, {".json"});
    if (!file.empty()) {
        try {
            std::ifstream in(file);
            auto j = nlohmann::json::parse(in);
            mat->SetShader(j.value("shader", path));
            if (j.contains("floats"))
                for (auto& [k, v] : j["floats"].items()) mat->SetFloat(k, v.get<float>());
            if (j.contains("textures"))
                for (auto& [k, v] : j["textures"].items()) mat->SetTexture(k, LoadTexture(v.get<std::string>()));
        } catch (const std::exception& e) {
            Log::Warning("cannot read material " + file + ": " + e.what());
        }
    }
    materials_[path] = mat;
    return mat;
}

std::shared_ptr<AudioClip> UiServices::LoadClip(const std::string& path) {
    auto it = clips_.find(path);
    if (it != clips_.end()) return it->second;
    std::shared_ptr<AudioClip> clip;
    std::string file = ResourceFile(path, {".ogg", ".wav"});
    if (!file.empty()) {
        try {
            clip = AudioClip::Load(audio(), file);
        } catch (const std::exception& e) {
            Log::Warning(e.what());
        }
    }
    clips_[path] = clip;
    return clip;
}

std::shared_ptr<Sprite> UiAssets::LoadSprite(const std::string& path) {
    return App::Current().Service<UiServices>().LoadSprite(path);
}
std::shared_ptr<Texture> UiAssets::LoadTexture(const std::string& path) {
    return App::Current().Service<UiServices>().LoadTexture(path);
}
std::shared_ptr<Material> UiAssets::LoadMaterial(const std::string& path) {
    return App::Current().Service<UiServices>().LoadMaterial(path);
}
std::shared_ptr<AudioClip> UiAssets::LoadClip(const std::string& path) {
    return App::Current().Service<UiServices>().LoadClip(path);
}

}  // namespace engine
