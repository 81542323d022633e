#pragma once
#include <cstdint>
#include <memory>

#include "engine/render/Texture.h"

namespace engine {

// The picture an image shows under a mask material: the source's pixels with their alpha
// multiplied by the mask's. Only what changed in either since the last use is recomputed,
// so painting a small stroke into the mask re-sends only that rectangle.
class MaskedPicture {
public:
    // The composed picture, the size of source; the mask is stretched over the whole source.
    Texture& Compose(const std::shared_ptr<Texture>& source, const std::shared_ptr<Texture>& mask);
    // Frees the composed picture; the next Compose makes it anew.
    void Release() { out_.reset(); }

private:
    std::weak_ptr<Texture> source_, mask_;
    std::uint64_t sourceVersion_ = 0, maskVersion_ = 0;
    std::unique_ptr<Texture> out_;
};

}  // namespace engine
