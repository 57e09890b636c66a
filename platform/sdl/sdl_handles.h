#pragma once
#include <SDL.h>
#include <SDL_ttf.h>

#include "toolkit/handle.h"

namespace show {

// SDL's objects, freed with SDL's own functions when their owner lets them go.
using SurfaceHandle = Handle<SDL_Surface, SDL_FreeSurface>;
using TextureHandle = Handle<SDL_Texture, SDL_DestroyTexture>;
using RendererHandle = Handle<SDL_Renderer, SDL_DestroyRenderer>;
using FontHandle = Handle<TTF_Font, TTF_CloseFont>;

}  // namespace show
