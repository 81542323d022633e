#include "framework/LoadTools.h"

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiAssets.h"
#include "framework/GameLanuch.h"
#include "framework/LocalDataManager.h"

namespace Zel {

namespace {

constexpr std::string_view kFileScheme = "file://";

// The whole file, or nothing when it cannot be opened or read: what a failed request gives.
std::optional<std::vector<std::uint8_t>> ReadLocal(const std::string& address) {
    const std::string path = address.substr(kFileScheme.size());
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) return std::nullopt;
    return bytes;
}

}  // namespace

std::string LoadTools::LocalFileRoot() const {
    const std::filesystem::path folder =
        dataFolder_ ? *dataFolder_ : LocalDataManager::Instance().Library().StorageFolder();
    return std::string(kFileScheme) + folder.string() + "/";
}

void LoadTools::LoadWebImg(const std::string& name, int, int, engine::RawImage* target,
                           std::function<void()> callback) {
    if (!target) throw std::invalid_argument("LoadWebImg: no target image for " + name);
    // Names come from saved records; one that would leave the data folder names no picture.
    if (!engine::Resources::IsSafePath(name)) {
        engine::Log::Error("LoadWebImg refuses a name outside the data folder: " + name);
        return;
    }
    if (auto cached = dic_Textures.find(name); cached != dic_Textures.end()) {
        ApplyTexture(*target, cached->second, callback);
        return;
    }
    GameLanuch* launcher = GameLanuch::_instance.get();
    if (!launcher) throw std::runtime_error("LoadWebImg: loading " + name + " needs the launcher");
    launcher->StartRoutine(LoadRoutine(this, name, LocalFileRoot() + name, target, std::move(callback)));
}

void LoadTools::ApplyTexture(engine::RawImage& target, const std::shared_ptr<engine::Texture>& picture,
                             const std::function<void()>& callback) {
    target.texture = picture;
    target.rect().SetSize({static_cast<float>(picture->Width()), static_cast<float>(picture->Height())});
    if (callback) callback();
}

engine::Routine LoadTools::LoadRoutine(engine::Ref<LoadTools> self, std::string name, std::string address,
                                       engine::Ref<engine::RawImage> target, std::function<void()> callback) {
    // The request answers on a later frame, as a download would.
    co_await engine::NextFrame();
    if (!self) co_return;
    const auto bytes = ReadLocal(address);
    if (!bytes) {
        engine::Log::Error("LoadWebImg fail  url:" + address);
        co_return;
    }
    std::shared_ptr<engine::Texture> picture;
    if (auto cached = dic_Textures.find(name); cached != dic_Textures.end()) {
        picture = cached->second;  // an earlier request for the same name finished first
    } else {
        try {
            picture = engine::Texture::Decode(*bytes, name);
        } catch (const std::exception& e) {
            // A broken file is not a picture: nothing is cached or shown.
            engine::Log::Error("LoadWebImg cannot decode  url:" + address + " (" + e.what() + ")");
            co_return;
        }
        dic_Textures[name] = picture;
    }
    // A target gone (or going) meanwhile keeps the picture in the cache only.
    engine::RawImage* image = target.get();
    if (image && !image->destroyed()) ApplyTexture(*image, picture, callback);
}

std::shared_ptr<engine::Sprite> LoadTools::loadResourcesSp(const std::string& path) {
    return engine::UiAssets::LoadSprite(path);
}

std::shared_ptr<engine::AudioClip> LoadTools::loadResourcesAudio(const std::string& path) {
    return engine::UiAssets::LoadClip(path);
}

void LoadTools::UnloadUnUserSprite(bool) {
    dic_Textures.clear();
    engine::UiAssets::UnloadUnusedAssets();
}

}  // namespace Zel
