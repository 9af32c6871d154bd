#include "platform/PictureCache.h"

#include <SDL.h>
#include <SDL_image.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <vector>

#include "platform/Paths.h"

namespace fs = std::filesystem;

namespace {
constexpr char kMagic[8] = {'B', 'W', 'P', 'I', 'X', '0', '1', '\n'};

struct Header {
    char magic[8];
    uint32_t askedW, askedH;  // the box it was drawn for (the name says it too)
    uint32_t w, h;            // its pixels: smaller in one direction when the SVG's proportions differ
    uint64_t content;         // hash of the SVG's bytes
    uint64_t checksum;        // of the pixels that follow
};
static_assert(sizeof(Header) == 40);

uint64_t HashBytes(const void* data, size_t n) {
    // FNV-1a, eight bytes at a time where it can (the pixels), byte by byte for the rest.
    const auto* p = static_cast<const unsigned char*>(data);
    uint64_t h = 1469598103934665603ull;
    size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        uint64_t word;
        std::memcpy(&word, p + i, 8);
        h = (h ^ word) * 1099511628211ull;
        h ^= h >> 29;
    }
    for (; i < n; ++i) h = (h ^ p[i]) * 1099511628211ull;
    return h;
}

PictureCache::Stats gStats;
std::string gWarnedAbout;  // the folder we last said we cannot write

fs::path EntryPath(const std::string& folder, const std::string& svgPath, int w, int h) {
    char name[64];
    std::snprintf(name, sizeof name, "%016llx-%dx%d.px",
                  static_cast<unsigned long long>(HashBytes(svgPath.data(), svgPath.size())), w, h);
    return fs::path(folder) / name;
}

// The entry's pixels when it is whole and made from these SVG bytes for this box.
SDL_Surface* ReadEntry(const fs::path& file, uint64_t content, int w, int h, bool& present) {
    std::ifstream in(file, std::ios::binary);
    present = bool(in);
    if (!in) return nullptr;
    Header hd{};
    if (!in.read(reinterpret_cast<char*>(&hd), sizeof hd) || std::memcmp(hd.magic, kMagic, 8) != 0 ||
        hd.askedW != uint32_t(w) || hd.askedH != uint32_t(h) || hd.content != content || hd.w == 0 ||
        hd.h == 0 || hd.w > uint32_t(w) || hd.h > uint32_t(h))
        return nullptr;
    const size_t bytes = size_t(hd.w) * size_t(hd.h) * 4;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, int(hd.w), int(hd.h), 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return nullptr;
    if (s->pitch != int(hd.w) * 4 || !in.read(static_cast<char*>(s->pixels), std::streamsize(bytes)) ||
        in.peek() != std::char_traits<char>::eof() || HashBytes(s->pixels, bytes) != hd.checksum) {
        SDL_FreeSurface(s);
        return nullptr;
    }
    return s;
}

void WriteEntry(const std::string& folder, const fs::path& file, uint64_t content, int w, int h,
                SDL_Surface* s) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    Header hd{};
    std::memcpy(hd.magic, kMagic, 8);
    hd.askedW = uint32_t(w);
    hd.askedH = uint32_t(h);
    hd.w = uint32_t(s->w);
    hd.h = uint32_t(s->h);
    hd.content = content;
    const size_t bytes = size_t(s->w) * size_t(s->h) * 4;
    hd.checksum = HashBytes(s->pixels, bytes);
    // A new name, then a rename: a reader never sees half an entry (and would reject one anyway).
    const fs::path tmp = file.string() + ".tmp" + std::to_string(::getpid());
    bool ok = false;
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        ok = out && out.write(reinterpret_cast<const char*>(&hd), sizeof hd) &&
             out.write(static_cast<const char*>(s->pixels), std::streamsize(bytes));
    }
    if (ok) {
        fs::rename(tmp, file, ec);
        ok = !ec;
    }
    if (!ok) {
        fs::remove(tmp, ec);
        ++gStats.writeFailures;
        if (gWarnedAbout != folder) {
            gWarnedAbout = folder;
            std::cerr << "bakeworks: cannot keep pictures in " << folder << "; drawing them each run\n";
        }
    }
}
}  // namespace

std::string PictureCache::Folder() {
    const std::string root = Paths::CacheFolder();
    return root.empty() ? root : root + "/pictures";
}

PictureCache::Stats& PictureCache::stats() {
    return gStats;
}

namespace {
// Keeps the folder under kMaxBytes: the entries written longest ago go first, down to half of it.
void Prune(const std::string& folder) {
    std::error_code ec;
    struct Entry {
        fs::file_time_type time;
        uintmax_t size;
        fs::path path;
    };
    std::vector<Entry> entries;
    uintmax_t total = 0;
    for (auto it = fs::directory_iterator(folder, ec); !ec && it != fs::directory_iterator();
         it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        Entry e{it->last_write_time(ec), it->file_size(ec), it->path()};
        if (ec) continue;
        total += e.size;
        entries.push_back(std::move(e));
    }
    if (total <= PictureCache::kMaxBytes) return;
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.time < b.time; });
    for (const Entry& e : entries) {
        if (total <= PictureCache::kMaxBytes / 2) break;
        if (fs::remove(e.path, ec)) total -= e.size;
    }
}
}  // namespace

SDL_Surface* PictureCache::LoadSvg(const std::string& path, int w, int h, bool keep) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return nullptr;
    const std::string svg((std::istreambuf_iterator<char>(in)), {});
    const std::string folder = w * h >= kMinPixels ? Folder() : std::string();
    const uint64_t content = HashBytes(svg.data(), svg.size());
    fs::path entry;
    if (!folder.empty()) {
        entry = EntryPath(folder, path, w, h);
        bool present = false;
        if (SDL_Surface* s = ReadEntry(entry, content, w, h, present)) {
            ++gStats.hits;
            return s;
        }
        if (present) ++gStats.rejected;
        ++gStats.misses;
    }
    SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), int(svg.size()));
    SDL_Surface* drawn = rw ? IMG_LoadSizedSVG_RW(rw, w, h) : nullptr;
    if (rw) SDL_RWclose(rw);
    if (!drawn) return nullptr;
    SDL_Surface* s = SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(drawn);
    if (s && keep && !folder.empty() && s->pitch == s->w * 4) {
        // Only a new entry can take the folder over its limit: reading does not list it.
        static std::string pruned;  // the folder already checked this run
        if (pruned != folder) {
            pruned = folder;
            Prune(folder);
        }
        WriteEntry(folder, entry, content, w, h, s);
    }
    return s;
}
