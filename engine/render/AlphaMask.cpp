#include "engine/render/AlphaMask.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

#include "engine/render/Texture.h"

namespace engine {

namespace {
constexpr size_t kHistory = 16;
// The masked copy reads a pixel as one word with alpha in its top byte.
static_assert(std::endian::native == std::endian::little && sizeof(Color32) == 4);
}  // namespace

AlphaMask::AlphaMask(int width, int height, std::uint8_t value)
    : width_(std::max(0, width)), height_(std::max(0, height)), data_(static_cast<size_t>(width_) * height_, value) {}

void AlphaMask::Set(int x, int y, std::uint8_t a) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    data_[static_cast<size_t>(y) * width_ + x] = a;
    MarkChanged({x, y, 1, 1});
}

void AlphaMask::Fill(std::uint8_t a) {
    std::fill(data_.begin(), data_.end(), a);
    MarkChanged(Bounds());
}

void AlphaMask::MarkChanged(PixelRect rect) { pending_ = pending_.Union(rect.Intersect(Bounds())); }

void AlphaMask::Upload() {
    lastUpload_ = pending_;
    if (pending_.Empty()) return;
    ++uploads_;
    uploadedPixels_ += static_cast<std::uint64_t>(pending_.w) * pending_.h;
    ++version_;
    if (history_.size() >= kHistory) history_.erase(history_.begin());
    history_.push_back({version_, pending_});
    pending_ = {};
}

PixelRect AlphaMask::ChangedSince(std::uint64_t version) const {
    if (version >= version_) return {};
    if (history_.empty() || history_.front().version > version + 1) return Bounds();
    PixelRect out;
    for (const auto& c : history_)
        if (c.version > version) out = out.Union(c.rect);
    return out;
}

AlphaMaskedPicture::AlphaMaskedPicture() = default;
AlphaMaskedPicture::~AlphaMaskedPicture() = default;
void AlphaMaskedPicture::Release() { out_.reset(); }

Texture& AlphaMaskedPicture::Compose(const std::shared_ptr<Texture>& source, const std::shared_ptr<AlphaMask>& mask) {
    const bool fresh = !out_ || source_.lock() != source || mask_.lock() != mask || out_->Width() != source->Width() ||
                       out_->Height() != source->Height();
    const int sw = source->Width(), sh = source->Height(), mw = mask->Width(), mh = mask->Height();
    PixelRect dirty;
    if (fresh) {
        out_ = std::make_unique<Texture>(sw, sh, source->Name() + "(masked)", Texture::PixelMemory::Pages);
        source_ = source;
        mask_ = mask;
        dirty = source->Bounds();
    } else {
        dirty = source->ChangedSince(sourceVersion_);
        PixelRect m = mask->ChangedSince(maskVersion_);
        if (!m.Empty()) {
            if (sw == mw && sh == mh) {
                dirty = dirty.Union(m);
            } else {
                const float sx = static_cast<float>(sw) / mw, sy = static_cast<float>(sh) / mh;
                const int x0 = static_cast<int>(std::floor(m.x * sx)), y0 = static_cast<int>(std::floor(m.y * sy));
                const int x1 = static_cast<int>(std::ceil((m.x + m.w) * sx)),
                          y1 = static_cast<int>(std::ceil((m.y + m.h) * sy));
                dirty = dirty.Union(PixelRect{x0, y0, x1 - x0, y1 - y0}.Intersect(source->Bounds()));
            }
        }
    }
    sourceVersion_ = source->Version();
    maskVersion_ = mask->Version();
    if (dirty.Empty() || mw == 0 || mh == 0) return *out_;

    const bool sameSize = sw == mw && sh == mh;
    const Color32* src = source->Data();
    const std::uint8_t* msk = mask->Data();
    Color32* dst = out_->Data();
    for (int y = dirty.y; y < dirty.y + dirty.h; ++y) {
        const int my = sameSize ? y : y * mh / sh;
        const Color32* srow = src + static_cast<size_t>(y) * sw;
        const std::uint8_t* mrow = msk + static_cast<size_t>(my) * mw;
        Color32* drow = dst + static_cast<size_t>(y) * sw;
        // A clear source row makes a clear row: not written when it is clear already, so the
        // picture's clear pages stay out of memory.
        const std::size_t span = static_cast<std::size_t>(dirty.w) * sizeof(Color32);
        if (AllZero(srow + dirty.x, span) && AllZero(drow + dirty.x, span)) continue;
        if (sameSize) {
            // Whole pixels as words (alpha is the top byte): no branch, so the loop stays short.
            for (int x = dirty.x; x < dirty.x + dirty.w; ++x) {
                std::uint32_t p;
                std::memcpy(&p, srow + x, sizeof p);
                const std::uint32_t t = (p >> 24) * mrow[x] + 127;
                p = (p & 0x00FFFFFFu) | (((t + 1 + (t >> 8)) >> 8) << 24);  // t / 255, exact here
                std::memcpy(static_cast<void*>(drow + x), &p, sizeof p);
            }
            continue;
        }
        for (int x = dirty.x; x < dirty.x + dirty.w; ++x) {
            Color32 p = srow[x];
            const std::uint8_t a = mrow[x * mw / sw];
            p.a = static_cast<std::uint8_t>((p.a * a + 127) / 255);
            drow[x] = p;
        }
    }
    out_->MarkChanged(dirty);
    out_->Upload();
    return *out_;
}

}  // namespace engine
