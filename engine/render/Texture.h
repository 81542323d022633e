#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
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

// Copies `bytes` into a destination that is all zero, leaving out the page-sized stretches of
// the source that are zero too: a large picture's pages that are never written take no memory,
// so the clear parts of the art (most of a doll layer's frame) cost nothing.
void CopyIntoCleared(void* destination, const void* source, std::size_t bytes);
// Whether every byte is zero.
bool AllZero(const void* bytes, std::size_t count);

// A 32-bit RGBA picture whose pixels stay in memory, so it can be read and edited
// at any time; the renderer's copy is refreshed by uploading only what changed. A picture read
// from a file may let its pixels go (ReleasePixels) and reads them again on the next use.
class Texture {
public:
    // Where the pixels live: on the heap, or for a large picture that is mostly clear (art read
    // from files, pictures composed from it) in pages of its own, which take memory only where
    // they are written (see CopyIntoCleared); a new picture on pages costs page faults as it fills.
    enum class PixelMemory { Heap, Pages };
    Texture(int width, int height, std::string name = {}, PixelMemory memory = PixelMemory::Heap);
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

    // Where pixels let go are read again from: the same picture, or null when it cannot be read.
    using PixelSource = std::function<std::shared_ptr<Texture>()>;
    // Set by a loader once the pixels are those of the source; any later change drops it.
    void SetPixelSource(PixelSource source) { source_ = std::move(source); }
    bool HasPixelSource() const { return static_cast<bool>(source_); }
    // Frees the pixels, their rows of runs and the renderer's copy when a source can give them
    // back; the object, its size, name, serial and version stay. False when nothing was freed.
    bool ReleasePixels();
    bool PixelsInMemory() const { return data_ != nullptr; }
    std::size_t PixelBytes() const { return static_cast<std::size_t>(width_) * height_ * 4; }
    // The pixel bytes of every texture of the process now in memory.
    static std::size_t PixelBytesInMemory();
    // How many times pixels were read again from a source, in the whole process.
    static std::uint64_t PixelReloads();

    Color32 GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color32 c);
    std::vector<Color32> GetPixels(PixelRect rect) const;
    void SetPixels(PixelRect rect, std::span<const Color32> pixels);
    void Fill(Color32 c);
    // Row-major pixels, Width() per row; call MarkChanged after writing through it.
    Color32* Data() { return Pixels(); }
    const Color32* Data() const { return Pixels(); }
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
    SDL_Surface* Surface() const {
        Pixels();
        return surface_;
    }

private:
    void ReleaseGpuCopy();
    // A cleared surface of this size; large ones are pages of their own, given back when freed.
    SDL_Surface* NewSurface() const;
    void FreeSurface() const;
    Color32* Pixels() const {
        if (!data_) Restore();
        return data_;
    }
    void Restore() const;

    int width_, height_;
    std::string name_;
    mutable SDL_Surface* surface_ = nullptr;
    mutable Color32* data_ = nullptr;
    PixelMemory memory_;
    mutable bool mapped_ = false;  // the pixels are pages of their own (NewSurface)
    mutable PixelSource source_;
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
