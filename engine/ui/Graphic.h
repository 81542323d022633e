#pragma once
#include <functional>
#include <memory>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/render/Renderer.h"

namespace engine {

class DrawChecks;
class FontLibrary;
class Material;
class Texture;

// What a widget draws with: the renderer, the fonts, the alpha of the canvas groups above, and
// the checks of the frame when a test asks for them.
struct UiDrawContext {
    Renderer& renderer;
    FontLibrary& fonts;
    float screenHeight;
    float alpha = 1;
    DrawChecks* checks = nullptr;
};

// Base of everything that draws in a canvas and can catch touches (images, texts).
class Graphic : public Component {
public:
    Color color = kWhite;
    bool raycastTarget = true;

    virtual void Draw(UiDrawContext& ctx) = 0;

    // The material this graphic draws with; null draws plainly. Images get their own copy
    // when a screen changes it per image.
    const std::shared_ptr<Material>& material() const { return material_; }
    void SetMaterial(std::shared_ptr<Material> m) { material_ = std::move(m); }

    // The pictures it draws from (the material's here): while it may draw, their pixels stay.
    virtual void ForEachPicture(const std::function<void(const Texture&)>& visit) const;
    // It does not draw now: pictures it made from others (masked, grey) go, made again if it draws.
    virtual void ReleaseMadePictures() {}

    void SetAlpha(float a) { color.a = a; }
    // Whether a world point (y up) falls inside this graphic's turned and scaled rectangle.
    bool Contains(Vec2 world) const;
    // The rectangle's corners on screen (y down): top-left, top-right, bottom-right, bottom-left.
    void ScreenQuad(float screenHeight, ScreenPoint out[4]) const;

    void ReadTemplate(const nlohmann::json& settings, TemplateReader& reader) override;

protected:
    // Corners on screen of a sub-rectangle given in own coordinates (origin at the pivot).
    void ScreenQuadOf(const Rect& local, float screenHeight, ScreenPoint out[4]) const;
    Color Tinted(const UiDrawContext& ctx) const { return {color.r, color.g, color.b, color.a * ctx.alpha}; }

private:
    std::shared_ptr<Material> material_;
};

}  // namespace engine
