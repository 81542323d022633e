/*
 * Makes the SDL texture at first use and again when a different renderer asks, losing the earlier
 * picture. SDL frees textures together with their renderer, so tex_ is destroyed here only while
 * the owner's token lives.
 */
#include "engine/render/RenderTarget.h"

#include <SDL.h>

#include <stdexcept>
#include <string>

#include "engine/render/Renderer.h"

namespace engine {

RenderTarget::~RenderTarget() {
    if (tex_ && !owner_.expired()) SDL_DestroyTexture(tex_);
}

SDL_Texture* RenderTarget::Sdl(Renderer& renderer) {
    if (!tex_ || owner_.expired() || owner_.lock() != renderer.Token()) {
        if (tex_ && !owner_.expired()) SDL_DestroyTexture(tex_);
        tex_ = SDL_CreateTexture(renderer.Sdl(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width_, height_);
        if (!tex_) throw std::runtime_error(std::string("cannot create render target: ") + SDL_GetError());
        owner_ = renderer.Token();
    }
    return tex_;
}

}  // namespace engine
