#include "engine/render/MaskedPicture.h"

#include <bit>
#include <cmath>
#include <cstddef>
#include <cstring>

#include "engine/render/AlphaMask.h"

namespace engine {

namespace {
// The same-size loop reads a pixel as one word with alpha in its top byte.
static_assert(std::endian::native == std::endian::little && sizeof(Color32) == 4);

// A mask's alpha bytes: the first, and kStep bytes from one to the next (1 for an alpha mask,
// a pixel's size for a mask picture).
inline const std::uint8_t* AlphaBytes(Texture& mask) {
    return reinterpret_cast<const std::uint8_t*>(mask.Data()) + offsetof(Color32, a);
}
inline const std::uint8_t* AlphaBytes(AlphaMask& mask) { return mask.Data(); }
template <class Mask>
constexpr std::size_t kStep = sizeof(Color32);
template <>
constexpr std::size_t kStep<AlphaMask> = 1;

template <std::size_t step>
void ComposeRows(const Color32* src, const std::uint8_t* msk, Color32* dst, int sw, int sh, int mw, int mh,
                 PixelRect dirty) {
    const bool sameSize = sw == mw && sh == mh;
    for (int y = dirty.y; y < dirty.y + dirty.h; ++y) {
        const int my = sameSize ? y : y * mh / sh;
        const Color32* srow = src + static_cast<size_t>(y) * sw;
        const std::uint8_t* mrow = msk + static_cast<size_t>(my) * mw * step;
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
                const std::uint32_t t = (p >> 24) * mrow[static_cast<size_t>(x) * step] + 127;
                p = (p & 0x00FFFFFFu) | (((t + 1 + (t >> 8)) >> 8) << 24);  // t / 255, exact here
                std::memcpy(static_cast<void*>(drow + x), &p, sizeof p);
            }
            continue;
        }
        for (int x = dirty.x; x < dirty.x + dirty.w; ++x) {
            Color32 p = srow[x];
            const std::uint8_t a = mrow[static_cast<size_t>(x * mw / sw) * step];
            p.a = static_cast<std::uint8_t>((p.a * a + 127) / 255);
            drow[x] = p;
        }
    }
}
}  // namespace

Texture& MaskedPicture::Compose(const std::shared_ptr<Texture>& source, const std::shared_ptr<Texture>& mask) {
    return ComposeThrough(source, mask);
}

Texture& MaskedPicture::Compose(const std::shared_ptr<Texture>& source, const std::shared_ptr<AlphaMask>& mask) {
    return ComposeThrough(source, mask);
}

template <class Mask>
Texture& MaskedPicture::ComposeThrough(const std::shared_ptr<Texture>& source, const std::shared_ptr<Mask>& mask) {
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
                // Mask pixels map onto source pixels by the ratio of the two sizes.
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

    const Color32* src = source->Data();
    const std::uint8_t* msk = AlphaBytes(*mask);
    ComposeRows<kStep<Mask>>(src, msk, out_->Data(), sw, sh, mw, mh, dirty);
    out_->MarkChanged(dirty);
    out_->Upload();
    return *out_;
}

}  // namespace engine
