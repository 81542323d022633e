#pragma once
#include <memory>
#include <string>

#include "engine/render/AlphaMask.h"
#include "engine/render/MaskedPicture.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GreyPicture.h"
#include "engine/ui/HoleMask.h"

namespace engine {

enum class ImageType { Simple, Filled };
// Horizontal fills from the left (origin 0) or right (1); vertical from the bottom (0) or top (1);
// radial sweeps clockwise from the top.
enum class FillMethod { Horizontal, Vertical, Radial360 };

// Draws a sprite (or a plain colour without one) over its rectangle, tinted by its colour.
// A sprite that could not be found draws as a box in a colour of its name, labelled with it.
// Materials: a "_Mask" texture multiplies the alpha; the "UIGray" shader draws in grey; the
// "GuideMask" shader darkens the rectangle around a hole (HoleMask).
class Image : public Graphic {
public:
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;
    float fillAmount = 1;

    const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { sprite_ = std::move(sprite); }
    // Sizes the rectangle to the sprite's pixels.
    void SetNativeSize();

    void Draw(UiDrawContext& ctx) override;
    void ReadTemplate(const nlohmann::json& settings, TemplateReader& reader) override;
    void ForEachPicture(const std::function<void(const Texture&)>& visit) const override;
    void ReleaseMadePictures() override;

private:
    void DrawMissing(UiDrawContext& ctx);
    // The picture through the material; a grey one takes the tint in and leaves only its alpha.
    Texture* PictureToDraw(Color& tint);

    std::shared_ptr<Sprite> sprite_;
    MaskedPicture masked_;
    MaskedPicture alphaMasked_;
    GreyPicture grey_;
    HoleMask hole_;
    std::shared_ptr<Texture> label_;
    int labelSize_ = 0;
};

// Draws a whole texture (or a part of it, in 0..1 coordinates from the top-left).
class RawImage : public Graphic {
public:
    std::shared_ptr<Texture> texture;
    Rect uvRect{0, 0, 1, 1};

    void Draw(UiDrawContext& ctx) override;
    void ForEachPicture(const std::function<void(const Texture&)>& visit) const override;
};

}  // namespace engine
