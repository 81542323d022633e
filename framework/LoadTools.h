#pragma once
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/anim/Routine.h"
#include "engine/core/Ref.h"
#include "framework/SingleTon.h"

namespace engine {
class AudioClip;
class RawImage;
class Sprite;
class Texture;
}  // namespace engine

namespace Zel {

// Puts pictures from the app's private data folder onto raw images, reading each file once.
class LoadTools : public SingleTon<LoadTools> {
public:
    enum class LoadType { Sprite = 0, AudioClip = 1 };

    // Loaded pictures by the file name the caller passed.
    std::map<std::string, std::shared_ptr<engine::Texture>> dic_Textures;

    // "file://" + the data folder + "/": the save files' folder unless one is set here.
    std::string LocalFileRoot() const;
    void SetDataFolder(std::filesystem::path folder) { dataFolder_ = std::move(folder); }

    // Shows the picture on the target: at once from the cache, otherwise once the launcher's
    // routine has read the file. Width and height are not used; the picture keeps its own size.
    void LoadWebImg(const std::string& name, int width, int height, engine::RawImage* target,
                    std::function<void()> callback = {});
    std::shared_ptr<engine::Sprite> loadResourcesSp(const std::string& path);
    std::shared_ptr<engine::AudioClip> loadResourcesAudio(const std::string& path);
    // Forgets every loaded picture, so the next request reads its file again.
    void UnloadUnUserSprite(bool unused = false);

private:
    static void ApplyTexture(engine::RawImage& target, const std::shared_ptr<engine::Texture>& picture,
                             const std::function<void()>& callback);
    // Runs on the launcher and may outlive this manager; `self` tells.
    engine::Routine LoadRoutine(engine::Ref<LoadTools> self, std::string name, std::string address,
                                engine::Ref<engine::RawImage> target, std::function<void()> callback);

    std::optional<std::filesystem::path> dataFolder_;
};

}  // namespace Zel
