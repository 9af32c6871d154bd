// The window's translucent fill gives the bytes SDL's software renderer gives for the same fill.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

#include "EngineTestKit.h"
#include "platform/Input.h"
#include "platform/Render.h"
#include "platform/SoftBlend.h"

namespace {

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// The generator depends only on its arguments, so two calls with the same size, format and seed
// give identical surfaces. Each pixel is written as a whole 32-bit word, so in formats without
// alpha the unused byte holds noise too, and SamePixels notices when a fill treats it differently.
SurfacePtr Noise(int w, int h, Uint32 format, uint32_t seed) {
    SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, format), SDL_FreeSurface);
    for (int y = 0; y < h; ++y) {
        // Rows are found through the pitch, which is in bytes and may be larger than w * 4.
        auto* row = reinterpret_cast<uint32_t*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < w; ++x) {
            seed = seed * 1664525u + 1013904223u;
            row[x] = seed;
        }
    }
    return s;
}

// Compares row by row over a's width and height, leaving out padding at the end of a row. b must
// be at least as large and also have four bytes per pixel. On a mismatch where names the first
// differing row; otherwise it is left as it was.
bool SamePixels(const SDL_Surface* a, const SDL_Surface* b, std::string* where) {
    for (int y = 0; y < a->h; ++y)
        if (std::memcmp(static_cast<const Uint8*>(a->pixels) + y * a->pitch,
                        static_cast<const Uint8*>(b->pixels) + y * b->pitch, size_t(a->w) * 4) != 0) {
            *where = "row " + std::to_string(y);
            return false;
        }
    return true;
}

// The reference: SDL's software renderer filling the same rectangle of the same pixels.
void SdlFill(SDL_Surface* s, const SDL_Rect& rect, SDL_Color c) {
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(s);
    ASSERT_NE(r, nullptr) << SDL_GetError();
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(r, c.r, c.g, c.b, c.a);
    SDL_RenderFillRect(r, &rect);
    // SDL may queue drawing commands, so the fill has to be flushed into the surface before the
    // renderer goes.
    SDL_RenderFlush(r);
    SDL_DestroyRenderer(r);
}

TEST(SoftBlend, GivesSdlsBytesForEveryWeightFormatAndEdge) {
    struct Case {
        const char* name;
        Uint32 format;
        SDL_Rect rect;
        SDL_Color colour;
    };
    // Widths that leave 1-3 pixels past the last group of four; rects that reach past the edges.
    const Case cases[] = {
        {"panel dim over a window", SDL_PIXELFORMAT_RGB888, {0, 0, 37, 23}, {0x3a, 0x24, 0x12, 140}},
        {"odd left edge", SDL_PIXELFORMAT_RGB888, {3, 2, 30, 9}, {255, 255, 255, 1}},
        {"past every edge", SDL_PIXELFORMAT_RGB888, {-5, -4, 60, 40}, {0, 0, 0, 254}},
        {"channels the other way round", SDL_PIXELFORMAT_BGR888, {1, 1, 33, 20}, {200, 10, 90, 77}},
        {"nothing of the surface", SDL_PIXELFORMAT_RGB888, {40, 0, 5, 5}, {9, 9, 9, 128}},
    };
    // Each rectangle runs at its own weight and then at the two ends of the range, 0 (nothing
    // shows) and 255 (fully covering).
    for (const Case& c : cases)
        for (int a : {int(c.colour.a), 0, 255}) {
            SDL_Color colour = c.colour;
            colour.a = Uint8(a);
            // The same seed gives both fills the same starting pixels, so a difference afterwards
            // can only come from the fills.
            auto mine = Noise(37, 23, c.format, 7), sdl = Noise(37, 23, c.format, 7);
            // True means the format was handled, not that pixels changed: it is also expected for
            // weight 0 and for the rectangle starting at x = 40, past the 37 pixel width.
            ASSERT_TRUE(softblend::BlendFill(mine.get(), c.rect, colour)) << c.name;
            SdlFill(sdl.get(), c.rect, colour);
            std::string where;
            EXPECT_TRUE(SamePixels(mine.get(), sdl.get(), &where))
                << c.name << ", alpha " << a << ": " << where;
        }
    // Every weight over every byte value, in one row per weight.
    auto mine = Noise(256, 256, SDL_PIXELFORMAT_RGB888, 3), sdl = Noise(256, 256, SDL_PIXELFORMAT_RGB888, 3);
    for (int a = 0; a < 256; ++a) {
        auto* row = reinterpret_cast<uint32_t*>(static_cast<Uint8*>(mine->pixels) + a * mine->pitch);
        // A grey ramp replaces the noise: x = 0x12 becomes 0x121212, so red, green and blue each
        // meet all 256 values.
        for (int x = 0; x < 256; ++x) row[x] = uint32_t(x) * 0x010101u;
        std::memcpy(static_cast<Uint8*>(sdl->pixels) + a * sdl->pitch, row, 256 * 4);
        // Row a is filled at weight a and nothing else touches it, so a failure at "row 140" means
        // weight 140 is off.
        const SDL_Rect line{0, a, 256, 1};
        // The channels differ so that swapped ones show up. Blue wraps at 256: a = 40 gives 280,
        // stored as 24.
        const SDL_Color colour{Uint8(255 - a), Uint8(a), Uint8(a * 7), Uint8(a)};
        softblend::BlendFill(mine.get(), line, colour);
        SdlFill(sdl.get(), line, colour);
    }
    std::string where;
    EXPECT_TRUE(SamePixels(mine.get(), sdl.get(), &where)) << "weights: " << where;
}

