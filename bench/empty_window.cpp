// The smallest SDL program that shows a frame: the start-up benchmark's yardstick. Opens a window
// and renderer the way the game's window runner does, clears, presents once and exits. With
// BAKEWORKS_FIRST_FRAME_STAMP=FILE it writes the steady clock's reading (ns) at the present into
// FILE, as the game does.
#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>

int main(int, char**) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "empty_window: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("Empty", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 960,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        std::fprintf(stderr, "empty_window: %s\n", SDL_GetError());
        SDL_Quit();
        return 1;
    }
    SDL_Renderer* r = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!r) r = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!r) {
        std::fprintf(stderr, "empty_window: %s\n", SDL_GetError());
        SDL_DestroyWindow(window);
        SDL_Quit();
        return 1;
    }
    SDL_RenderSetLogicalSize(r, 720, 1280);
    SDL_SetRenderDrawColor(r, 244, 241, 234, 255);
    SDL_RenderClear(r);
    SDL_RenderPresent(r);
    const auto presented = std::chrono::steady_clock::now().time_since_epoch();
    if (const char* stamp = std::getenv("BAKEWORKS_FIRST_FRAME_STAMP"); stamp && *stamp)
        std::ofstream(stamp) << std::chrono::duration_cast<std::chrono::nanoseconds>(presented).count()
                             << "\n";
    SDL_DestroyRenderer(r);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
