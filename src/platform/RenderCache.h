#pragma once
// What the renderer keeps between frames; shared by its drawing and text halves.
#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <utility>

#include "platform/Render.h"

typedef struct _TTF_Font TTF_Font;

struct Renderer::Cache {
    struct Tex {
        SDL_Texture* tex = nullptr;
        int w = 0, h = 0;
        uint64_t lastUsed = 0;
    };
    std::unordered_map<std::string, Tex> sprites;
    std::unordered_map<std::string, Tex> texts;
    std::map<std::pair<std::string, int>, TTF_Font*> fonts;
    uint64_t frame = 0;
};
