#include "platform/PictureCache.h"

#include <SDL.h>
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

#include "platform/Files.h"
#include "platform/Images.h"
#include "platform/Paths.h"

namespace fs = std::filesystem;

namespace {
constexpr char kMagic[8] = {'B', 'W', 'P', 'I', 'X', '0', '2', '\n'};  // 02: the checksum in lanes

struct Header {
    char magic[8];
    uint32_t askedW, askedH;  // the box it was drawn for (the name says it too)
    uint32_t w, h;            // its pixels: smaller in one direction when the SVG's proportions differ,
                              // or one more where the rasteriser's scaling rounds up (120.00001 -> 121)
    uint64_t content;         // hash of the SVG's bytes
    uint64_t checksum;        // of the pixels that follow
    uint32_t flags;           // kOpaque
    uint32_t unused;
};
static_assert(sizeof(Header) == 48);
constexpr uint32_t kOpaque = 1;  // no pixel is see-through

// Whether every pixel's alpha is full (a sky, a wall): such a picture can be copied instead of
// blended. Worked out once, when the picture is drawn; the entry keeps the answer.
bool AllOpaque(const SDL_Surface* s) {
    for (int y = 0; y < s->h; ++y) {
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
        Uint32 all = 0xFF000000u;
        for (int x = 0; x < s->w; ++x) all &= row[x];
        if ((all & 0xFF000000u) != 0xFF000000u) return false;
    }
    return true;
}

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

// Of the pixels: the same mixing in four independent lanes, which the processor runs side by side.
// The sky's 2 MB are checked at every start, in well under a millisecond.
uint64_t Checksum(const void* data, size_t n) {
    const auto* p = static_cast<const unsigned char*>(data);
    uint64_t lane[4] = {1469598103934665603ull, 0x9e3779b97f4a7c15ull, 0xc2b2ae3d27d4eb4full,
                        0x165667b19e3779f9ull};
    size_t i = 0;
    for (; i + 32 <= n; i += 32) {
        for (int k = 0; k < 4; ++k) {
            uint64_t word;
            std::memcpy(&word, p + i + 8 * k, 8);
            lane[k] = (lane[k] ^ word) * 1099511628211ull;
            lane[k] ^= lane[k] >> 29;
        }
    }
    uint64_t h = HashBytes(p + i, n - i);
    for (uint64_t l : lane) h = (h ^ l) * 1099511628211ull;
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

// An entry mapped into memory, and its pixels as a surface over the mapping.
struct MappedEntry {
    MappedFile file;
    SDL_Surface* surface = nullptr;
    MappedEntry() = default;
    MappedEntry(const MappedEntry&) = delete;
    MappedEntry& operator=(const MappedEntry&) = delete;
    ~MappedEntry() {
        if (surface) SDL_FreeSurface(surface);
    }
};

// Maps the entry and makes `e.surface` when it is whole and made from these SVG bytes for this box.
void ReadEntry(const fs::path& file, uint64_t content, int w, int h, bool& present, MappedEntry& e) {
    // Mapped whole at once: every page is read (checked, then copied).
    e.file = MappedFile(file, true);
    present = e.file.opened();
    if (e.file.size() <= sizeof(Header)) return;
    Header hd{};
    std::memcpy(&hd, e.file.data(), sizeof hd);
    if (std::memcmp(hd.magic, kMagic, 8) != 0 || hd.askedW != uint32_t(w) || hd.askedH != uint32_t(h) ||
        hd.content != content || hd.w == 0 || hd.h == 0 || hd.w > uint32_t(w) + 1 || hd.h > uint32_t(h) + 1)
        return;
    const size_t bytes = size_t(hd.w) * size_t(hd.h) * 4;
    // Read only: the surface is handed to its user to copy from, never to draw on.
    void* pixels = const_cast<char*>(static_cast<const char*>(e.file.data())) + sizeof hd;
    if (e.file.size() != sizeof hd + bytes || Checksum(pixels, bytes) != hd.checksum) return;
    e.surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels, int(hd.w), int(hd.h), 32, int(hd.w) * 4,
                                                   SDL_PIXELFORMAT_ARGB8888);
    if (e.surface && (hd.flags & kOpaque)) SDL_SetSurfaceBlendMode(e.surface, SDL_BLENDMODE_NONE);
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
    hd.checksum = Checksum(s->pixels, bytes);
    SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
    hd.flags = SDL_GetSurfaceBlendMode(s, &mode) == 0 && mode == SDL_BLENDMODE_NONE ? kOpaque : 0;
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
    SDL_Surface* out = nullptr;
    UseSvg(path, w, h, keep, [&](SDL_Surface* s) { out = SDL_DuplicateSurface(s); });
    return out;
}

bool PictureCache::UseSvg(const std::string& path, int w, int h, bool keep,
                          const std::function<void(SDL_Surface*)>& use) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    const std::string svg((std::istreambuf_iterator<char>(in)), {});
    // Small pictures too: a small file is read far quicker than SDL_image is loaded to draw one.
    const std::string folder = Folder();
    const uint64_t content = HashBytes(svg.data(), svg.size());
    fs::path entry;
    if (!folder.empty()) {
        entry = EntryPath(folder, path, w, h);
        bool present = false;
        MappedEntry e;
        ReadEntry(entry, content, w, h, present, e);
        if (e.surface) {
            ++gStats.hits;
            use(e.surface);
            return true;
        }
        if (present) ++gStats.rejected;
        ++gStats.misses;
    }
    SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), int(svg.size()));
    SDL_Surface* drawn = rw ? images::LoadSizedSvg(rw, w, h) : nullptr;
    if (rw) SDL_RWclose(rw);
    if (!drawn) return false;
    SDL_Surface* s = SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(drawn);
    if (!s) return false;
    if (AllOpaque(s)) SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
    if (keep && !folder.empty() && s->pitch == s->w * 4) {
        // Only a new entry can take the folder over its limit: reading does not list it.
        static std::string pruned;  // the folder already checked this run
        if (pruned != folder) {
            pruned = folder;
            Prune(folder);
        }
        WriteEntry(folder, entry, content, w, h, s);
    }
    use(s);
    SDL_FreeSurface(s);
    return true;
}
