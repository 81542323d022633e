/*
 * Loads pictures, sprites, materials and sounds once per resource path and gives back the pixel
 * memory of pictures that no active graphic draws. A loader looks in its map first and stores what
 * it ends up with, failures included. Textures loaded here carry a source that reads their file
 * again, so the pixels can go while the object and its handles stay. UnloadUnusedAssets queues one
 * sweep, in which MarkDrawn collects the pictures in use and ReleaseUnused drops the pixels of the
 * others. The UiAssets functions forward to the running app's instance.
 */
#include "engine/ui/UiServices.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string_view>

#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/platform/AudioSystem.h"
#include "engine/platform/FontLibrary.h"
#include "engine/render/Display.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiAssets.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace engine {

UiServices::UiServices(App& app) : app_(app) {}
UiServices::~UiServices() {
    // A sweep still waiting holds this object's pointer and must not outlive it.
    if (unloadHook_) app_.RemoveHook(unloadHook_);
}

FontLibrary& UiServices::fonts() {
    // Created at the first request, with the font path as it is at that moment.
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
    // The extension is replaced, not appended: "star.png" looks for "star.rgba".
    const std::string raw = png.substr(0, png.size() - 4) + ".rgba";
    std::error_code ec;
    const auto rawTime = fs::last_write_time(raw, ec);
    // Equal times count as up to date. The second test of ec belongs to the PNG's time, read in
    // the middle of the condition: on failure that call returns the earliest possible time, which
    // the comparison alone would let through.
    if (ec || rawTime < fs::last_write_time(png, ec) || ec) return nullptr;
    std::ifstream in(raw, std::ios::binary);
    // The header is an 8-byte marker, then width and height at offsets 8 and 12; pixels follow
    // from byte 16, four bytes each. The marker's length is given explicitly so that its two zero
    // bytes are compared too.
    unsigned char head[16] = {};
    if (!in.read(reinterpret_cast<char*>(head), sizeof head) ||
        std::string_view(reinterpret_cast<char*>(head), 8) != std::string_view("VRGBA1\0\0", 8))
        return nullptr;
    // Lowest byte first, whatever the machine's own order: bytes 0, 1, 0, 0 make 256.
    auto number = [&](int at) {
        return static_cast<std::uint32_t>(head[at]) | static_cast<std::uint32_t>(head[at + 1]) << 8 |
               static_cast<std::uint32_t>(head[at + 2]) << 16 | static_cast<std::uint32_t>(head[at + 3]) << 24;
    };
    const std::uint32_t w = number(8), h = number(12);
    // The file's length must match exactly: a 2 by 2 picture takes 16 + 16 = 32 bytes. If the size
    // can't be read, file_size returns the largest value and the test fails as well.
    if (w == 0 || h == 0 || w > 16384 || h > 16384 || fs::file_size(raw, ec) != 16 + std::uintmax_t{w} * h * 4)
        return nullptr;
    auto tex =
        std::make_shared<Texture>(static_cast<int>(w), static_cast<int>(h), std::string{}, Texture::PixelMemory::Pages);
    // Through a small buffer, so the clear parts of the picture are never written (CopyIntoCleared).
    auto* out = reinterpret_cast<unsigned char*>(tex->Data());
    std::vector<char> chunk(std::size_t{1} << 16);
    for (std::size_t at = 0, total = std::size_t{w} * h * 4; at < total;) {
        const std::size_t n = std::min(chunk.size(), total - at);
        // A short read gives up the half-filled texture, and the caller decodes the PNG instead.
        if (!in.read(chunk.data(), static_cast<std::streamsize>(n))) return nullptr;
        CopyIntoCleared(out + at, chunk.data(), n);
        at += n;
    }
    // The pixels were written straight through Data(), so the texture has to be told of the
    // change.
    tex->MarkChanged(tex->Bounds());
    return tex;
}
}  // namespace

std::string UiServices::ResourceFile(const std::string& path, std::initializer_list<const char*> extensions) const {
    // The app's resources refuse paths that leave the resources folder.
    return app_.resources().FindFile(path, std::vector<std::string>(extensions.begin(), extensions.end()));
}

// A path with no file, or one that fails to load, is stored as null and not tried again.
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
            // The source stays with the texture after this call, so it holds its own copy of the
            // file name. It doesn't capture tex, since a texture owning a handle to itself would
            // not be freed.
            tex->SetPixelSource([file] {
                auto again = LoadDecoded(file);
                return again ? again : Texture::LoadFile(file);
            });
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
    // A picture that can't be loaded gives Sprite::Missing, which is cached under the path like
    // any other sprite.
    auto sprite = tex ? Sprite::FromTexture(tex, path) : Sprite::Missing(path);
    sprites_[path] = sprite;
    return sprite;
}

std::shared_ptr<Material> UiServices::LoadMaterial(const std::string& path) {
    auto it = materials_.find(path);
    if (it != materials_.end()) return it->second;
    // Made before the file is looked for, so the caller gets a material even without one. If
    // reading fails part way, the values set up to then remain.
    auto mat = std::make_shared<engine::Material>(path);
    std::string file = ResourceFile(path, {".json"});
    if (!file.empty()) {
        try {
            std::ifstream in(file);
            auto j = nlohmann::json::parse(in);
            // Without a "shader" entry the resource path serves as the shader's name.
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
            // audio() creates the audio system if this is its first use; a path with no file
            // doesn't get that far.
            clip = AudioClip::Load(audio(), file);
        } catch (const std::exception& e) {
            Log::Warning(e.what());
        }
    }
    clips_[path] = clip;
    return clip;
}

