/*
 * Turns pointer movement into discs written to an image's alpha mask. OnStart has to run first,
 * because it gives the image its material and a uniformly filled mask, and PaintDisc does nothing
 * without one. Set0To1 then names the tool to follow and the value to write. Each frame OnUpdate
 * lets Maskspa poll the pointer and pass the tool's tip to OnDrag, which spreads discs along the
 * path since the last point. PaintDisc changes the pixels and records their rectangle, and
 * OnUpdate uploads what is pending.
 */
#include "dressup/MakeUpMask.h"

#include <algorithm>
#include <cmath>

#include "engine/core/App.h"
#include "engine/core/Bezier.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ScreenSpace.h"
#include "game/GameManager.h"

namespace {
// Adding 0.5 before the cast rounds to the nearest byte: 0.5 gives 127.5 + 0.5 = 128, while 1
// gives 255.5 and is cut to 255.
std::uint8_t ToByte(float a) { return static_cast<std::uint8_t>(std::clamp(a, 0.0f, 1.0f) * 255.0f + 0.5f); }
}  // namespace

engine::Image* MakeUpMask::M_Img() {
    if (!img_) img_ = engine::Ref<engine::Image>(GetComponent<engine::Image>());
    return img_.get();
}

void MakeUpMask::OnStart(bool is0To1) {
    engine::Image* img = M_Img();
    if (!img) return;
    Is0To1 = is0To1;
    auto shared = GameManager::Instance()->MakeUpMat();
    // The mask is set on the material, so each image needs its own clone; on a shared one, a new
    // mask would replace that of every other picture.
    maskMaterial = shared ? shared->Clone() : std::make_shared<engine::Material>("MakeUpMask");
    img->SetMaterial(maskMaterial);
    oriaphValue = is0To1 ? 0.0f : 1.0f;
    aphValue = is0To1 ? 1.0f : 0.0f;
    const auto& sprite = img->sprite();
    maskSource = sprite ? sprite->GetTexture() : nullptr;
    // The texture's size wins over the sprite's. With neither, both sizes are 0 and PaintDisc
    // returns before touching pixels.
    maskWidth = maskSource ? maskSource->Width() : sprite ? sprite->Width() : 0;
    maskHeight = maskSource ? maskSource->Height() : sprite ? sprite->Height() : 0;
    // Only the mask's alpha is ever read, so the source's colours are not copied into it.
    maskTexture = std::make_shared<engine::AlphaMask>(maskWidth, maskHeight, ToByte(oriaphValue));
    maskTexture->MarkChanged(maskTexture->Bounds());
    maskTexture->Upload();
    maskMaterial->SetAlphaMask(engine::Material::kMask, maskTexture);
}

// Leaves maskTexture alone, so a mask can change between revealing and erasing without losing
// earlier strokes.
void MakeUpMask::Set0To1(bool is0To1, engine::SceneObject* tool, engine::Vec3 offset) {
    toolRect = engine::Ref<engine::SceneObject>(tool);
    offsetPos = offset;
    Is0To1 = is0To1;
    oriaphValue = is0To1 ? 0.0f : 1.0f;
    aphValue = is0To1 ? 1.0f : 0.0f;
}

void MakeUpMask::OnUpdate() {
    Maskspa();
    // However many discs this frame wrote, the picture takes their rectangle once.
    if (maskTexture && !maskTexture->PendingUpload().Empty()) maskTexture->Upload();
}

void MakeUpMask::Maskspa() {
    engine::App* app = engine::App::TryCurrent();
    if (!app) return;
    const auto& pointer = app->Service<engine::EventSystem>();
    const engine::Vec2 at = pointer.PointerPosition();
    if (pointer.PointerWentDownThisFrame()) lastPoint = at;
    if (pointer.PointerHeld()) {
        if (!touchStarted) {
            lastPoint = at;
            touchStarted = true;
        }
        engine::Image* img = M_Img();
        engine::SceneObject* tool = toolRect.get();
        if (img && img->raycastTarget && tool) {
            // The offset is in the tool's canvas units, so the brush stays under the drawn tip at
            // any screen size, also after the window is resized.
            const engine::Vec2 brush = engine::ScreenSpace::PointFrom(*tool, offsetPos.xy());
            OnDrag({brush.x, brush.y, 0});
        }
    }
    if (pointer.PointerWentUpThisFrame()) {
        touchStarted = false;
        lastPoint = {-10000, -10000};
    }
}

