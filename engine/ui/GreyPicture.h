#pragma once
#include <cstdint>
#include <memory>

#include "engine/core/Color.h"
#include "engine/render/Texture.h"

namespace engine {

// The grey look of a disabled control: a source's pixels tinted by the image's colour, then
// turned to luminance, alpha kept (drawn untinted afterwards, so the colour cannot colour it
// again); redone only when the source or the colour changes.
class GreyPicture {
public:
    static constexpr const char* kShader = "UIGray";
    Texture& Compose(const std::shared_ptr<Texture>& source, Color tint = kWhite);
    // The luminance of a colour, alpha kept: what a grey image without a picture fills with.
    static Color Grey(Color c);
    // Frees the grey picture; the next Compose makes it anew.
    void Release() { out_.reset(); }

private:
    std::weak_ptr<Texture> source_;
    std::uint64_t version_ = 0;
    Color32 tint_;
    std::unique_ptr<Texture> out_;
};

}  // namespace engine
