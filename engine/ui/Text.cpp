#include "engine/ui/Text.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/App.h"
#include "engine/platform/FontLibrary.h"
#include "engine/core/SceneObject.h"
#include "engine/render/TextRenderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/UiJson.h"
#include "engine/ui/UiServices.h"

namespace engine {

FontLibrary& Text::Fonts() { return App::Current().Service<UiServices>().fonts(); }

float Text::PreferredWidth() {
    TextStyle style;
    style.pixelSize = fontSize;
    style.lineSpacing = lineSpacing;
    style.outline = outlineWidth;
    return static_cast<float>(TextRenderer::Measure(Fonts(), text, style, 0).width);
}

float Text::PreferredHeight() {
    TextStyle style;
    style.pixelSize = fontSize;
    style.lineSpacing = lineSpacing;
    style.outline = outlineWidth;
    const int width = wrap ? static_cast<int>(rect().size().x) : 0;
    return static_cast<float>(TextRenderer::Measure(Fonts(), text, style, width).height);
}

void Text::Draw(UiDrawContext& ctx) {
    if (text.empty()) return;
    const Color tint = Tinted(ctx);
    if (tint.a <= 0) return;
    const float scale = std::fabs(rect().lossyScale().x) > 0 ? std::fabs(rect().lossyScale().x) : 1;
    const Rect local = rect().rect();
    Key key{text,
            std::max(1, static_cast<int>(std::lround(fontSize * scale))),
            wrap ? std::max(1, static_cast<int>(std::lround(local.width * scale))) : 0,
            static_cast<int>(std::lround(outlineWidth * scale)),
            {color.r, color.g, color.b, 1},
            outlineColor,
            alignment,
            lineSpacing};
    if (!picture_ || !(key == key_)) {
        TextStyle style;
        style.pixelSize = key.pixelSize;
        style.color = key.color;
        style.align = alignment;
        style.lineSpacing = lineSpacing;
        style.outline = key.outline;
        style.outlineColor = outlineColor;
        picture_ = TextRenderer::Render(ctx.fonts, text, style, key.wrapWidth);
        key_ = key;
    }
    if (!picture_) return;
    // The block in own units, placed in the rectangle by the alignment.
    const float bw = picture_->Width() / scale, bh = picture_->Height() / scale;
    const int h = HorizontalPart(alignment), v = VerticalPart(alignment);
    Rect block{local.x, local.y, bw, bh};
    block.x = h == 0 ? local.x : h == 1 ? local.x + (local.width - bw) / 2 : local.x + local.width - bw;
    block.y = v == 0 ? local.y + local.height - bh : v == 1 ? local.y + (local.height - bh) / 2 : local.y;
    ScreenPoint q[4];
    ScreenQuadOf(block, ctx.screenHeight, q);
    ctx.renderer.DrawTexture(*picture_, picture_->Bounds(), q, {1, 1, 1, tint.a});
}

void Text::ReadTemplate(const nlohmann::json& s, TemplateReader& reader) {
    Graphic::ReadTemplate(s, reader);
    text = s.value("text", text);
    fontSize = s.value("size", fontSize);
    if (s.contains("alignment")) alignment = ReadTextAlign(s["alignment"].get<std::string>());
    wrap = s.value("wrap", wrap);
    lineSpacing = s.value("lineSpacing", lineSpacing);
    outlineWidth = s.value("outlineWidth", outlineWidth);
    if (s.contains("outlineColor")) outlineColor = ReadColor(s["outlineColor"]);
}

}  // namespace engine
