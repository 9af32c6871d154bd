// Headless screenshots: a real picture, byte-identical for the same frame.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "EngineTestKit.h"
#include "TestFolder.h"
#include "platform/Input.h"
#include "platform/Paths.h"
#include "platform/PictureCache.h"
#include "platform/Render.h"

namespace {

namespace fs = std::filesystem;

std::string ReadBytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A data root of its own with one picture: a red disc.
class Screenshot : public EngineTest {
  protected:
    TestFolder folder;
    fs::path dir = folder.path();
    std::string oldRoot = Paths::DataRoot();

    void SetUp() override {
        fs::create_directories(dir / "art");
        std::ofstream(dir / "art" / "disc.svg")
            << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100\" height=\"100\" viewBox=\"0 0 100 "
               "100\">"
               "<circle cx=\"50\" cy=\"50\" r=\"48\" fill=\"#e02020\"/></svg>";
        std::ofstream(dir / "art" / "square.svg")
            << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100\" height=\"100\" viewBox=\"0 0 100 "
               "100\"><rect width=\"100\" height=\"100\" fill=\"#e02020\"/></svg>";
        Paths::SetDataRoot(dir.string());
    }
    void TearDown() override { Paths::SetDataRoot(oldRoot); }
};

struct Counts {
    int nonBackground = 0, red = 0;
};

// Counts pixels in a screen rectangle (y down) of a 720 x 1280 PNG.
Counts CountPixels(SDL_Surface* s, int x0, int y0, int x1, int y1, SDL_Color bg) {
    Counts c;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            Uint32 px = static_cast<Uint32*>(s->pixels)[y * (s->pitch / 4) + x];
            Uint8 r, g, b, a;
            SDL_GetRGBA(px, s->format, &r, &g, &b, &a);
            if (std::abs(r - bg.r) + std::abs(g - bg.g) + std::abs(b - bg.b) > 24) ++c.nonBackground;
            if (r > 180 && g < 80 && b < 80) ++c.red;
        }
    return c;
}

