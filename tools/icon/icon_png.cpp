// Rasterises an SVG into a square PNG with SDL_image, the renderer the game draws its art with:
//   icon_png IN.svg OUT.png SIZE
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    if (argc != 4 || std::atoi(argv[3]) < 1) {
        std::fprintf(stderr, "usage: icon_png IN.svg OUT.png SIZE\n");
        return 2;
    }
    const int size = std::atoi(argv[3]);
    SDL_RWops* rw = SDL_RWFromFile(argv[1], "rb");
    SDL_Surface* s = rw ? IMG_LoadSizedSVG_RW(rw, size, size) : nullptr;
    if (rw) SDL_RWclose(rw);
    if (!s || IMG_SavePNG(s, argv[2]) != 0) {
        std::fprintf(stderr, "icon_png: %s\n", IMG_GetError());
        return 1;
    }
    SDL_FreeSurface(s);
    return 0;
}
