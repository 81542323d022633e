#include "facespa/FaceSpaMaskCanvas.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "dressup/MakeUpMask.h"

namespace {
std::uint8_t ToByte(float a) { return static_cast<std::uint8_t>(std::clamp(a, 0.0f, 1.0f) * 255.0f + 0.5f); }
}  // namespace

void FaceSpaMaskCanvas::Setup(int width, int height, std::vector<std::uint8_t> alpha, bool is0To1) {
    width_ = std::max(0, width);
    height_ = std::max(0, height);
    source_ = std::move(alpha);
    source_.resize(static_cast<size_t>(width_) * height_, 0);
    Is0To1 = is0To1;
    oriaphValue = is0To1 ? 0.0f : 1.0f;
    aphValue = is0To1 ? 1.0f : 0.0f;
    start_ = ToByte(oriaphValue);
    paint_ = ToByte(aphValue);
    mask_ = std::make_shared<engine::AlphaMask>(width_, height_);
    // The shape (any alpha above 0) waits to be treated; the rest already holds the painted value.
    std::uint8_t* out = mask_->Data();
    _targetColor = 0;
    for (size_t i = 0; i < source_.size(); ++i) {
        const bool shape = source_[i] != 0;
        out[i] = shape ? start_ : paint_;
        _targetColor += shape;
    }
    mask_->MarkChanged(mask_->Bounds());
    colorA = 0;
}

void FaceSpaMaskCanvas::ReStart() {
    colorA = 0;
    // A source pixel holding the start value gets the painted one, every other the start value:
    // in apply mode that is the state right after the set-up.
    Fill(start_, paint_, start_);
}

void FaceSpaMaskCanvas::Fill(std::uint8_t matching, std::uint8_t ifMatching, std::uint8_t otherwise) {
    std::uint8_t* out = mask_->Data();
    for (size_t i = 0; i < source_.size(); ++i) out[i] = source_[i] == matching ? ifMatching : otherwise;
    mask_->MarkChanged(mask_->Bounds());
}

bool FaceSpaMaskCanvas::Stamp(engine::Vec2 local) {
    const int halfW = width_ / 2, halfH = height_ / 2;
    const float x = local.x, y = local.y;
    if (!(x > -halfW && x < halfW && y > -halfH && y < halfH)) return false;
    const int cx = static_cast<int>(x), cy = static_cast<int>(y);  // truncated toward zero
    const int r = brushSize;
    const float rr = static_cast<float>(r) * static_cast<float>(r);
    std::uint8_t* data = mask_->Data();
    const std::uint8_t value = paint_;
    int changed = 0;
    int minCol = width_, maxCol = -1, minRow = height_, maxRow = -1;
    for (int j = cy - r; j < cy + r; ++j) {
        const int up = j + halfH;  // rows counted upwards from the picture's bottom edge
        if (up < 0 || up >= height_) continue;
        const float dy = static_cast<float>(j) - y;
        const float dy2 = dy * dy;
        if (dy2 > rr) continue;
        auto inside = [&](int i) {
            const float dx = static_cast<float>(i) - x;
            return dx * dx + dy2 <= rr;
        };
        // The disc's columns on this row, found from the square root and settled by the exact test.
        const int first = std::max(cx - r, -halfW), last = std::min(cx + r - 1, width_ - 1 - halfW);
        const float s = std::sqrt(rr - dy2);
        int lo = std::max(first, static_cast<int>(std::ceil(x - s)));
        int hi = std::min(last, static_cast<int>(std::floor(x + s)));
        while (lo > first && inside(lo - 1)) --lo;
        while (lo <= hi && !inside(lo)) ++lo;
        while (hi < last && inside(hi + 1)) ++hi;
        while (hi >= lo && !inside(hi)) --hi;
        if (lo > hi) continue;
        const int row = height_ - 1 - up;
        std::uint8_t* line = data + static_cast<size_t>(row) * width_ + halfW;
        int rowChanged = 0, rowMin = hi + 1, rowMax = lo - 1;
        for (int i = lo; i <= hi; ++i) {
            if (line[i] == value) continue;
            line[i] = value;
            ++rowChanged;
            rowMin = std::min(rowMin, i);
            rowMax = i;
        }
        if (rowChanged == 0) continue;
        changed += rowChanged;
        minCol = std::min(minCol, rowMin + halfW);
        maxCol = std::max(maxCol, rowMax + halfW);
        minRow = std::min(minRow, row);
        maxRow = std::max(maxRow, row);
    }
    if (changed > 0) {
        colorA += changed;
        mask_->MarkChanged({minCol, minRow, maxCol - minCol + 1, maxRow - minRow + 1});
    }
    return true;
}

void FaceSpaMaskCanvas::OnDrag(engine::Vec2 point, const std::function<void(engine::Vec2)>& stamp) {
    const float d = (point - lastPoint).Length();
    if (!hasLastPoint || !(d > minMove)) {
        hasLastPoint = true;
        lastPoint = point;
        return;
    }
    stamp(point);
    const int steps = std::clamp(static_cast<int>(d / radius), 1, 10);
    const std::vector<engine::Vec2> curve = Beizier(controlPoint, lastPoint, point, steps);
    for (const engine::Vec2& q : curve) stamp(q);
    lastPoint = point;
    if (curve.size() >= 3) controlPoint = curve[curve.size() - 2];
}

std::vector<engine::Vec2> FaceSpaMaskCanvas::Beizier(engine::Vec2 control, engine::Vec2 start, engine::Vec2 end,
                                                     int steps) {
    return MakeUpMask::Beizier(control, start, end, steps);
}

bool FaceSpaMaskCanvas::Reached() const { return std::abs(colorA - _targetColor) <= rate; }
