#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/render/PixelRect.h"

struct SDL_Surface;
struct SDL_Texture;

namespace engine {

class Renderer;

// A 32-bit RGBA picture whose pixels stay in memory, so it can be read and edited
// at any time; the renderer's copy is refreshed by uploading only what changed.
class Texture {
public:
    Texture(int width, int height, std::string name = {});
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    // Takes a copy of any SDL surface, converted to RGBA.
    static std::shared_ptr<Texture> FromSurface(SDL_Surface* surface, std::string name = {});
    // PNG, JPG or any format SDL2_image reads; throws std::runtime_error when unreadable.
    static std::shared_ptr<Texture> LoadFile(const std::string& path);
    static std::shared_ptr<Texture> Decode(std::span<const std::uint8_t> bytes, std::string name = {});

    int Width() const { return width_; }
    int Height() const { return height_; }
    PixelRect Bounds() const { return {0, 0, width_, height_}; }
    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    Color32 GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color32 c);
    std::vector<Color32> GetPixels(PixelRect rect) const;
    void SetPixels(PixelRect rect, std::span<const Color32> pixels);
    void Fill(Color32 c);
    // Row-major pixels, Width() per row; call MarkChanged after writing through it.
    Color32* Data() { return data_; }
    const Color32* Data() const { return data_; }
    void MarkChanged(PixelRect rect);
    std::unique_ptr<Texture> Copy() const;

    // Sends the changed rectangle to the renderer's copy (if one exists yet).
    void Upload();
    // What the last upload sent (empty when nothing had changed), and pixels sent in all.
    PixelRect LastUpload() const { return lastUpload_; }
    std::uint64_t UploadedPixels() const { return uploadedPixels_; }
    PixelRect PendingUpload() const { return pending_; }

    // Unique among all textures ever made in this process, unlike an address.
    std::uint64_t Serial() const { return serial_; }
    // Every change bumps the version; ChangedSince tells derived pictures what to redo.
    std::uint64_t Version() const {
        versionSeen_ = true;
        return version_;
    }
    PixelRect ChangedSince(std::uint64_t version) const;

    // The renderer's copy, made on first use and refreshed with any pending change.
    SDL_Texture* Bind(Renderer& renderer);

    // Whether every pixel is fully opaque (worked out once per change).
    bool Opaque() const;
    // The pixels of one row that show (alpha above 0), from x0 up to x1, opaque ones apart.
    struct Run {
        int x0, x1;
        bool opaque;
    };
    // The runs of row y, worked out again only for the rows changed since the last call.
    const std::vector<Run>& RowRuns(int y) const;

    std::vector<std::uint8_t> EncodePNG() const;
    std::vector<std::uint8_t> EncodeJPG(int quality = 90) const;
    void SavePNG(const std::string& path) const;
    SDL_Surface* Surface() const { return surface_; }

private:
    void ReleaseGpuCopy();

    int width_, height_;
    std::string name_;
    SDL_Surface* surface_ = nullptr;
    Color32* data_ = nullptr;
    SDL_Texture* gpu_ = nullptr;
    std::weak_ptr<void> gpuOwner_;
    PixelRect pending_;
    PixelRect lastUpload_;
    std::uint64_t uploadedPixels_ = 0;
    std::uint64_t version_ = 1;
    std::uint64_t serial_;
    mutable bool versionSeen_ = true;
    struct Change {
        std::uint64_t version;
        PixelRect rect;
    };
    std::vector<Change> history_;
    void FindRuns() const;
    mutable std::vector<std::vector<Run>> runs_;
    mutable std::uint64_t runsVersion_ = 0;
    mutable std::uint64_t opaqueVersion_ = 0;
    mutable bool opaque_ = false;
};

}  // namespace engine
