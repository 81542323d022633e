/*
 * Holds the mask's bytes and tracks which part of them changed. Edits grow one pending rectangle,
 * and an upload turns it into a numbered history entry, from which each reader asks for what is
 * new since the version it last saw.
 */
#include "engine/render/AlphaMask.h"

#include <algorithm>

namespace engine {

namespace {
constexpr size_t kHistory = 16;
}  // namespace

AlphaMask::AlphaMask(int width, int height, std::uint8_t value)
    : width_(std::max(0, width)), height_(std::max(0, height)), data_(static_cast<size_t>(width_) * height_, value) {}

void AlphaMask::Set(int x, int y, std::uint8_t a) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    data_[static_cast<size_t>(y) * width_ + x] = a;
    MarkChanged({x, y, 1, 1});
}

void AlphaMask::Fill(std::uint8_t a) {
    std::fill(data_.begin(), data_.end(), a);
    MarkChanged(Bounds());
}

void AlphaMask::MarkChanged(PixelRect rect) { pending_ = pending_.Union(rect.Intersect(Bounds())); }

void AlphaMask::Upload() {
    lastUpload_ = pending_;
    if (pending_.Empty()) return;
    ++uploads_;
    uploadedPixels_ += static_cast<std::uint64_t>(pending_.w) * pending_.h;
    ++version_;
    if (history_.size() >= kHistory) history_.erase(history_.begin());
    history_.push_back({version_, pending_});
    pending_ = {};
}

PixelRect AlphaMask::ChangedSince(std::uint64_t version) const {
    if (version >= version_) return {};
    // The version right after the caller's has left the history, so the whole mask counts as
    // changed. After 17 uploads the history holds versions 3 to 18: asking from 2 still gets a
    // union, from 1 everything.
    if (history_.empty() || history_.front().version > version + 1) return Bounds();
    PixelRect out;
    for (const auto& c : history_)
        if (c.version > version) out = out.Union(c.rect);
    return out;
}

}  // namespace engine