void MakeUpMask::OnDrag(engine::Vec3 screenPoint) {
    const engine::Vec2 p = screenPoint.xy();
    // The very first point has no predecessor to draw from, so it is stored and nothing is
    // painted.
    if (!hasLastPoint) {
        hasLastPoint = true;
        lastPoint = p;
        return;
    }
    const float d = (p - lastPoint).Length();
    // The stored point advances even when the move is too short to paint, so the distance is
    // measured from the previous call, not from the last disc.
    if (d <= minMove) {
        lastPoint = p;
        return;
    }
    PaintDisc(p);
    // About one curve step per radius of travel: 23 pixels at radius 5 give 4 steps. The lower
    // limit keeps short moves at one step, and the upper one caps a jump of 200 pixels at 10
    // instead of 40.
    const int steps = std::clamp(static_cast<int>(d / radius), 1, 10);
    const std::vector<engine::Vec2> points = Beizier(controlPoint, lastPoint, p, steps);
    for (const engine::Vec2& q : points) PaintDisc(q);
    lastPoint = p;
    controlPoint = points.back();
}

std::vector<engine::Vec2> MakeUpMask::Beizier(engine::Vec2 control, engine::Vec2 start, engine::Vec2 end, int steps) {
    return engine::SampleQuadraticBezier(start, control, end, steps);
}

void MakeUpMask::PaintDisc(engine::Vec2 screenPoint) {
    engine::Image* img = M_Img();
    if (!img || !maskTexture || maskWidth <= 0 || maskHeight <= 0) return;
    ++discs_;
    const engine::Vec3 world = engine::Camera::ScreenToWorld(screenPoint);
    const engine::Rect r = img->rect().rect();
    engine::Vec2 local = img->rect().worldToLocal().Apply(world.xy()) - r.center();
    // At native size one local unit is one mask pixel; a resized image maps proportionally.
    if (r.width > 0) local.x *= maskWidth / r.width;
    if (r.height > 0) local.y *= maskHeight / r.height;
    const int halfW = maskWidth / 2, halfH = maskHeight / 2;
    const float x = local.x, y = local.y;
    // Only the disc's centre is tested here; a disc centred near the edge is clipped pixel by
    // pixel in the loops. Written as negated ranges, the test also rejects NaN.
    if (!(x > -halfW && x < halfW) || !(y > -halfH && y < halfH)) return;

    const int cx = static_cast<int>(x), cy = static_cast<int>(y);
    const int rr = brushRadius;
    const std::uint8_t value = ToByte(aphValue);
    std::uint8_t* data = maskTexture->Data();
    // The bounds start inverted, so the first changed pixel sets all four and maxCol stays -1 if
    // nothing changes.
    int minCol = maskWidth, maxCol = -1, minRow = maskHeight, maxRow = -1;
    for (int j = cy - rr; j < cy + rr; ++j) {
        const int up = j + halfH;  // rows counted upwards from the picture's bottom edge
        if (up < 0 || up >= maskHeight) continue;
        // Mask rows run from the top: with a height of 100, j = -50 gives up = 0 and row 99, the
        // last one.
        const int row = maskHeight - 1 - up;
        std::uint8_t* line = data + static_cast<size_t>(row) * maskWidth;
        const float dy = j - y;
        for (int i = cx - rr; i < cx + rr; ++i) {
            const int col = i + halfW;
            if (col < 0 || col >= maskWidth) continue;
            const float dx = i - x;
            if (dx * dx + dy * dy > static_cast<float>(rr * rr)) continue;
            // Pixels that already hold the value are skipped, so painting over a finished area
            // marks nothing and causes no upload.
            if (line[col] == value) continue;
            line[col] = value;
            minCol = std::min(minCol, col);
            maxCol = std::max(maxCol, col);
            minRow = std::min(minRow, row);
            maxRow = std::max(maxRow, row);
        }
    }
    // Both limits are inclusive, hence the + 1: columns 10 to 14 are 5 wide.
    if (maxCol >= 0) maskTexture->MarkChanged({minCol, minRow, maxCol - minCol + 1, maxRow - minRow + 1});
}
