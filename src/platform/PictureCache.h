#pragma once
#include <cstdint>
#include <functional>
#include <string>

struct SDL_Surface;

// Rasterised pictures kept between runs, so that start-up copies pixels instead of drawing its
// largest SVGs again: one file per picture and pixel size in the "pictures" folder of
// Paths::CacheFolder() ($XDG_CACHE_HOME/bakeworks). An entry carries a hash of the SVG's bytes and a checksum
// of its pixels: a missing, stale (the SVG changed), truncated or damaged entry is a miss, and
// the picture is drawn again and its entry replaced. The folder is safe to delete at any time;
// where it cannot be written, the game draws its pictures as if there were no cache.
namespace PictureCache {
std::string Folder();

// Past this many bytes the oldest entries are removed (checked once a run).
constexpr uintmax_t kMaxBytes = 64u << 20;

// The SVG file `path` rasterised at w x h (ARGB8888), or nullptr when it cannot be read or drawn.
// With `keep` false a picture drawn anew is not written to the cache (a size that will not last).
SDL_Surface* LoadSvg(const std::string& path, int w, int h, bool keep = true);
// The same picture handed to `use` for the length of the call: an entry's pixels are read in place
// from the file mapped into memory, with no copy of their own (a full-screen picture is 2 MB).
// A picture with no see-through pixel comes with the blend mode SDL_BLENDMODE_NONE (its user may
// copy it instead of blending it). False when it cannot be read or drawn.
bool UseSvg(const std::string& path, int w, int h, bool keep, const std::function<void(SDL_Surface*)>& use);

struct Stats {
    int hits = 0, misses = 0, rejected = 0, writeFailures = 0;
};
Stats& stats();
}  // namespace PictureCache
