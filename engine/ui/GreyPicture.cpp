/*
 * Builds a grey copy of a texture on the CPU and keeps it until the source, its version or the
 * tint changes.
 */
#include "engine/ui/GreyPicture.h"

namespace engine {

namespace {
std::uint8_t Luminance(unsigned r, unsigned g, unsigned b) {
    // The weights add up to 256, so the shift by 8 keeps the result within a byte: white gives 255
    // * 256 >> 8 = 255.
    return static_cast<std::uint8_t>((r * 77 + g * 150 + b * 29) >> 8);
}
}  // namespace

Color GreyPicture::Grey(Color c) {
    const Color32 k = Color32::From(c);
    const float y = Luminance(k.r, k.g, k.b) / 255.0f;
    return {y, y, y, c.a};
}

Texture& GreyPicture::Compose(const std::shared_ptr<Texture>& source, Color tint) {
    // Alpha is fixed at 1, so fading the image does not force a new copy.
    const Color32 t = Color32::From({tint.r, tint.g, tint.b, 1});
    if (out_ && source_.lock() == source && version_ == source->Version() && tint_ == t) return *out_;
    // The old buffer is written over when the size still matches.
    if (!out_ || out_->Width() != source->Width() || out_->Height() != source->Height())
        out_ = std::make_unique<Texture>(source->Width(), source->Height(), source->Name() + "(grey)",
                                         Texture::PixelMemory::Pages);
    const size_t n = static_cast<size_t>(source->Width()) * source->Height();
    const Color32* src = source->Data();
    Color32* dst = out_->Data();
    for (size_t i = 0; i < n; ++i) {
        const auto y = Luminance(src[i].r * t.r / 255u, src[i].g * t.g / 255u, src[i].b * t.b / 255u);
        dst[i] = {y, y, y, src[i].a};
    }
    out_->MarkChanged(out_->Bounds());
    source_ = source;
    version_ = source->Version();
    tint_ = t;
    return *out_;
}

}  // namespace engine
