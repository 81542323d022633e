#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/PixelRect.h"

namespace engine {

// An editable 8-bit mask whose only channel multiplies a picture's alpha. Edits collect in a
// pending rectangle; Upload hands that rectangle on to the pictures drawn through the mask, so a
// brush that touches a few rows costs those rows once, however many edits made them.
class AlphaMask {
public:
    AlphaMask(int width, int height, std::uint8_t value = 0);

    int Width() const { return width_; }
    int Height() const { return height_; }
    PixelRect Bounds() const { return {0, 0, width_, height_}; }

    // Rows run top to bottom, as in textures.
    std::uint8_t Get(int x, int y) const { return data_[static_cast<size_t>(y) * width_ + x]; }
    // Out-of-range pixels are ignored.
    void Set(int x, int y, std::uint8_t a);
    void Fill(std::uint8_t a);
    // Row-major values, Width() per row; call MarkChanged after writing through it.
    std::uint8_t* Data() { return data_.data(); }
    const std::uint8_t* Data() const { return data_.data(); }
    void MarkChanged(PixelRect rect);

    // Publishes the pending rectangle (nothing when none is pending).
    void Upload();
    PixelRect PendingUpload() const { return pending_; }
    PixelRect LastUpload() const { return lastUpload_; }
    std::uint64_t Uploads() const { return uploads_; }
    std::uint64_t UploadedPixels() const { return uploadedPixels_; }

    // Each upload bumps the version; ChangedSince is what was published after `version`.
    std::uint64_t Version() const { return version_; }
    PixelRect ChangedSince(std::uint64_t version) const;

private:
    int width_, height_;
    std::vector<std::uint8_t> data_;
    PixelRect pending_, lastUpload_;
    std::uint64_t uploads_ = 0, uploadedPixels_ = 0;
    std::uint64_t version_ = 1;
    struct Change {
        std::uint64_t version;
        PixelRect rect;
    };
    std::vector<Change> history_;
};

}  // namespace engine
