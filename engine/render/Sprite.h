#pragma once
#include <memory>
#include <string>

#include "engine/render/PixelRect.h"
#include "engine/render/Texture.h"

namespace engine {

// A rectangle of a texture, drawn by images. A sprite with no texture stands for a
// picture that could not be found and draws as a labelled box.
class Sprite {
public:
    Sprite(std::shared_ptr<Texture> texture, PixelRect rect, std::string name)
        : texture_(std::move(texture)), rect_(rect), name_(std::move(name)) {}

    static std::shared_ptr<Sprite> FromTexture(std::shared_ptr<Texture> texture, std::string name) {
        PixelRect r = texture->Bounds();
        return std::make_shared<Sprite>(std::move(texture), r, std::move(name));
    }
    static std::shared_ptr<Sprite> Missing(std::string name) {
        return std::make_shared<Sprite>(nullptr, PixelRect{0, 0, 100, 100}, std::move(name));
    }

    bool IsMissing() const { return texture_ == nullptr; }
    const std::shared_ptr<Texture>& GetTexture() const { return texture_; }
    const PixelRect& Rect() const { return rect_; }
    const std::string& Name() const { return name_; }
    int Width() const { return rect_.w; }
    int Height() const { return rect_.h; }

private:
    std::shared_ptr<Texture> texture_;
    PixelRect rect_;
    std::string name_;
};

// The colour of a missing sprite's box: stable for a name, different between names.
Color MissingSpriteColor(const std::string& name);

}  // namespace engine
