// The play scene drawn from an empty picture cache, from a warm one and from one whose every entry
// was damaged: the same frame each time, and the damaged entries are replaced.
#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "TestGame.h"
#include "platform/Paths.h"
#include "platform/PictureCache.h"
#include "platform/Render.h"
#include "save/SaveFiles.h"

namespace {
namespace fs = std::filesystem;

// One frame of the game into a fresh renderer (no pictures in memory yet), as a new run draws it.
std::string Frame(Engine& engine) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 720, 1280, 32, SDL_PIXELFORMAT_ARGB8888);
    std::string px;
    {
        Renderer renderer(SDL_CreateSoftwareRenderer(surface), true);
        renderer.Draw(engine);
        SDL_RenderFlush(renderer.sdl());
        px.assign(static_cast<const char*>(surface->pixels), size_t(surface->pitch) * surface->h);
    }
    SDL_FreeSurface(surface);
    return px;
}

TEST(PictureCacheGame, TheSameFrameFromAnEmptyAWarmAndADamagedCache) {
    TestFolder dir;
    Paths::SetCacheFolder((dir / "cache").string());
    TestGame game(dir.path());
    ASSERT_TRUE(game.Start());
    game.Run(1);
    game.engine.timeScale = 0;  // hold the frame still
    game.engine.Tick(0.02f);

    PictureCache::stats() = {};
    const std::string cold = Frame(game.engine);
    ASSERT_GT(PictureCache::stats().misses, 3);
    std::vector<fs::path> entries;
    for (auto& e : fs::directory_iterator(dir / "cache" / "pictures")) entries.push_back(e.path());
    ASSERT_EQ(int(entries.size()), PictureCache::stats().misses);

    PictureCache::stats() = {};
    EXPECT_EQ(Frame(game.engine), cold);
    EXPECT_EQ(PictureCache::stats().misses, 0);

    for (size_t i = 0; i < entries.size(); ++i)
        fs::resize_file(entries[i], i % 2 ? 0 : fs::file_size(entries[i]) - 7);
    PictureCache::stats() = {};
    EXPECT_EQ(Frame(game.engine), cold);
    EXPECT_EQ(PictureCache::stats().rejected, int(entries.size()));
    PictureCache::stats() = {};
    EXPECT_EQ(Frame(game.engine), cold);
    EXPECT_EQ(PictureCache::stats().hits, int(entries.size()));
    Paths::SetCacheFolder("");
}
}  // namespace
