// The disk cache of rasterised pictures: a hit gives the pixels a fresh drawing gives; a damaged,
// truncated or stale entry is drawn again and replaced; a folder that cannot be written only
// means drawing every time.
#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>

#include "platform/Paths.h"
#include "platform/PictureCache.h"

namespace {
namespace fs = std::filesystem;

std::string Disc(const char* colour) {
    return std::string(
               "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100\" height=\"100\" "
               "viewBox=\"0 0 100 100\"><circle cx=\"50\" cy=\"50\" r=\"48\" fill=\"") +
           colour + "\"/></svg>";
}

class PictureCacheTest : public ::testing::Test {
  protected:
    static inline int counter = 0;
    fs::path dir = fs::temp_directory_path() /
                   ("bakeworks-pixcache-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
    fs::path svg = dir / "disc.svg";

    void SetUp() override {
        fs::remove_all(dir);
        fs::create_directories(dir);
        std::ofstream(svg) << Disc("#e02020");
        Paths::SetCacheFolder((dir / "cache").string());
        PictureCache::stats() = {};
    }
    void TearDown() override {
        Paths::SetCacheFolder("");
        std::error_code ec;
        fs::permissions(dir / "cache", fs::perms::owner_all, ec);
        fs::remove_all(dir, ec);
    }
    // The pixels of the picture at 200 x 200, through the cache.
    std::string Pixels() {
        SDL_Surface* s = PictureCache::LoadSvg(svg.string(), 200, 200);
        EXPECT_NE(s, nullptr);
        if (!s) return {};
        std::string px(static_cast<const char*>(s->pixels), size_t(s->pitch) * s->h);
        SDL_FreeSurface(s);
        return px;
    }
    fs::path Entry() {
        for (auto& e : fs::directory_iterator(dir / "cache" / "pictures")) return e.path();
        return {};
    }
};

TEST_F(PictureCacheTest, TheSecondLoadIsAHitWithTheSamePixelsAndSmallPicturesAreKeptToo) {
    SDL_FreeSurface(PictureCache::LoadSvg(svg.string(), 200, 200, /*keep=*/false));  // a passing size
    EXPECT_FALSE(fs::exists(dir / "cache" / "pictures") && !fs::is_empty(dir / "cache" / "pictures"));
    PictureCache::stats() = {};
    const std::string drawn = Pixels();
    ASSERT_FALSE(Entry().empty());
    EXPECT_EQ(Pixels(), drawn);
    EXPECT_EQ(PictureCache::stats().hits, 1);
    EXPECT_EQ(PictureCache::stats().misses, 1);
    SDL_FreeSurface(PictureCache::LoadSvg(svg.string(), 48, 48));
    EXPECT_EQ(std::distance(fs::directory_iterator(dir / "cache" / "pictures"), fs::directory_iterator()), 2);
    SDL_FreeSurface(PictureCache::LoadSvg(svg.string(), 48, 48));
    EXPECT_EQ(PictureCache::stats().hits, 2);
}

TEST_F(PictureCacheTest, ADamagedTruncatedOrStaleEntryIsDrawnAgainAndReplaced) {
    const std::string fresh = Pixels();
    struct Damage {
        const char* name;
        std::function<void(const fs::path&)> apply;
    };
    auto edit = [](const fs::path& p, size_t at, char byte) {
        std::fstream f(p, std::ios::in | std::ios::out | std::ios::binary);
        f.seekp(std::streamoff(at));
        f.put(byte);
    };
    const Damage damages[] = {
        {"a pixel changed", [&](const fs::path& p) { edit(p, fs::file_size(p) / 2, 0x55); }},
        {"a header byte changed", [&](const fs::path& p) { edit(p, 2, 'X'); }},
        {"cut in half", [](const fs::path& p) { fs::resize_file(p, fs::file_size(p) / 2); }},
        {"empty", [](const fs::path& p) { fs::resize_file(p, 0); }},
        {"a byte too many",
         [](const fs::path& p) { std::ofstream(p, std::ios::app | std::ios::binary) << 'x'; }},
    };
    for (const Damage& d : damages) {
        SCOPED_TRACE(d.name);
        PictureCache::stats() = {};
        d.apply(Entry());
        EXPECT_EQ(Pixels(), fresh);
        EXPECT_EQ(PictureCache::stats().rejected, 1);
        EXPECT_EQ(Pixels(), fresh);  // replaced: now a hit
        EXPECT_EQ(PictureCache::stats().hits, 1);
    }
    // The SVG changed: its old entry is not used.
    std::ofstream(svg) << Disc("#2050e0");
    PictureCache::stats() = {};
    const std::string blue = Pixels();
    EXPECT_NE(blue, fresh);
    EXPECT_EQ(PictureCache::stats().rejected, 1);
    EXPECT_EQ(Pixels(), blue);
}

// A picture with no see-through pixel is handed over marked to be copied rather than blended, when
// it is drawn and when it is read back; one with a see-through pixel is not.
TEST_F(PictureCacheTest, APictureWithNoSeeThroughPixelIsMarkedOpaqueDrawnAndReadBack) {
    const fs::path square = dir / "square.svg";
    std::ofstream(square)
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100\" height=\"100\" "
           "viewBox=\"0 0 100 100\"><rect width=\"100\" height=\"100\" fill=\"#2060e0\"/></svg>";
    auto mode = [](const fs::path& file) {
        SDL_BlendMode m = SDL_BLENDMODE_INVALID;
        EXPECT_TRUE(PictureCache::UseSvg(file.string(), 100, 100, true,
                                         [&](SDL_Surface* s) { SDL_GetSurfaceBlendMode(s, &m); }));
        return m;
    };
    for (int pass = 0; pass < 2; ++pass) {  // drawn, then read from its entry
        EXPECT_EQ(mode(square), SDL_BLENDMODE_NONE) << "pass " << pass;
        EXPECT_EQ(mode(svg), SDL_BLENDMODE_BLEND)
            << "pass " << pass << ": the disc's corners are see-through";
    }
    EXPECT_EQ(PictureCache::stats().hits, 2);
    // At 1.2 times its size the rasteriser's scaling rounds up to 121 pixels: still kept and read.
    for (int pass = 0; pass < 2; ++pass)
        PictureCache::UseSvg(square.string(), 120, 120, true, [](SDL_Surface* s) { EXPECT_EQ(s->w, 121); });
    EXPECT_EQ(PictureCache::stats().hits, 3);
}

TEST_F(PictureCacheTest, AFolderThatCannotBeWrittenOnlyMeansDrawingEachTime) {
    const std::string fresh = Pixels();
    // The cache's place is taken by a file (a read-only folder does not stop root, who runs CI).
    fs::remove_all(dir / "cache");
    std::ofstream(dir / "cache") << "not a folder";
    PictureCache::stats() = {};
    EXPECT_EQ(Pixels(), fresh);
    EXPECT_EQ(Pixels(), fresh);
    EXPECT_EQ(PictureCache::stats().hits, 0);
    EXPECT_EQ(PictureCache::stats().writeFailures, 2);
    // A read-only folder, where the permissions hold.
    fs::remove(dir / "cache");
    fs::create_directories(dir / "cache" / "pictures");
    fs::permissions(dir / "cache" / "pictures", fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_EQ(Pixels(), fresh);
}
TEST_F(PictureCacheTest, AFolderGrownPastItsLimitLosesItsOldestEntriesFirst) {
    const fs::path pictures = dir / "cache" / "pictures";
    fs::create_directories(pictures);
    const auto now = fs::file_time_type::clock::now();
    const uintmax_t size = PictureCache::kMaxBytes / 4;
    for (int i = 0; i < 6; ++i) {  // 1.5 times the limit, the first written longest ago
        const fs::path p = pictures / ("old" + std::to_string(i) + ".px");
        std::ofstream(p).put('x');
        fs::resize_file(p, size);  // sparse: the test writes no megabytes
        fs::last_write_time(p, now - std::chrono::hours(24 * (10 - i)));
    }
    Pixels();
    uintmax_t total = 0;
    for (auto& e : fs::directory_iterator(pictures)) total += fs::file_size(e.path());
    EXPECT_LE(total, PictureCache::kMaxBytes / 2 + size);
    EXPECT_FALSE(fs::exists(pictures / "old0.px"));
    EXPECT_FALSE(fs::exists(pictures / "old3.px"));
    EXPECT_TRUE(fs::exists(pictures / "old4.px"));
    EXPECT_TRUE(fs::exists(pictures / "old5.px"));
}
}  // namespace