// An alpha channel in the target makes BlendFill return false, which tells the caller to do the
// fill another way.
TEST(SoftBlend, LeavesSurfacesWithAlphaToSdl) {
    auto s = Noise(8, 8, SDL_PIXELFORMAT_ARGB8888, 1);
    EXPECT_FALSE(softblend::Supports(s.get()));
    EXPECT_FALSE(softblend::BlendFill(s.get(), {0, 0, 8, 8}, {0, 0, 0, 128}));
}

// A panel's dim over the whole canvas, drawn by the game's renderer into a window's framebuffer,
// against SDL's own fill over the same frame, at window sizes whose scale rounds every way.
class WindowDim : public EngineTest {};

// Draws the scene twice at each window size, once with the dim as an Image and once without it but
// with SDL's fill laid on top, and compares the two framebuffers.
TEST_F(WindowDim, TheDimIsTheBytesOfSdlsFillAtEveryWindowSize) {
    Image* dim = nullptr;
    const Color colour{0.23f, 0.14f, 0.07f, 0.55f};
    Build([&](Engine& e) {
        GameObject* card = e.CreateObject("Card");
        card->screenSpace = true;
        card->transform.localPosition = {-100, 200};
        auto* image = card->AddComponent<Image>();
        image->size = {301, 403};
        image->color = Color{0.9f, 0.3f, 0.2f, 1};
        GameObject* back = e.CreateObject("Dim");
        back->screenSpace = true;
        dim = back->AddComponent<Image>();
        dim->size = {Input::kWidth, Input::kHeight};
        dim->color = colour;
        // The dim has to come after the card, because the reference fill is laid over the finished
        // frame.
        dim->sortingOrder = 10;
    });
    Frames(1);
    // Set before the windows are made, since SDL reads it when it creates a window's surface.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // inPlace: the canvas starts at the window's corner (no bar above or left of it, or one of
    // less than a pixel), so the dim is blended straight into the framebuffer; else SDL fills it.
    const struct {
        // The smaller of w / 720 and h / 1280 is the scale. 719 x 1279 gives 719 / 720 and a
        // canvas about 1278.2 high, so under half a pixel is left above it; 800 x 900 gives 900 /
        // 1280 and a canvas about 506 wide, so the left bar is about 147 pixels.
        int w, h;
        bool inPlace;
    } sizes[] = {{540, 960, true},  {720, 1280, true}, {719, 1279, true}, {361, 641, true},
                 {541, 963, false}, {800, 900, false}, {600, 1400, false}};
    for (const auto& size : sizes) {
        SCOPED_TRACE(std::to_string(size.w) + " x " + std::to_string(size.h));
        SDL_Window* window = SDL_CreateWindow("dim", 0, 0, size.w, size.h, SDL_WINDOW_HIDDEN);
        ASSERT_NE(window, nullptr) << SDL_GetError();
        SDL_Renderer* sdl = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
        ASSERT_NE(sdl, nullptr) << SDL_GetError();
        SDL_RenderSetLogicalSize(sdl, int(Input::kWidth), int(Input::kHeight));
        {
            // The inner block ends this object before the SDL renderer it was built on is
            // destroyed.
            Renderer renderer(sdl);
            auto frame = [&] {
                SDL_RenderFlush(sdl);
                SDL_Surface* s = SDL_GetWindowSurface(window);
                // A copy is needed because the next Draw writes to the same window surface. The
                // window owns that surface; only the copy is freed here.
                return SurfacePtr(SDL_DuplicateSurface(s), SDL_FreeSurface);
            };
            dim->enabled = true;
            renderer.Draw(engine);
            SurfacePtr mine = frame();
            dim->enabled = false;
            renderer.Draw(engine);
            SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_BLEND);
            // The casts truncate: 0.23 * 255 = 58.65 becomes 58, and the weight 140.25 becomes
            // 140. The bytes match only if Renderer arrives at the same values.
            SDL_SetRenderDrawColor(sdl, Uint8(colour.r * 255), Uint8(colour.g * 255), Uint8(colour.b * 255),
                                   Uint8(colour.a * 255));
            // Given in canvas units, so SDL does the scaling and the rounding at the edges.
            const SDL_FRect all{0, 0, Input::kWidth, Input::kHeight};
            SDL_RenderFillRectF(sdl, &all);
            SurfacePtr sdls = frame();
            ASSERT_TRUE(mine && sdls);
            ASSERT_TRUE(softblend::Supports(mine.get())) << "the framebuffer has no alpha channel";
            std::string where;
            EXPECT_TRUE(SamePixels(mine.get(), sdls.get(), &where)) << where;
            // The count covers both draws of this Renderer, but the dim was enabled only in the
            // first, and the direct SDL fill does not pass through it.
            EXPECT_EQ(renderer.screenDims(), size.inPlace ? 1u : 0u)
                << "blended in place where the canvas starts at the window's corner";
        }
        SDL_DestroyRenderer(sdl);
        SDL_DestroyWindow(window);
    }
}

