#pragma once
// A faster translucent fill for SDL's software renderer. Its own fill blends a colour into each
// pixel with three divisions, and a panel's dim covers the whole window every frame: that was half
// of the window's CPU time. This one gives the same bytes, eight channels at a time.
#include <SDL.h>

namespace softblend {

// Whether `BlendFill` can draw into this surface: 32 bits a pixel and no alpha channel, the
// window framebuffer's formats (the order of the colour channels does not matter).
bool Supports(const SDL_Surface* surface);

// Blends `colour` (its alpha is its weight) over `rect` of the surface, clipped to the surface's
// clip rectangle, with the bytes SDL_RenderFillRect gives in SDL_BLENDMODE_BLEND. False (nothing
// drawn) for a surface it does not support.
bool BlendFill(SDL_Surface* surface, const SDL_Rect& rect, SDL_Color colour);

}  // namespace softblend
