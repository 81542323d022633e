#include "engine/ui/GreyPicture.h"

namespace engine {

Texture& GreyPicture::Compose(const std::shared_ptr<Texture>& source) {
    if (out_ && source_.lock() == source && version_ == source->Version()) return *out_;
    if (!out_ || out_->Width() != source->Width() || out_->Height() != source->Height())
        out_ = std::make_unique<Texture>(source->Width(), source->Height(), source->Name() + "(grey)");
    const size_t n = static_cast<size_t>(source->Width()) * source->Height();
    const Color32* src = source->Data();
    Color32* dst = out_->Data();
    for (size_t i = 0; i < n; ++i) {
        const auto y = static_cast<std::uint8_t>((src[i].r * 77 + src[i].g * 150 + src[i].b * 29) >> 8);
        dst[i] = {y, y, y, src[i].a};
    }
    out_->MarkChanged(out_->Bounds());
    source_ = source;
    version_ = source->Version();
    return *out_;
}

}  // namespace engine
