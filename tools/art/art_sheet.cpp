// Contact sheet of SVG pictures, rasterised by SDL_image exactly as the game does (IMG_LoadSizedSVG_RW at
// the size they are shown), so the art is judged through the renderer that will draw it.
//
//   art_sheet -o OUT.png [-s SIZE] [-c COLUMNS] [-b BACKGROUND] [-g GAP] [-n] CELL...
//
// CELL is one or more layers joined by '+'; each layer is FILE[@W[xH]][:DX,DY] (size in pixels, offset
// from the cell's top-left corner). A bare FILE is drawn at SIZE x SIZE. The token '/' starts a new row.
// BACKGROUND is a colour #rrggbb, or "checker" (the default) for a light grey checkerboard that shows
// transparency. -n writes each cell's first file name under it.
//
// Example: art_sheet -o badges.png -s 96 assets/art/machines/1_Oven_Blue.svg+assets/art/ui/badge.svg@40:56,4
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct Layer {
    std::string file;
    int w = 0, h = 0, dx = 0, dy = 0;
};

// The size is the reach of the layers from the cell's top-left corner. ParseCell leaves rowBreak
// unset; main fills it in from the '/' tokens.
struct Cell {
    std::vector<Layer> layers;
    int w = 0, h = 0;
    bool rowBreak = false;
};

// Strips the text from the right: first the offset, then the size, and what remains is the file.
// With size 96, "badge.svg@40:56,4" gives dx 56 and dy 4, then 40 x 40, then "badge.svg".
Layer ParseLayer(const std::string& s, int size) {
    Layer l;
    std::string rest = s;
    auto colon = rest.rfind(':');
    // A colon counts as an offset only when a comma follows it, so another colon in a path stays
    // in the file name.
    if (colon != std::string::npos && rest.find(',', colon) != std::string::npos) {
        std::sscanf(rest.c_str() + colon + 1, "%d,%d", &l.dx, &l.dy);
        rest = rest.substr(0, colon);
    }
    auto at = rest.rfind('@');
    l.w = l.h = size;
    if (at != std::string::npos) {
        int w = 0, h = 0;
        int n = std::sscanf(rest.c_str() + at + 1, "%dx%d", &w, &h);
        // One number makes a square; a second replaces the height alone, so "@40x20" ends as 40
        // wide and 20 high.
        if (n >= 1) l.w = l.h = w;
        if (n == 2) l.h = h;
        rest = rest.substr(0, at);
    }
    l.file = rest;
    return l;
}

// Layers keep their written order, which is also the drawing order, so later ones land on top.
// Empty parts between '+' signs are skipped.
Cell ParseCell(const std::string& s, int size) {
    Cell c;
    size_t start = 0;
    while (start <= s.size()) {
        size_t plus = s.find('+', start);
        std::string part = s.substr(start, plus == std::string::npos ? std::string::npos : plus - start);
        if (!part.empty()) c.layers.push_back(ParseLayer(part, size));
        if (plus == std::string::npos) break;
        start = plus + 1;
    }
    for (const Layer& l : c.layers) {
        // A 96 x 96 picture with a 40 x 40 badge at 56,4 reaches max(96, 56 + 40) = 96 across and
        // max(96, 4 + 40) = 96 down, so the badge does not enlarge the cell.
        c.w = std::max(c.w, l.dx + l.w);
        c.h = std::max(c.h, l.dy + l.h);
    }
    return c;
}

// Returns null both when the file cannot be opened and when it cannot be rasterised. The caller
// owns the surface and must free it.
SDL_Surface* LoadSvg(const Layer& l) {
    SDL_RWops* rw = SDL_RWFromFile(l.file.c_str(), "rb");
    if (!rw) return nullptr;
    SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, l.w, l.h);
    // The SVG loader leaves the stream open, so it is closed here whether or not loading worked.
    SDL_RWclose(rw);
    return s;
}

// Text that is not seven characters starting with '#' gives white. The result is opaque: "#3c2818"
// becomes 60, 40, 24 with alpha 255.
Uint32 ParseColour(const std::string& s, SDL_PixelFormat* fmt) {
    unsigned v = 0xffffff;
    if (s.size() == 7 && s[0] == '#') v = static_cast<unsigned>(std::strtoul(s.c_str() + 1, nullptr, 16));
    return SDL_MapRGBA(fmt, (v >> 16) & 255, (v >> 8) & 255, v & 255, 255);
}

std::string BaseName(const std::string& path) {
    auto slash = path.find_last_of('/');
    std::string b = slash == std::string::npos ? path : path.substr(slash + 1);
    auto dot = b.rfind('.');
    return dot == std::string::npos ? b : b.substr(0, dot);
}

}  // namespace

