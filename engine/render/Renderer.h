#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/render/PixelRect.h"
#include "engine/render/ScaledPictures.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Window;

namespace engine {

class Texture;
class RenderTarget;

// A point in screen pixels (x right, y down).
struct ScreenPoint {
    float x = 0, y = 0;
};

// SDL's renderer, over a window or, headless, over an in-memory RGBA surface.
class Renderer {
public:
    static std::unique_ptr<Renderer> CreateHeadless(int width, int height);
    static std::unique_ptr<Renderer> CreateForWindow(SDL_Window* window);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    SDL_Renderer* Sdl() const { return sdl_; }
    bool IsHeadless() const { return surface_ != nullptr; }
    // Output size in pixels (the window's drawable size, or the surface's).
    int Width() const;
    int Height() const;
    // Headless only: a new surface of this size (textures made on the old one are remade on use).
    void ResizeHeadless(int width, int height);
    // Identifies this renderer to the textures made on it.
    std::shared_ptr<void> Token() const { return token_; }

    void Clear(Color c);
    void Present();

    // Draws src of the texture onto the quad (corners top-left, top-right, bottom-right,
    // bottom-left in screen pixels), tinted; axis-aligned quads take the fast blit path.
    void DrawTexture(Texture& tex, const PixelRect& src, const ScreenPoint corners[4], Color tint);
    // A triangle list with per-vertex texture coordinates 0..1 (tex may be null).
    void DrawTriangles(Texture* tex, const std::vector<ScreenPoint>& pos, const std::vector<ScreenPoint>& uv,
                       Color tint);
    void FillQuad(const ScreenPoint corners[4], Color c);
    void OutlineQuad(const ScreenPoint corners[4], Color c, float thickness);

    // Nested clipping: each push intersects with the one before.
    void PushClip(PixelRect rect);
    void PopClip();

    // Draws into the target until SetTarget(nullptr).
    void SetTarget(RenderTarget* target);
    RenderTarget* Target() const { return target_; }
    // The pixels of the current output (window, surface or target).
    std::unique_ptr<Texture> ReadPixels() const;
    std::unique_ptr<Texture> ReadPixels(PixelRect rect) const;

    // Off: every picture is blended by the plain path, the reference the quick paths must match.
    void SetShortcuts(bool on) { shortcuts_ = on; }
    bool Shortcuts() const { return shortcuts_; }

    // Recording: from BeginRecording, drawing and clipping are kept instead of done; EndRecording
    // returns a fingerprint of what was kept (two equal ones draw the same picture, textures
    // unchanged), and Replay draws it, starting at the last opaque picture that covers the
    // whole output, since nothing under it can show. Headless, the pixels of a long run of
    // drawing that the last frame began with too are kept, and the next frame that begins with
    // the same run starts from them.
    void BeginRecording();
    std::uint64_t EndRecording();
    void Replay();

    // Counts draw calls since the last Clear, for tests and benchmarks.
    int DrawCalls() const { return drawCalls_; }

    // The missing-picture placeholders drawn on screen since the last Clear: the picture asked
    // for and the path of the object that drew it.
    struct Placeholder {
        std::string picture, drawer;
    };
    void CountPlaceholder(std::string picture, std::string drawer);
    const std::vector<Placeholder>& Placeholders() const { return placeholders_; }

    // Headless: the resampled copies of pictures drawn at another size, within a byte budget.
    ScaledPictures& scaledPictures() { return scaled_; }

private:
    struct Command {
        enum class Kind { Clear, Picture, Triangles, Fill, PushClip, PopClip } kind = Kind::Clear;
        Texture* tex = nullptr;
        PixelRect rect;  // the picture's source, or the clip
        ScreenPoint q[4] = {};
        Color color;
        std::vector<ScreenPoint> pos, uv;
    };
    Renderer() = default;
    void Run(const Command& c);
    std::uint64_t Hash(const Command& c);
    // Replays [from, end), keeping the pixels at the end of the run shared with the last frame.
    void ReplayKeeping(std::size_t from);
    bool Covers(const Command& c);
    void DoClear(Color c);
    void DoDrawTexture(Texture& tex, const PixelRect& src, const ScreenPoint corners[4], Color tint);
    void DoDrawTriangles(Texture* tex, const std::vector<ScreenPoint>& pos, const std::vector<ScreenPoint>& uv,
                         Color tint);
    void DoFillQuad(const ScreenPoint corners[4], Color c);
    void DoPushClip(PixelRect rect);
    void DoPopClip();
    void ApplyClip();
    // Whether points (a quad, a triangle list) lie wholly outside the screen or the clip.
    bool Unseen(const ScreenPoint* p, std::size_t n) const;
    void FillOnSurface(const PixelRect& box, std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a);
    void BlitToSurface(Texture& tex, const PixelRect& src, const PixelRect& dst, std::uint8_t r, std::uint8_t g,
                       std::uint8_t b, std::uint8_t a);
    // The same for src resampled to dst's size on the fly, the pixels SDL's linear stretch makes.
    void BlitScaledToSurface(Texture& tex, const PixelRect& src, const PixelRect& dst, std::uint8_t r, std::uint8_t g,
                             std::uint8_t b, std::uint8_t a);

    SDL_Renderer* sdl_ = nullptr;
    SDL_Surface* surface_ = nullptr;
    std::shared_ptr<void> token_;
    std::vector<PixelRect> clips_;
    RenderTarget* target_ = nullptr;
    int drawCalls_ = 0;
    std::vector<Placeholder> placeholders_;
    bool shortcuts_ = true;
    bool recording_ = false;
    std::vector<Command> commands_;
    std::vector<std::uint64_t> hashes_;  // of commands_, one each
    // The last replay's commands, and the pixels after the first `keptAt_` of them.
    std::vector<std::uint64_t> lastHashes_;
    std::size_t lastFrom_ = 0;
    std::vector<std::uint8_t> kept_;
    std::size_t keptAt_ = 0;
    std::uint64_t keptChain_ = 0;
    // The surface holds the last replay's picture, untouched since (no drawing outside a replay).
    bool unchanged_ = false;
    int lastDrawCalls_ = 0;
    ScaledPictures scaled_;
    LinearTaps columns_, rows_;
    std::vector<Color32> resampled_;
};

}  // namespace engine