TEST_F(Screenshot, ALabelAndASpriteRenderAndTheSameFrameGivesTheSameBytes) {
    Build([&](Engine& e) {
        GameObject* item = e.CreateObject("Disc");
        item->transform.localPosition = {0, -200};  // screen centre (360, 840)
        auto* sprite = item->AddComponent<SpriteRenderer>();
        sprite->sprite = "art/disc.svg";
        sprite->size = {200, 200};
        GameObject* title = e.CreateObject("Title");
        title->screenSpace = true;
        title->transform.localPosition = {0, 300};  // screen centre (360, 340)
        auto* label = title->AddComponent<Label>();
        label->text = "Bakeworks 1,250";
        label->fontSize = 48;
    });
    Frames(1);
    const fs::path a = dir / "a.png", b = dir / "b.png";
    std::string error;
    ASSERT_TRUE(SaveScreenshot(engine, a.string(), &error)) << error;
    ASSERT_TRUE(SaveScreenshot(engine, b.string(), &error)) << error;
    EXPECT_EQ(ReadBytes(a), ReadBytes(b)) << "the same frame twice gives identical bytes";

    SDL_Surface* loaded = IMG_Load(a.string().c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(s->w, 720);
    ASSERT_EQ(s->h, 1280);
    SDL_Color bg;  // the clear colour, read from a corner
    SDL_GetRGBA(static_cast<Uint32*>(s->pixels)[0], s->format, &bg.r, &bg.g, &bg.b, &bg.a);

    Counts disc = CountPixels(s, 250, 730, 470, 950, bg);
    EXPECT_GT(disc.red, 25000) << "most of a 200 px disc (about 29000 px) is red";
    Counts text = CountPixels(s, 100, 300, 620, 380, bg);
    EXPECT_GT(text.nonBackground, 1000) << "the label's glyphs are drawn";
    EXPECT_EQ(text.red, 0);
    Counts empty = CountPixels(s, 0, 0, 720, 250, bg);
    EXPECT_EQ(empty.nonBackground, 0) << "nothing drawn where nothing is";
    SDL_FreeSurface(s);
}

// The backdrop (world pictures below kBackdropOrderBelow) is kept in a texture: drawn once while
// nothing changes, again when one of its pictures or the camera changes, and never shown stale.
// Run on a surface of half the canvas, as a small window is, so pictures are drawn at its pixels.
TEST_F(Screenshot, TheBackdropIsDrawnAgainOnlyWhenItChangesAndNeverShowsStale) {
    SpriteRenderer *sky = nullptr, *item = nullptr;
    Build([&](Engine& e) {
        GameObject* back = e.CreateObject("Sky");
        sky = back->AddComponent<SpriteRenderer>();
        sky->sprite = "art/disc.svg";
        sky->size = {200, 200};  // half scale: a 100 px disc round the surface centre (180, 320)
        sky->sortingOrder = kBackdropOrderBelow - 1;
        GameObject* front = e.CreateObject("Item");
        front->transform.localPosition = {0, 400};
        item = front->AddComponent<SpriteRenderer>();
        item->sprite = "art/disc.svg";
        item->size = {100, 100};
    });
    Frames(1);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 360, 640, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(surface, nullptr);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
    ASSERT_NE(sdl, nullptr);
    SDL_RenderSetLogicalSize(sdl, 720, 1280);
    Renderer renderer(sdl, true);
    const SDL_Color bg{0xbf, 0xe3, 0xf2, 255};
    auto redAt = [&](int cx, int cy) {
        return CountPixels(surface, cx - 40, cy - 40, cx + 40, cy + 40, bg).red;
    };

    // Nothing behind the interface yet, as in the start scene: the clear colour, and no texture.
    sky->gameObject->SetActive(false);
    renderer.Draw(engine);
    EXPECT_EQ(renderer.backdropRedraws(), 0u);
    EXPECT_EQ(redAt(180, 320), 0);
    EXPECT_EQ(CountPixels(surface, 0, 440, 360, 640, bg).nonBackground, 0);
    sky->gameObject->SetActive(true);

    for (int i = 0; i < 3; ++i) renderer.Draw(engine);
    EXPECT_EQ(renderer.backdropRedraws(), 1u);
    EXPECT_GT(redAt(180, 320), 5500) << "most of the 100 px disc (about 7850 px) is red";
    item->gameObject->transform.localPosition = {100, 400};  // in front: the backdrop stands
    renderer.Draw(engine);
    EXPECT_EQ(renderer.backdropRedraws(), 1u);

    // Long after: the backdrop's pictures are still in memory when the camera moves.
    const int loads = PictureCache::stats().hits + PictureCache::stats().misses;
    for (int i = 0; i < 1500; ++i) renderer.Draw(engine);
    engine.input().cameraPosition = {200, 0};  // the sky moves 100 px left on this surface
    renderer.Draw(engine);
    EXPECT_EQ(renderer.backdropRedraws(), 2u);
    EXPECT_EQ(PictureCache::stats().hits + PictureCache::stats().misses, loads);
    EXPECT_GT(redAt(80, 320), 5500);
    EXPECT_LT(CountPixels(surface, 170, 280, 250, 360, bg).red, 100) << "nothing left where it was";

    sky->color.a = 0;  // hidden by its colour
    renderer.Draw(engine);
    EXPECT_EQ(renderer.backdropRedraws(), 3u);
    EXPECT_EQ(redAt(80, 320), 0);
    SDL_FreeSurface(surface);
}

// An opaque picture is copied rather than blended, but not when it is turned or faded: a turned
// copy's corners outside the picture stay see-through, and a faded one shows what is below.
TEST_F(Screenshot, AnOpaquePictureTurnedOrFadedStillShowsWhatIsBehindIt) {
    SpriteRenderer* square = nullptr;
    Build([&](Engine& e) {
        square = e.CreateObject("Square")->AddComponent<SpriteRenderer>();
        square->sprite = "art/square.svg";
        square->size = {300, 300};  // round the screen centre (360, 640)
    });
    Frames(1);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 720, 1280, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
    SDL_RenderSetLogicalSize(sdl, 720, 1280);
    Renderer renderer(sdl, true);
    const SDL_Color bg{0xbf, 0xe3, 0xf2, 255};
    auto red = [&](int x0, int y0, int x1, int y1) { return CountPixels(surface, x0, y0, x1, y1, bg).red; };
    auto other = [&](int x0, int y0, int x1, int y1) {
        return CountPixels(surface, x0, y0, x1, y1, bg).nonBackground - red(x0, y0, x1, y1);
    };

    renderer.Draw(engine);
    EXPECT_EQ(red(220, 500, 500, 780), 280 * 280) << "upright: a plain red square";
    square->gameObject->transform.localRotation = 45;
    renderer.Draw(engine);
    EXPECT_GT(red(340, 620, 380, 660), 1500) << "turned: still red in the middle";
    EXPECT_EQ(other(210, 490, 240, 520), 0) << "and the corners of its box show the background, not black";
    square->gameObject->transform.localRotation = 0;
    square->color.a = 0.5f;
    renderer.Draw(engine);
    EXPECT_EQ(red(220, 500, 500, 780), 0) << "faded: half red, half the background below";
    EXPECT_GT(other(220, 500, 500, 780), 280 * 280 - 100);
    SDL_FreeSurface(surface);
}

// Cards are drawn into one buffer that the next card reuses: a small card drawn after a large one
// must come out as it does from a renderer that never drew anything else.
TEST_F(Screenshot, ACardDrawnAfterALargerOneIsTheSameAsOnItsOwn) {
    Image *large = nullptr, *small = nullptr;
    Build([&](Engine& e) {
        auto card = [&](const char* name, Vec2 pos, Vec2 size, float radius, uint32_t fill) {
            GameObject* o = e.CreateObject(name);
            o->screenSpace = true;
            o->transform.localPosition = pos;
            auto* im = o->AddComponent<Image>();
            im->size = size;
            im->color = Color::Hex(fill);
            im->cornerRadius = radius;
            im->outlineColor = Color::Hex(0x5a3a1e);
            im->outlineWidth = 4;
            return im;
        };
        large = card("Large", {0, 200}, {640, 600}, 40, 0xfff8e8);
        small = card("Small", {-150, -400}, {180, 70}, 24, 0xe88a3a);
    });
    Frames(1);
    auto drawn = [&](bool largeFirst) {
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 720, 1280, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
        SDL_RenderSetLogicalSize(sdl, 720, 1280);
        std::string pixels;
        {
            Renderer renderer(sdl, true);
            large->gameObject->SetActive(largeFirst);
            small->gameObject->SetActive(!largeFirst);
            renderer.Draw(engine);
            large->gameObject->SetActive(false);
            small->gameObject->SetActive(true);
            renderer.Draw(engine);
            const auto* bytes = static_cast<const char*>(surface->pixels);
            pixels.assign(bytes, bytes + size_t(surface->pitch) * size_t(surface->h));
        }
        SDL_FreeSurface(surface);
        return pixels;
    };
    const std::string alone = drawn(false), after = drawn(true);
    ASSERT_EQ(alone.size(), after.size());
    EXPECT_TRUE(alone == after) << "the small card differs after a large one was drawn";
    SDL_Surface* view = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<char*>(alone.data()), 720, 1280, 32,
                                                           720 * 4, SDL_PIXELFORMAT_ARGB8888);
    const SDL_Color bg{0xbf, 0xe3, 0xf2, 255};
    EXPECT_GT(CountPixels(view, 130, 1010, 290, 1070, bg).nonBackground, 8000) << "the small card is drawn";
    EXPECT_EQ(CountPixels(view, 0, 0, 720, 700, bg).nonBackground, 0) << "and the large one is not";
    SDL_FreeSurface(view);
}

