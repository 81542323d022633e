/*
 * Keeps an output texture of the source's pixels under the mask and redoes only the rectangle that
 * needs it. Compose decides between a full rebuild and an update, gathers the changed rectangle,
 * composes its pixels row by row and uploads them. The versions stored by one call are what the
 * next call measures changes from.
 */
#include "engine/ui/MaskedPicture.h"

#include <cmath>

namespace engine {

Texture& MaskedPicture::Compose(const std::shared_ptr<Texture>& source, const std::shared_ptr<Texture>& mask) {
    // A destroyed texture locks to null, so a new one at the same address is not mistaken for it.
    // A source that changed size also forces a rebuild, since the rows of out_ are addressed with
    // the source's width.
    const bool fresh = !out_ || source_.lock() != source || mask_.lock() != mask || out_->Width() != source->Width() ||
                       out_->Height() != source->Height();
    PixelRect dirty;
    if (fresh) {
        out_ = std::make_unique<Texture>(source->Width(), source->Height(), source->Name() + "(masked)",
                                         Texture::PixelMemory::Pages);
        source_ = source;
        mask_ = mask;
        dirty = source->Bounds();
    } else {
        dirty = source->ChangedSince(sourceVersion_);
        PixelRect m = mask->ChangedSince(maskVersion_);
        if (!m.Empty()) {
            // Mask pixels map onto source pixels by the ratio of the two sizes.
            float sx = static_cast<float>(source->Width()) / mask->Width();
            float sy = static_cast<float>(source->Height()) / mask->Height();
            // Start and end are rounded outwards so partly covered source pixels are redone too.
            // With sx = 2.5, mask columns 3 and 4 span 7.5 to 12.5, which gives source columns 7
            // to 12.
            int x0 = static_cast<int>(std::floor(m.x * sx)), y0 = static_cast<int>(std::floor(m.y * sy));
            int x1 = static_cast<int>(std::ceil((m.x + m.w) * sx)), y1 = static_cast<int>(std::ceil((m.y + m.h) * sy));
            dirty = dirty.Union(PixelRect{x0, y0, x1 - x0, y1 - y0}.Intersect(source->Bounds()));
        }
    }
    sourceVersion_ = source->Version();
    maskVersion_ = mask->Version();
    if (dirty.Empty()) return *out_;

    const int sw = source->Width(), sh = source->Height(), mw = mask->Width(), mh = mask->Height();
    const Color32* src = source->Data();
    const Color32* msk = mask->Data();
    Color32* dst = out_->Data();
    const bool sameSize = sw == mw && sh == mh;
    for (int y = dirty.y; y < dirty.y + dirty.h; ++y) {
        // Integer division picks the mask row and stays inside the mask: with 100 source rows and
        // 40 mask rows, row 99 reads 3960 / 100 = 39, the last one.
        const int my = sameSize ? y : y * mh / sh;
        const Color32* srow = src + static_cast<size_t>(y) * sw;
        const Color32* mrow = msk + static_cast<size_t>(my) * mw;
        Color32* drow = dst + static_cast<size_t>(y) * sw;
        // A clear source row makes a clear row: not written when it is clear already.
        const std::size_t span = static_cast<std::size_t>(dirty.w) * sizeof(Color32);
        if (AllZero(srow + dirty.x, span) && AllZero(drow + dirty.x, span)) continue;
        for (int x = dirty.x; x < dirty.x + dirty.w; ++x) {
            Color32 p = srow[x];
            const int mx = sameSize ? x : x * mw / sw;
            // Adding 127 rounds to the nearest value: 128 under 128 is 16511 / 255 = 64. A mask
            // alpha of 255 leaves the pixel as it was.
            p.a = static_cast<std::uint8_t>((p.a * mrow[mx].a + 127) / 255);
            drow[x] = p;
        }
    }
    out_->MarkChanged(dirty);
    out_->Upload();
    return *out_;
}

}  // namespace engine
