#pragma once
// What the renderer keeps between frames; shared by its drawing and text halves.
#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/Files.h"
#include "platform/Render.h"

typedef struct _TTF_Font TTF_Font;

// A sprite or an interface picture as it is drawn this frame, in screen pixels: what the backdrop
// compares from frame to frame.
struct Renderer::Quad {
    const Component* c = nullptr;
    std::string sprite;  // empty: a rounded card
    float x = 0, y = 0, w = 0, h = 0, rot = 0;
    Color color;
    int flip = 0;  // SDL_RendererFlip bits
    float fill = 1, radius = 0, outlineWidth = 0;
    Color outline;
    bool operator==(const Quad&) const = default;
};

struct Renderer::Tex {
    SDL_Texture* tex = nullptr;
    int w = 0, h = 0;     // its pixel size when it is drawn unscaled (0: stretched to its box)
    bool opaque = false;  // every pixel's alpha is full: drawn unrotated and unfaded, it is copied
    uint64_t lastUsed = 0;
};

struct Renderer::Cache {
    std::unordered_map<std::string, Tex> sprites;
    std::unordered_map<std::string, Tex> texts;
    std::unordered_map<std::string, Tex> cards;
    std::vector<uint32_t> cardPixels;  // where a new card is drawn before it is copied to its texture
    struct Font {
        TTF_Font* font = nullptr;
        int px = 0;  // the size it is set to now
    };
    std::map<std::pair<std::string, int>, Font> fonts;  // (file, outline) -> font
    // The font files, mapped into memory: the font engine reads them as memory, not through
    // thousands of small seeks and reads (about 3,600 system calls for the loading tip's text).
    std::map<std::string, MappedFile> fontFiles;  // by path; unmapped after the fonts are closed
    struct Backdrop {
        SDL_Texture* tex = nullptr;
        int w = 0, h = 0;
        bool valid = false, failed = false;
        std::vector<Quad> quads;  // what the texture shows
        Color clear;
    } backdrop;
    uint64_t frame = 0;
};
