#pragma once
// How frames reach the screen. With a GPU, SDL's accelerated renderer. Where the machine has no
// graphics device, where the accelerated renderer is OpenGL drawn by a software rasteriser
// (llvmpipe, softpipe, swrast), or where there is none at all, SDL's software renderer draws
// straight into the window's framebuffer: drawing in software and then uploading every frame to a
// rasteriser that is itself software costs about three times as much.
//
// BAKEWORKS_RENDERER=accelerated|software overrides the choice (benchmarks compare the two).
#include <string>

struct SDL_Renderer;
struct SDL_Window;

namespace presentation {

struct Choice {
    SDL_Renderer* renderer = nullptr;  // null: none could be made (SDL_GetError says why)
    std::string description;           // e.g. "software into the window (OpenGL here: llvmpipe ...)"
};

// Makes the renderer of `window`.
Choice CreateRenderer(SDL_Window* window);

// True when an OpenGL renderer string names a software rasteriser.
bool IsSoftwareRasteriser(const std::string& glRenderer);

// For `--version --verbose`: opens a hidden window, makes the renderer the game would make, and
// says which; or why none could be tried (no display).
std::string Probe();

}  // namespace presentation
