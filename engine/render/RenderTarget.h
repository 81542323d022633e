#pragma once
#include <memory>

struct SDL_Texture;

namespace engine {

class Renderer;

// An off-screen picture the renderer can draw into (camera capture, thumbnails).
class RenderTarget {
public:
    RenderTarget(int width, int height) : width_(width), height_(height) {}
    ~RenderTarget();
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    int Width() const { return width_; }
    int Height() const { return height_; }
    SDL_Texture* Sdl(Renderer& renderer);

private:
    int width_, height_;
    SDL_Texture* tex_ = nullptr;
    std::weak_ptr<void> owner_;
};

}  // namespace engine
