#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/LayoutInput.h"
#include "engine/render/PixelRect.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextAlign.h"
#include "engine/ui/VertexHelper.h"

namespace engine {

class Texture;

// A UTF-8 text drawn with the game's font at screen resolution: size in canvas units,
// alignment inside the rectangle, wrapping at its width, line spacing and an outline. With a mesh
// effect on its object (MeshModifier), the text is drawn from the mesh the effect leaves.
class Text : public Graphic, public LayoutInput {
public:
    std::string text;
    int fontSize = 32;
    TextAlign alignment = TextAlign::UpperLeft;
    bool wrap = true;
    float lineSpacing = 1;
    int outlineWidth = 0;  // canvas units
    Color outlineColor = kBlack;

    void SetText(std::string t) { text = std::move(t); }
    // Size the text wants, in canvas units: unwrapped width, and height at the current width.
    float PreferredWidth();
    float PreferredHeight();
    std::uint64_t LayoutFingerprint() const override;

    void Draw(UiDrawContext& ctx) override;
    void ReadTemplate(const nlohmann::json& settings, TemplateReader& reader) override;

private:
    struct Key {
        std::string text;
        int pixelSize = 0, wrapWidth = 0, outline = 0;
        Color color, outlineColor;
        TextAlign align = TextAlign::UpperLeft;
        float lineSpacing = 1;
        bool operator==(const Key&) const = default;
    };
    FontLibrary& Fonts();
    // The glyph block through the mesh effects on this object, and the outline they leave.
    void DrawMesh(UiDrawContext& ctx, const Rect& block, float scale, float alpha,
                  const std::vector<MeshModifier*>& modifiers);

    // Reports where the letters land to the frame's checks.
    void Check(UiDrawContext& ctx, const Rect& block, float scale, float pad);

    Key key_;
    std::shared_ptr<Texture> picture_;
    PixelRect letters_;  // the inked pixels of picture_, found when a check first asks
    bool lettersFound_ = false;
    std::shared_ptr<Texture> outlined_;  // picture_ with the mesh's outline, made when either changes
    std::shared_ptr<Texture> outlinedFrom_;
    int outlinedPad_ = 0;
    Color outlinedColor_;
};

}  // namespace engine
