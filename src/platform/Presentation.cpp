#include "platform/Presentation.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace presentation {
namespace {

constexpr unsigned kGlRenderer = 0x1F01;  // GL_RENDERER

// The OpenGL renderer string of the context `renderer` made current, or "" when it is not OpenGL.
std::string GlRendererOf(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name || std::strncmp(info.name, "opengl", 6) != 0)
        return "";
    using GetString = const unsigned char* (*)(unsigned);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* text = getString ? getString(kGlRenderer) : nullptr;
    return text ? reinterpret_cast<const char*>(text) : "";
}

std::string NameOf(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(renderer, &info) == 0 && info.name ? info.name : "unknown";
}

SDL_Renderer* Software(SDL_Window* window) {
    // The software renderer then writes into the window's own framebuffer (shared memory on X11)
    // instead of a texture of a second, OpenGL renderer.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

// Whether the machine has a graphics device at all. Without one, OpenGL could only be a software
// rasteriser, and asking it which would load it (some 60 MiB of resident libraries and tens of
// milliseconds of start) for nothing.
bool HasGpuDevice() {
#ifdef __linux__
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", ec)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("render", 0) == 0 || name.rfind("card", 0) == 0) return true;
    }
    return std::filesystem::exists("/dev/nvidia0", ec);
#else
    return true;
#endif
}

}  // namespace

bool IsSoftwareRasteriser(const std::string& glRenderer) {
    std::string lower(glRenderer);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    for (const char* word : {"llvmpipe", "softpipe", "swrast", "software rasterizer"})
        if (lower.find(word) != std::string::npos) return true;
    return false;
}

Choice CreateRenderer(SDL_Window* window) {
    const char* env = std::getenv("BAKEWORKS_RENDERER");
    const std::string forced = env ? env : "";
    Choice c;
    if (forced == "software") {
        c.renderer = Software(window);
        c.description = "software into the window (BAKEWORKS_RENDERER=software)";
        return c;
    }
    if (forced != "accelerated" && !HasGpuDevice()) {
        c.renderer = Software(window);
        c.description = "software into the window (no graphics device)";
        return c;
    }
    c.renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!c.renderer) {
        c.renderer = Software(window);
        c.description = "software into the window (no accelerated renderer)";
        return c;
    }
    const std::string gl = GlRendererOf(c.renderer);
    if (forced != "accelerated" && IsSoftwareRasteriser(gl)) {
        SDL_DestroyRenderer(c.renderer);
        c.renderer = Software(window);
        c.description = "software into the window (OpenGL here is " + gl + ", itself software)";
        if (c.renderer) return c;
        // Should the window refuse a framebuffer, the accelerated one is still better than none.
        c.renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        c.description = NameOf(c.renderer) + " (" + gl + "; the window has no framebuffer of its own)";
        return c;
    }
    c.description = NameOf(c.renderer) + (gl.empty() ? "" : " (" + gl + ")");
    return c;
}

std::string Probe() {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return std::string("no display: ") + SDL_GetError();
    std::string out;
    SDL_Window* w = SDL_CreateWindow("Bakeworks", 0, 0, 64, 64, SDL_WINDOW_HIDDEN);
    if (!w) {
        out = std::string("no window: ") + SDL_GetError();
    } else {
        Choice c = CreateRenderer(w);
        out = c.renderer ? c.description : std::string("no renderer: ") + SDL_GetError();
        if (c.renderer) SDL_DestroyRenderer(c.renderer);
        SDL_DestroyWindow(w);
    }
    SDL_Quit();
    return out;
}

}  // namespace presentation
