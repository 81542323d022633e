/*
 * Owns the life of the SDL objects behind Renderer and the state that must follow them. A non-null
 * surface_ marks the headless kind, whose software renderer draws into that surface and has
 * nothing to present. ApplyClip turns the top of clips_ into SDL's clip rectangle, and both
 * clearing and switching targets go through it. While target_ is set, its size stands in for the
 * output's in Width, Height and ReadPixels.
 */
#include "engine/render/Renderer.h"

#include <SDL.h>

#include <stdexcept>
#include <string>

#include "engine/core/SystemLibrarySetUp.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/RendererShared.h"
#include "engine/render/Texture.h"

// The renderer's SDL side: the window or in-memory surface, clipping, targets and reading back.

namespace engine {

using namespace renderer_detail;

std::unique_ptr<Renderer> Renderer::CreateHeadless(int width, int height) {
    std::unique_ptr<Renderer> r(new Renderer());
    r->token_ = std::make_shared<int>(0);
    // Both SDL pointers are still null here, so ResizeHeadless frees nothing and only creates.
    r->ResizeHeadless(width, height);
    return r;
}

std::unique_ptr<Renderer> Renderer::CreateForWindow(SDL_Window* window) {
    std::unique_ptr<Renderer> r(new Renderer());
    r->token_ = std::make_shared<int>(0);
    {
        SystemLibrarySetUp drivers;  // the GL context
        r->sdl_ = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE);
        // Software drawing is the fallback when the first request fails; only if both fail does
        // this throw.
        if (!r->sdl_) r->sdl_ = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!r->sdl_) throw std::runtime_error(std::string("cannot create renderer: ") + SDL_GetError());
    // SDL starts with blending off for fills and lines, which would write a translucent colour's
    // alpha instead of mixing it.
    SDL_SetRenderDrawBlendMode(r->sdl_, SDL_BLENDMODE_BLEND);
    return r;
}

Renderer::~Renderer() {
    token_.reset();
    if (sdl_) {
        SystemLibrarySetUp drivers;  // the GL context goes
        SDL_DestroyRenderer(sdl_);
    }
    // Freed last, because a headless renderer draws into this surface.
    if (surface_) SDL_FreeSurface(surface_);
}

void Renderer::ResizeHeadless(int width, int height) {
    // Checked before anything is freed, so a bad size leaves the old screen usable.
    if (width <= 0 || height <= 0) throw std::invalid_argument("screen size must be positive");
    if (sdl_) SDL_DestroyRenderer(sdl_);
    if (surface_) SDL_FreeSurface(surface_);
    token_ = std::make_shared<int>(0);
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface_) throw std::runtime_error(std::string("cannot create surface: ") + SDL_GetError());
    sdl_ = SDL_CreateSoftwareRenderer(surface_);
    if (!sdl_) throw std::runtime_error(std::string("cannot create software renderer: ") + SDL_GetError());
    SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_BLEND);
    // The clips and the target belonged to the old output, and the new surface does not hold the
    // last replay's picture.
    clips_.clear();
    target_ = nullptr;
    unchanged_ = false;
}

int Renderer::Width() const {
    if (target_) return target_->Width();
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(sdl_, &w, &h);
    return w;
}

int Renderer::Height() const {
    if (target_) return target_->Height();
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(sdl_, &w, &h);
    return h;
}

void Renderer::DoClear(Color c) {
    SDL_Color s = ToSdl(c);
    SDL_RenderSetClipRect(sdl_, nullptr);
    SDL_SetRenderDrawColor(sdl_, s.r, s.g, s.b, s.a);
    SDL_RenderClear(sdl_);
    ApplyClip();
    drawCalls_ = 0;
}

void Renderer::Present() {
    if (surface_) return;
    SystemLibrarySetUp drivers;  // the driver's swap keeps buffers of its own
    SDL_RenderPresent(sdl_);
}
void Renderer::ApplyClip() {
    if (clips_.empty()) {
        SDL_RenderSetClipRect(sdl_, nullptr);
        return;
    }
    const PixelRect& c = clips_.back();
    // An empty clip must still clip everything, which a zero-size SDL rect would not.
    SDL_Rect r = c.Empty() ? SDL_Rect{-10, -10, 1, 1} : SDL_Rect{c.x, c.y, c.w, c.h};
    SDL_RenderSetClipRect(sdl_, &r);
}

void Renderer::SetTarget(RenderTarget* target) {
    target_ = target;
    unchanged_ = false;
    SDL_SetRenderTarget(sdl_, target ? target->Sdl(*this) : nullptr);
    // SDL changes the clip rectangle along with the target, so the current clip is set again.
    ApplyClip();
}

std::unique_ptr<Texture> Renderer::ReadPixels() const { return ReadPixels({0, 0, Width(), Height()}); }

std::unique_ptr<Texture> Renderer::ReadPixels(PixelRect rect) const {
    // The result covers only the part inside the output: on a 100-wide screen, asking for 20
    // pixels from x = -5 gives a texture 15 wide that starts at x = 0.
    rect = rect.Intersect({0, 0, Width(), Height()});
    if (rect.Empty()) throw std::invalid_argument("nothing to read");
    auto out = std::make_unique<Texture>(rect.w, rect.h);
    SDL_Rect r{rect.x, rect.y, rect.w, rect.h};
    if (SDL_RenderReadPixels(sdl_, &r, SDL_PIXELFORMAT_RGBA32, out->Data(), rect.w * 4) != 0)
        throw std::runtime_error(std::string("cannot read pixels: ") + SDL_GetError());
    out->MarkChanged(out->Bounds());
    return out;
}

}  // namespace engine
