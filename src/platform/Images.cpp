/*
 * Forwards three picture calls to SDL_image through function pointers looked up at run time. The
 * first call loads the library and the outcome is kept for the whole run, so a failed load is not
 * tried again. Callers get the usual failure value, with the reason in SDL's error text.
 */
#include "platform/Images.h"

#include <SDL_image.h>

#include <iostream>
#include <string>
#include <type_traits>

namespace {
// The handle is never unloaded, which keeps these pointers valid until the process ends.
struct Library {
    decltype(&IMG_LoadSizedSVG_RW) loadSizedSvg = nullptr;
    decltype(&IMG_Load) load = nullptr;
    decltype(&IMG_SavePNG) savePng = nullptr;
    std::string problem;

    Library() {
        void* lib = SDL_LoadObject("libSDL2_image-2.0.so.0");
        if (lib)
            Resolve(lib);
        else
            problem = SDL_GetError();
        if (!problem.empty())
            std::cerr << "bakeworks: cannot load SDL_image (" << problem
                      << "); pictures not in the picture cache are not drawn\n";
    }
    void Resolve(void* lib) {
        auto get = [&](auto& fn, const char* name) {
            fn = reinterpret_cast<std::remove_reference_t<decltype(fn)>>(SDL_LoadFunction(lib, name));
            // One missing function fails the whole library, so callers need no check per pointer.
            if (!fn) problem = std::string("libSDL2_image-2.0.so.0 lacks ") + name;
        };
        get(loadSizedSvg, "IMG_LoadSizedSVG_RW");
        get(load, "IMG_Load");
        get(savePng, "IMG_SavePNG");
    }
};

// Loaded once, on first use; when it cannot be, every call fails with why.
const Library* Get() {
    static const Library lib;
    if (!lib.problem.empty()) {
        // Set again on each call, because other SDL calls may have replaced the error text since.
        SDL_SetError("cannot load SDL_image: %s", lib.problem.c_str());
        return nullptr;
    }
    return &lib;
}
}  // namespace

SDL_Surface* images::LoadSizedSvg(SDL_RWops* src, int w, int h) {
    const Library* lib = Get();
    return lib ? lib->loadSizedSvg(src, w, h) : nullptr;
}

SDL_Surface* images::Load(const char* file) {
    const Library* lib = Get();
    return lib ? lib->load(file) : nullptr;
}

int images::SavePng(SDL_Surface* surface, const char* file) {
    const Library* lib = Get();
    return lib ? lib->savePng(surface, file) : -1;
}
