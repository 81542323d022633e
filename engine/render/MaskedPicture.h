#pragma once
#include <cstdint>
#include <memory>

#include "engine/render/Texture.h"

namespace engine {

class AlphaMask;

// The picture an image shows through a mask: the source's pixels with their alpha multiplied by
// the mask's (a mask picture's alpha, or an alpha mask's only channel). Only what changed in
// either since the last use is recomputed, so painting a small stroke into the mask re-sends
// only that rectangle.
class MaskedPicture {
public:
    // The composed picture, the size of source; the mask is stretched over the whole source.
    Texture& Compose(const std::shared_ptr<Texture>& source, const std::shared_ptr<Texture>& mask);
    Texture& Compose(const std::shared_ptr<Texture>& source, const std::shared_ptr<AlphaMask>& mask);
    // Frees the composed picture; the next Compose makes it anew.
    void Release() { out_.reset(); }

private:
    template <class Mask>
    Texture& ComposeThrough(const std::shared_ptr<Texture>& source, const std::shared_ptr<Mask>& mask);

    std::weak_ptr<Texture> source_;
    std::weak_ptr<const void> mask_;  // either kind: a new mask of either kind starts afresh
    std::uint64_t sourceVersion_ = 0, maskVersion_ = 0;
    std::unique_ptr<Texture> out_;
};

}  // namespace engine