// While a window is resized every frame has a new pixel size: its pictures are drawn at it but not
// written to the disk cache, which only takes sizes that last.
TEST_F(Screenshot, SizesOfAWindowBeingResizedAreNotKeptOnDisk) {
    Build([&](Engine& e) {
        auto* sprite = e.CreateObject("Disc")->AddComponent<SpriteRenderer>();
        sprite->sprite = "art/disc.svg";
        sprite->size = {400, 400};
    });
    Frames(1);
    Paths::SetCacheFolder((dir / "cache").string());
    auto entries = [&] {
        std::error_code ec;
        return std::distance(fs::directory_iterator(dir / "cache" / "pictures", ec),
                             fs::directory_iterator());
    };
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 720, 1280, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
    SDL_RenderSetLogicalSize(sdl, 720, 1280);
    {
        Renderer renderer(sdl, true);
        renderer.Draw(engine);
        EXPECT_EQ(entries(), 1);  // the first size is kept
        for (int i = 1; i <= 10; ++i) {
            SDL_RenderSetScale(sdl, 1.f - i * 0.03f, 1.f - i * 0.03f);
            renderer.Draw(engine);
        }
        for (int i = 0; i < 40; ++i) renderer.Draw(engine);
        EXPECT_EQ(entries(), 1);
    }
    Paths::SetCacheFolder("");
    SDL_FreeSurface(surface);
}

TEST_F(Screenshot, AnUnwritablePathIsAClearError) {
    Frames(1);
    std::string error;
    EXPECT_FALSE(SaveScreenshot(engine, (dir / "no-such-folder" / "x.png").string(), &error));
    EXPECT_FALSE(error.empty());
}

}  // namespace