int main(int argc, char** argv) {
    std::string out, bg = "checker";
    int size = 96, cols = 8, gap = 12;
    bool names = false;
    std::vector<std::string> cellArgs;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Moves i past the value it returns, so the loop does not take a flag's value for a cell.
        auto next = [&]() -> std::string { return i + 1 < argc ? argv[++i] : ""; };
        if (a == "-o") {
            out = next();
        } else if (a == "-s") {
            // atoi yields 0 for text that is not a number, and the lower bound turns that into a
            // usable size; the column count and gap are bounded the same way.
            size = std::max(8, std::atoi(next().c_str()));
        } else if (a == "-c") {
            cols = std::max(1, std::atoi(next().c_str()));
        } else if (a == "-b") {
            bg = next();
        } else if (a == "-g") {
            gap = std::max(0, std::atoi(next().c_str()));
        } else if (a == "-n") {
            names = true;
        } else {
            cellArgs.push_back(a);
        }
    }
    if (out.empty() || cellArgs.empty()) {
        std::fprintf(
            stderr,
            "usage: art_sheet -o OUT.png [-s SIZE] [-c COLS] [-b #rrggbb|checker] [-g GAP] [-n] CELL...\n");
        return 2;
    }
    if (IMG_Init(IMG_INIT_PNG) == 0 || TTF_Init() != 0) {
        std::fprintf(stderr, "art_sheet: cannot start SDL_image or SDL_ttf\n");
        return 1;
    }
    // If the font cannot be opened, the sheet is still made, without labels and without room for
    // them.
    TTF_Font* font = names ? TTF_OpenFont("/usr/share/fonts/truetype/nanum/NanumGothic.ttf", 13) : nullptr;
    const int labelH = font ? 18 : 0;

    // Lay the cells out in rows: a new row after COLS cells or at '/'.
    std::vector<Cell> cells;
    // A '/' only marks the next cell, so several in a row act as one and a trailing one does
    // nothing.
    bool breakNext = false;
    for (const std::string& a : cellArgs) {
        if (a == "/") {
            breakNext = true;
            continue;
        }
        Cell c = ParseCell(a, size);
        c.rowBreak = breakNext;
        breakNext = false;
        cells.push_back(c);
    }
    struct Placed {
        int x, y;
    };
    std::vector<Placed> at(cells.size());
    // x and y are the corner of the next cell. With gap 12 and cells 96 wide, the first two start
    // at x = 12 and x = 120, and the sheet becomes 228 wide, right margin included.
    int x = gap, y = gap, rowH = 0, inRow = 0, sheetW = 0;
    for (size_t i = 0; i < cells.size(); ++i) {
        // The inRow test keeps a leading '/' from opening an empty row.
        if (inRow > 0 && (inRow >= cols || cells[i].rowBreak)) {
            x = gap;
            y += rowH + labelH + gap;
            rowH = 0;
            inRow = 0;
        }
        at[i] = {x, y};
        x += cells[i].w + gap;
        rowH = std::max(rowH, cells[i].h);
        sheetW = std::max(sheetW, x);
        ++inRow;
    }
    // The loop adds a row's height only when the next row starts, so the last row is added here.
    // One cell 96 high with gap 12 gives 12 + 96 + 12 = 120, or 138 with labels.
    int sheetH = y + rowH + labelH + gap;

    SDL_Surface* sheet = SDL_CreateRGBSurfaceWithFormat(0, sheetW, sheetH, 32, SDL_PIXELFORMAT_RGBA32);
    if (bg == "checker") {
        Uint32 a = SDL_MapRGBA(sheet->format, 236, 236, 236, 255);
        Uint32 b = SDL_MapRGBA(sheet->format, 212, 212, 212, 255);
        for (int cy = 0; cy < sheetH; cy += 8)
            for (int cx = 0; cx < sheetW; cx += 8) {
                SDL_Rect r{cx, cy, 8, 8};
                // The parity of column plus row alternates the two greys; squares that overhang
                // the right or bottom edge are clipped by SDL.
                SDL_FillRect(sheet, &r, ((cx / 8 + cy / 8) % 2) ? a : b);
            }
    } else {
        SDL_FillRect(sheet, nullptr, ParseColour(bg, sheet->format));
    }

    int failed = 0;
    for (size_t i = 0; i < cells.size(); ++i) {
        for (const Layer& l : cells[i].layers) {
            SDL_Surface* s = LoadSvg(l);
            if (!s) {
                std::fprintf(stderr, "art_sheet: cannot load %s: %s\n", l.file.c_str(), IMG_GetError());
                // A bad layer is counted and skipped, so the rest of the sheet is still drawn and
                // saved.
                ++failed;
                continue;
            }
            // Blending lets the background and lower layers show through transparent pixels.
            SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_BLEND);
            SDL_Rect dst{at[i].x + l.dx, at[i].y + l.dy, s->w, s->h};
            SDL_BlitSurface(s, nullptr, sheet, &dst);
            SDL_FreeSurface(s);
        }
        if (font && !cells[i].layers.empty()) {
            SDL_Color ink{60, 40, 24, 255};
            // The label comes from the first layer's path, even if that layer failed to load.
            std::string label = BaseName(cells[i].layers[0].file);
            if (SDL_Surface* t = TTF_RenderUTF8_Blended(font, label.c_str(), ink)) {
                SDL_Rect dst{at[i].x, at[i].y + cells[i].h + 2, t->w, t->h};
                SDL_BlitSurface(t, nullptr, sheet, &dst);
                SDL_FreeSurface(t);
            }
        }
    }
    if (IMG_SavePNG(sheet, out.c_str()) != 0) {
        std::fprintf(stderr, "art_sheet: cannot write %s: %s\n", out.c_str(), IMG_GetError());
        return 1;
    }
    SDL_FreeSurface(sheet);
    // The font must be closed before TTF_Quit shuts the library down.
    if (font) TTF_CloseFont(font);
    TTF_Quit();
    IMG_Quit();
    std::printf("%s: %zu cells, %dx%d\n", out.c_str(), cells.size(), sheetW, sheetH);
    // A sheet with missing layers has been written by now, but the exit code still tells a calling
    // script that it is incomplete.
    return failed ? 1 : 0;
}
