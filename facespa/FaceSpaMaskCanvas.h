#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/AlphaMask.h"

// The pixels, counters and stroke of one face-spa mask, apart from the scene: the 8-bit mask
// the picture is drawn through (the dress-up masks' kind, its edits published once a frame by
// the owner), the count of shape pixels to treat and of pixels painting changed, and the brush
// path that joins successive points with short curves.
//
// Mask values: apply mode starts the shape at 0 and paints 255 (painting reveals it); erase
// mode starts the shape at 255 and paints 0. Pixels outside the shape already hold the painted
// value, so painting them never counts.
class FaceSpaMaskCanvas {
public:
    int brushSize = 30;    // disc radius in mask pixels
    int rate = 30;         // completion tolerance in pixels
    int colorA = 0;        // pixels painting changed
    int _targetColor = 0;  // pixels of the shape
    bool hasLastPoint = false;
    engine::Vec2 lastPoint;     // screen pixels
    engine::Vec2 controlPoint;  // of the next curve; the screen origin at first
    float radius = 5;           // curve step in screen pixels
    float minMove = 1;          // a move of this or less paints nothing
    float oriaphValue = 0;      // a shape pixel still to treat
    float aphValue = 1;         // what painting writes
    bool Is0To1 = true;

    // `alpha` is the source picture's alpha, rows top to bottom.
    void Setup(int width, int height, std::vector<std::uint8_t> alpha, bool is0To1);
    // Clears the painting from the source again (the count restarts; the stroke is kept).
    void ReStart();

    // One disc at a point in mask pixels from the picture's centre, y up. Outside the picture's
    // rectangle (strict bounds, integer halves) nothing happens and the answer is false.
    bool Stamp(engine::Vec2 local);
    // One brush point in screen pixels: the new point, then the curve from the previous one,
    // each handed to `stamp`. The first point, and a move of `minMove` or less, only record it.
    void OnDrag(engine::Vec2 point, const std::function<void(engine::Vec2)>& stamp);
    // Start, n - 1 points of the quadratic curve with that control point, end.
    static std::vector<engine::Vec2> Beizier(engine::Vec2 control, engine::Vec2 start, engine::Vec2 end, int steps);

    // The painted count is within `rate` of the shape's.
    bool Reached() const;

    int Width() const { return width_; }
    int Height() const { return height_; }
    const std::shared_ptr<engine::AlphaMask>& Mask() const { return mask_; }
    std::uint8_t PaintValue() const { return paint_; }

private:
    struct RowSpans {
        static constexpr int kMax = 4;
        int n = 0;
        int from[kMax], to[kMax];
    };
    void Fill(std::uint8_t matching, std::uint8_t ifMatching, std::uint8_t otherwise);
    void PaintRow(int row, int from, int to);
    void Collect(int row, int from, int to);
    void Flush();
    void Publish();

    int width_ = 0, height_ = 0;
    std::vector<std::uint8_t> source_;
    std::shared_ptr<engine::AlphaMask> mask_ = std::make_shared<engine::AlphaMask>(0, 0);
    std::uint8_t start_ = 0, paint_ = 255;
    bool batching_ = false;       // inside OnDrag: spans wait in rows_ until the move ends
    std::vector<RowSpans> rows_;  // per mask row
    std::vector<int> touched_;    // rows holding spans
    engine::PixelRect dirty_;     // changed since the last publish
};
