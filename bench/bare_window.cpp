// The window benchmark's yardstick: a window made as the game's runner makes it that draws one
// full-screen 720 x 1280 texture per frame at 60 frames a second (sleeping out each frame), until
// it is told to quit. With BAKEWORKS_FRAME_REPORT=FILE it writes the frames it drew there.
#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

int main(int, char**) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "bare_window: %s\n", SDL_GetError());
        return 1;
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    SDL_Window* window = SDL_CreateWindow("Bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 960,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* r =
        window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC)
               : nullptr;
    if (window && !r) r = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!r) {
        std::fprintf(stderr, "bare_window: %s\n", SDL_GetError());
        return 1;
    }
    SDL_RenderSetLogicalSize(r, 720, 1280);
    // An opaque picture with some variation, like a sky.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 720, 1280, 32, SDL_PIXELFORMAT_ARGB8888);
    for (int y = 0; y < 1280; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < 720; ++x) row[x] = 0xff000000u | Uint32(150 + y * 100 / 1280) << 16 | 0xd0e0u;
    }
    SDL_Texture* tex = SDL_CreateTextureFromSurface(r, s);
    SDL_FreeSurface(s);
    using Clock = std::chrono::steady_clock;
    const auto period = std::chrono::microseconds(16667);
    const auto start = Clock::now();
    auto due = start;
    long frames = 0;
    for (bool running = true; running;) {
        SDL_Event ev;
        while (SDL_PollEvent(&ev))
            if (ev.type == SDL_QUIT) running = false;
        SDL_RenderClear(r);
        SDL_RenderCopy(r, tex, nullptr, nullptr);
        SDL_RenderPresent(r);
        ++frames;
        due += period;
        if (due < Clock::now()) due = Clock::now();
        std::this_thread::sleep_until(due);
    }
    if (const char* report = std::getenv("BAKEWORKS_FRAME_REPORT"); report && *report)
        if (FILE* f = std::fopen(report, "w")) {
            std::fprintf(f, "frames %ld seconds %.3f\n", frames,
                         std::chrono::duration<double>(Clock::now() - start).count());
            std::fclose(f);
        }
    SDL_DestroyTexture(tex);
    SDL_DestroyRenderer(r);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
