/*
 * Collects what looks wrong in drawn frames: letters that run out of the screen or of their own
 * rectangle, and pictures that were missing. The drawing code starts each frame with BeginFrame,
 * mirrors its clip rectangles here and reports texts and placeholders as it meets them. Findings
 * pass the allow-list, are kept once each across frames, and come out as one text report.
 */
#include "engine/render/DrawChecks.h"

#include <sstream>
#include <stdexcept>

#include "engine/core/SceneObject.h"

namespace engine {

namespace {

// Letters may stand this many pixels out of a rectangle: antialiasing and rounding.
constexpr int kSlack = 2;

// Glob match where "*" stands for any run of characters, slashes included.
bool Matches(const std::string& pattern, const std::string& text) {
    std::size_t p = 0, t = 0, star = std::string::npos, resume = 0;
    while (t < text.size()) {
        if (p < pattern.size() && pattern[p] == '*') {
            star = p++;
            resume = t;
        } else if (p < pattern.size() && pattern[p] == text[t]) {
            ++p, ++t;
        } else if (star != std::string::npos) {
            p = star + 1;
            t = ++resume;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    // Text is used up; only trailing stars may be left of the pattern.
    return p == pattern.size();
}

std::string Describe(const PixelRect& r) {
    return "(" + std::to_string(r.x) + ", " + std::to_string(r.y) + ", " + std::to_string(r.w) + " x " +
           std::to_string(r.h) + ")";
}

// How far `inner` reaches out of `outer` on each side, beyond the slack; empty when it does not.
std::string Overrun(const PixelRect& inner, const PixelRect& outer) {
    // Letters from x 10, 100 wide, in a rectangle from 0, 105 wide, end at 110 and give "5 px past
    // the right"; an overrun of 2 gives nothing. Negative values mean there is room to spare.
    std::string sides;
    auto side = [&](int by, const char* name) {
        if (by > kSlack) sides += (sides.empty() ? "" : ", ") + std::to_string(by) + " px past the " + name;
    };
    side(outer.x - inner.x, "left");
    side(inner.x + inner.w - (outer.x + outer.w), "right");
    side(outer.y - inner.y, "top");
    side(inner.y + inner.h - (outer.y + outer.h), "bottom");
    return sides;
}

}  // namespace

void DrawChecks::Allow(Kind kind, std::string pattern) { allowed_.push_back({kind, std::move(pattern)}); }

void DrawChecks::ReadAllowList(const std::string& text) {
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        // Cuts the line at the first "#" wherever it stands, so a pattern cannot contain one.
        // Lines left blank are skipped but still counted, which keeps the number in the error true
        // to the text.
        if (const auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream words(line);
        std::string kind, pattern, more;
        if (!(words >> kind)) continue;
        words >> pattern;
        if (pattern.empty() || (words >> more) || (kind != "placeholder" && kind != "text"))
            throw std::invalid_argument("allow-list line " + std::to_string(number) +
                                        ": expected \"placeholder PATTERN\" or \"text PATTERN\"");
        Allow(kind == "text" ? Kind::Text : Kind::Placeholder, pattern);
    }
}

void DrawChecks::BeginFrame(int width, int height) {
    // Only the clips start afresh; findings from earlier frames stay.
    screen_ = {0, 0, width, height};
    clips_.clear();
}

void DrawChecks::PushClip(PixelRect clip) {
    // Each entry is already cut by those around it, so the top one alone tells what shows.
    if (!clips_.empty()) clip = clip.Intersect(clips_.back());
    clips_.push_back(clip);
}

void DrawChecks::PopClip() {
    if (!clips_.empty()) clips_.pop_back();
}

void DrawChecks::TextDrawn(const SceneObject& text, PixelRect letters, PixelRect own) {
    if (letters.Empty()) return;
    // The part a clipping rectangle leaves is the part that shows; only what shows can be cut.
    const PixelRect shown = clips_.empty() ? letters : letters.Intersect(clips_.back());
    // Text wholly off the screen is no finding; only text partly in view can look cut.
    if (shown.Intersect(screen_).Empty()) return;
    if (auto out = Overrun(shown, screen_); !out.empty()) {
        Add(Kind::Text, text.path(), "letters " + Describe(shown) + " run " + out + " of the screen");
        // The screen's edge goes first and ends the check, so one drawing of a text gives at most
        // one finding.
        return;
    }
    if (auto out = Overrun(shown, own); !out.empty())
        Add(Kind::Text, text.path(),
            "letters " + Describe(shown) + " run " + out + " of its rectangle " + Describe(own));
}

void DrawChecks::PlaceholderDrawn(const std::string& picture, const std::string& path) {
    Add(Kind::Placeholder, path, "missing picture \"" + picture + "\"");
}

bool DrawChecks::Allowed(Kind kind, const std::string& path) const {
    for (const Entry& e : allowed_)
        if (e.kind == kind && Matches(e.pattern, path)) return true;
    return false;
}

void DrawChecks::Add(Kind kind, std::string path, std::string detail) {
    // The list is consulted as findings arrive, so a pattern allowed later does not remove those
    // already kept.
    if (Allowed(kind, path)) return;
    // The detail holds the measured numbers, so a text that is cut at a new position counts as a
    // new finding.
    for (const Finding& f : findings_)
        if (f.kind == kind && f.path == path && f.detail == detail) return;
    findings_.push_back({kind, std::move(path), std::move(detail)});
}

std::string DrawChecks::Report() const {
    std::string out;
    for (const Finding& f : findings_)
        out += (out.empty() ? "" : "\n") + std::string(f.kind == Kind::Text ? "text " : "placeholder ") + f.path +
               ": " + f.detail;
    return out;
}

}  // namespace engine