// A window's first frame over a backdrop: where the canvas leaves bars they are the clear colour
// (the copy of the backdrop does not reach them, and a new framebuffer holds nothing).
TEST_F(WindowDim, LetterboxBarsAreClearedWhereTheBackdropDoesNotReach) {
    Build([&](Engine& e) {
        GameObject* wall = e.CreateObject("Wall");
        auto* image = wall->AddComponent<Image>();
        // Larger than the 720 x 1280 canvas both ways, so a pixel without wall colour lies outside
        // the canvas.
        image->size = {2000, 3000};
        image->color = Color{0.4f, 0.6f, 0.3f, 1};
        image->sortingOrder = kBackdropOrderBelow - 1;
    });
    Frames(1);
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // Bars left and right, above and below, none.
    const struct {
        // A pixel inside a bar, or -1 for none. At 600 x 1400 the canvas is about 1067 high and
        // starts near y = 167, so (300, 3) is in the top bar.
        int w, h, barX, barY;
    } sizes[] = {{800, 900, 5, 450}, {600, 1400, 300, 3}, {540, 960, -1, -1}};
    for (const auto& size : sizes) {
        SCOPED_TRACE(std::to_string(size.w) + " x " + std::to_string(size.h));
        SDL_Window* window = SDL_CreateWindow("bars", 0, 0, size.w, size.h, SDL_WINDOW_HIDDEN);
        ASSERT_NE(window, nullptr) << SDL_GetError();
        SDL_Renderer* sdl = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
        ASSERT_NE(sdl, nullptr) << SDL_GetError();
        SDL_RenderSetLogicalSize(sdl, int(Input::kWidth), int(Input::kHeight));
        {
            Renderer renderer(sdl);
            // Each size gets a new window and Renderer and a single Draw, so no earlier frame can
            // have filled the bars.
            renderer.Draw(engine);
            SDL_RenderFlush(sdl);
            SDL_Surface* s = SDL_GetWindowSurface(window);
            // Returns 0xRRGGBB whatever the surface's channel order, so it can be compared with
            // the constants below.
            auto at = [&](int x, int y) {
                Uint8 r, g, b;
                SDL_GetRGB(static_cast<const Uint32*>(s->pixels)[y * (s->pitch / 4) + x], s->format, &r, &g,
                           &b);
                return (uint32_t(r) << 16) | (uint32_t(g) << 8) | b;
            };
            // The wall's bytes are its colour times 255, truncated: 0.4 gives 102, 0.6 gives 153
            // and 0.3 gives 76 (from 76.5).
            const uint32_t clear = 0xbfe3f2, wall = (102u << 16) | (153u << 8) | 76u;
            EXPECT_EQ(at(size.w / 2, size.h / 2), wall) << "the backdrop in the middle";
            if (size.barX >= 0) {
                EXPECT_EQ(at(size.barX, size.barY), clear) << "a bar";
            }
        }
        SDL_DestroyRenderer(sdl);
        SDL_DestroyWindow(window);
    }
}

}  // namespace