void UiServices::TrackReloadable(const std::string& key, const std::shared_ptr<Texture>& picture) {
    // Without a source the pixels could not be read back after a release.
    if (!picture || !picture->HasPixelSource()) return;
    // Pictures come and go with their screens: the gone ones' handles are dropped now and then.
    if (++tracked_ >= 256) {
        tracked_ = 0;
        std::erase_if(reloadable_, [](const auto& entry) { return entry.second.expired(); });
    }
    // A weak handle: tracking doesn't keep the picture alive, and a key used again points to the
    // newer picture.
    reloadable_[key] = picture;
}

std::shared_ptr<Texture> UiServices::FindReloadable(const std::string& key) const {
    auto it = reloadable_.find(key);
    if (it == reloadable_.end()) return nullptr;
    auto picture = it->second.lock();
    // The source is tested again, as it may have been taken away since the picture was tracked.
    return picture && picture->HasPixelSource() ? picture : nullptr;
}

void UiServices::UnloadUnusedAssets() {
    if (unloadHook_) return;  // one sweep however many screens go in the frame
    // The frame's last hooks run after the destroy sweep and before the drawing.
    unloadHook_ = app_.AddHook(App::Hook::BeforeDraw, [this] {
        // The handle is cleared as the hook goes, so that the next request can queue a new sweep
        // and the destructor has nothing left to remove.
        app_.RemoveHook(std::exchange(unloadHook_, 0));
        ReleaseUnused();
    });
}

void UiServices::MarkDrawn(SceneObject& object, bool active, std::vector<const Texture*>& drawn) {
    // One inactive object makes its whole subtree inactive. The walk still goes down there,
    // because the graphics in it have to release the pictures they made.
    active = active && object.activeSelf();
    for (const auto& component : object.components()) {
        auto* graphic = dynamic_cast<Graphic*>(component.get());
        if (!graphic) continue;
        if (active && graphic->enabled())
            graphic->ForEachPicture([&drawn](const Texture& t) { drawn.push_back(&t); });
        else
            graphic->ReleaseMadePictures();
    }
    for (std::size_t i = 0, n = object.childCount(); i < n; ++i) MarkDrawn(*object.child(i), active, drawn);
}

std::size_t UiServices::ReleaseUnused() {
    std::vector<const Texture*> drawn;
    for (SceneObject* root : app_.scene().roots()) MarkDrawn(*root, true, drawn);
    // Sorted for the binary search below; a picture drawn by several graphics appears more than
    // once, which does no harm.
    std::sort(drawn.begin(), drawn.end());
    std::size_t freed = 0;
    // Pictures that are in use or already without pixels are left alone. Bytes count as freed when
    // ReleasePixels reports success.
    const auto release = [&](Texture& t) {
        if (!t.PixelsInMemory() || std::binary_search(drawn.begin(), drawn.end(), &t)) return;
        if (t.ReleasePixels()) freed += t.PixelBytes();
    };
    for (auto& [path, tex] : textures_)
        if (tex) release(*tex);
    // Does two jobs in one pass: releases the living pictures and drops the entries whose picture
    // is gone.
    std::erase_if(reloadable_, [&](const auto& entry) {
        auto tex = entry.second.lock();
        if (tex) release(*tex);
        return !tex;
    });
    app_.Service<Display>().ReleaseCaches();
    // Tests the pointer rather than calling fonts(), which would create the library just to close
    // things in it.
    if (fonts_) fonts_->CloseUnused();
#if defined(__GLIBC__)
    // The pictures' pixels are large blocks in the middle of the heap; the allocator keeps them
    // for itself unless asked to give the whole free pages back.
    malloc_trim(0);
#endif
    return freed;
}

std::size_t UiServices::ResidentPictureBytes() const {
    std::size_t bytes = 0;
    for (const auto& [path, tex] : textures_)
        if (tex && tex->PixelsInMemory()) bytes += tex->PixelBytes();
    // The locked handle keeps the picture alive while its size is read.
    for (const auto& [key, weak] : reloadable_)
        if (auto tex = weak.lock(); tex && tex->PixelsInMemory()) bytes += tex->PixelBytes();
    return bytes;
}

// The four loaders use App::Current() and expect a running app; the three functions after them use
// TryCurrent() and do nothing, or return null, without one.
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
void UiAssets::TrackReloadable(const std::string& key, const std::shared_ptr<Texture>& picture) {
    if (App* app = App::TryCurrent()) app->Service<UiServices>().TrackReloadable(key, picture);
}
std::shared_ptr<Texture> UiAssets::FindReloadable(const std::string& key) {
    App* app = App::TryCurrent();
    return app ? app->Service<UiServices>().FindReloadable(key) : nullptr;
}
void UiAssets::UnloadUnusedAssets() {
    if (App* app = App::TryCurrent()) app->Service<UiServices>().UnloadUnusedAssets();
}

}  // namespace engine
