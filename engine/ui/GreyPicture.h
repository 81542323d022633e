#pragma once
#include <cstdint>
#include <memory>

#include "engine/render/Texture.h"

namespace engine {

// The grey look of a disabled control: a source's pixels as luminance, alpha kept; redone
// only when the source changes.
class GreyPicture {
public:
    static constexpr const char* kShader = "UIGray";
    Texture& Compose(const std::shared_ptr<Texture>& source);

private:
    std::weak_ptr<Texture> source_;
    std::uint64_t version_ = 0;
    std::unique_ptr<Texture> out_;
};

}  // namespace engine
