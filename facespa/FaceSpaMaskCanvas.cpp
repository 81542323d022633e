#include "facespa/FaceSpaMaskCanvas.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "engine/core/Bezier.h"

namespace {
std::uint8_t ToByte(float a) { return static_cast<std::uint8_t>(std::clamp(a, 0.0f, 1.0f) * 255.0f + 0.5f); }

// How many of the n bytes differ from `value`, eight at a time: a byte of x ^ pattern is 0
// exactly where the pixel already holds the value; its top bit is then set where it is not.
int CountDiffering(const std::uint8_t* p, int n, std::uint8_t value) {
    constexpr std::uint64_t kLow7 = 0x7F7F7F7F7F7F7F7Full, kHigh = 0x8080808080808080ull, kOnes = 0x0101010101010101ull;
    const std::uint64_t pattern = kOnes * value;
    auto differing = [&](std::uint64_t word) {
        const std::uint64_t x = word ^ pattern;
        return (((x & kLow7) + kLow7) | x) & kHigh;
    };
    std::uint64_t word;
    if (n < 8) {
        int count = 0;
        for (int i = 0; i < n; ++i) count += p[i] != value;
        return count;
    }
    int count = 0, i = 0;
    for (; i + 8 <= n; i += 8) {
        std::memcpy(&word, p + i, sizeof word);
        count += static_cast<int>((differing(word) >> 7) * kOnes >> 56);
    }
    if (i < n) {
        // The last eight bytes again, without the ones already counted (bytes are little-endian).
        std::memcpy(&word, p + n - 8, sizeof word);
        const int fresh = n - i;
        const std::uint64_t keep = ~0ull << (8 * (8 - fresh));
        count += static_cast<int>(((differing(word) & keep) >> 7) * kOnes >> 56);
    }
    return count;
}

// Floor and ceiling of a float that fits an int.
int Floor(float v) {
    const int t = static_cast<int>(v);
    return t - (static_cast<float>(t) > v);
}
int Ceil(float v) {
    const int t = static_cast<int>(v);
    return t + (static_cast<float>(t) < v);
}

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
    rows_.assign(static_cast<size_t>(height_), RowSpans{});
    touched_.clear();
    dirty_ = {};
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
        int lo = std::max(first, Ceil(x - s));
        int hi = std::min(last, Floor(x + s));
        // Rounding can put the root's bounds one column off the exact test.
        if (lo > first && inside(lo - 1)) --lo;
        if (lo <= hi && !inside(lo)) ++lo;
        if (hi < last && inside(hi + 1)) ++hi;
        if (hi >= lo && !inside(hi)) --hi;
        if (lo > hi) continue;
        const int row = height_ - 1 - up;
        if (batching_)
            Collect(row, lo + halfW, hi + halfW);
        else
            PaintRow(row, lo + halfW, hi + halfW);
    }
    if (!batching_) Publish();
    return true;
}

void FaceSpaMaskCanvas::PaintRow(int row, int from, int to) {
    std::uint8_t* line = mask_->Data() + static_cast<size_t>(row) * width_;
    // Only the changed pixels count; the span is written whole (the rest already holds the
    // value), and the span bounds the published rectangle.
    const int changed = CountDiffering(line + from, to - from + 1, paint_);
    if (changed == 0) return;
    std::memset(line + from, paint_, static_cast<size_t>(to - from + 1));
    colorA += changed;
    dirty_ = dirty_.Union({from, row, to - from + 1, 1});
}

void FaceSpaMaskCanvas::Publish() {
    if (!dirty_.Empty()) mask_->MarkChanged(dirty_);
    dirty_ = {};
}

// The discs of one brush move overlap heavily: their spans are joined per row first, so every
// pixel is read once a move. Painting is the same value everywhere, so the result and the count
// do not depend on the order.
void FaceSpaMaskCanvas::Collect(int row, int from, int to) {
    RowSpans& spans = rows_[static_cast<size_t>(row)];
    if (spans.n == 0) touched_.push_back(row);
    for (int k = 0; k < spans.n; ++k)
        if (from <= spans.to[k] + 1 && to >= spans.from[k] - 1) {
            spans.from[k] = std::min(spans.from[k], from);
            spans.to[k] = std::max(spans.to[k], to);
            return;  // spans joined here may now touch another; painting both is still exact
        }
    if (spans.n == RowSpans::kMax) {  // full: paint what is held, keep collecting
        for (int k = 0; k < spans.n; ++k) PaintRow(row, spans.from[k], spans.to[k]);
        spans.n = 0;
    }
    spans.from[spans.n] = from;
    spans.to[spans.n] = to;
    ++spans.n;
}

void FaceSpaMaskCanvas::Flush() {
    for (int row : touched_) {
        RowSpans& spans = rows_[static_cast<size_t>(row)];
        for (int k = 0; k < spans.n; ++k) PaintRow(row, spans.from[k], spans.to[k]);
        spans.n = 0;
    }
    touched_.clear();
    Publish();
}

void FaceSpaMaskCanvas::OnDrag(engine::Vec2 point, const std::function<void(engine::Vec2)>& stamp) {
    const float d = (point - lastPoint).Length();
    if (!hasLastPoint || !(d > minMove)) {
        hasLastPoint = true;
        lastPoint = point;
        return;
    }
    const int steps = std::clamp(static_cast<int>(d / radius), 1, 10);
    const std::vector<engine::Vec2> curve = Beizier(controlPoint, lastPoint, point, steps);
    batching_ = true;
    stamp(point);
    for (const engine::Vec2& q : curve) stamp(q);
    batching_ = false;
    Flush();
    lastPoint = point;
    if (curve.size() >= 3) controlPoint = curve[curve.size() - 2];
}

std::vector<engine::Vec2> FaceSpaMaskCanvas::Beizier(engine::Vec2 control, engine::Vec2 start, engine::Vec2 end,
                                                     int steps) {
    return engine::SampleQuadraticBezier(start, control, end, steps);
}

bool FaceSpaMaskCanvas::Reached() const { return std::abs(colorA - _targetColor) <= rate; }
