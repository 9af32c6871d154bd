#pragma once
// SDL_image, loaded the first time a picture has to be drawn from its SVG (or read from a PNG) or
// a screenshot is written: a start with every picture in the cache never loads it, nor the image
// libraries it links (tiff, jpeg, webp and more), about 1.5 ms of every start otherwise.
#include <SDL.h>

namespace images {
// nullptr when the library is missing; SDL_GetError() says why.
SDL_Surface* LoadSizedSvg(SDL_RWops* src, int w, int h);
SDL_Surface* Load(const char* file);
// 0 on success, as IMG_SavePNG.
int SavePng(SDL_Surface* surface, const char* file);
}  // namespace images
