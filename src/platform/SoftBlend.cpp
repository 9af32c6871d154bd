/*
 * Blends one constant colour into a clipped rectangle of pixels with integer arithmetic. The
 * weights and colour terms are worked out once per fill, per byte position, so the row loops need
 * no knowledge of channel order. Four pixels at a time go through SSE2 where it is available, and
 * a scalar loop takes the rest with the same rounding.
 */
#include "platform/SoftBlend.h"

#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace softblend {
namespace {

// x / 255 rounded down, exact for every product of two bytes.
inline unsigned Div255(unsigned x) {
    // 254 gives 255 >> 8 = 0 and 255 gives 256 >> 8 = 1. The largest product, 65025, sums to
    // 65280, so the vector code can do this in 16 bits.
    return (x + 1 + (x >> 8)) >> 8;
}

// One pixel: each colour channel becomes dst * (255 - a) / 255 + c * a / 255, each quotient
// rounded down, and the unused byte becomes 0, as SDL's own blend writes it.
inline uint32_t Blend(uint32_t dst, const unsigned mul[4], const unsigned add[4]) {
    uint32_t out = 0;
    for (int k = 0; k < 4; ++k) out |= (Div255(((dst >> (8 * k)) & 0xff) * mul[k]) + add[k]) << (8 * k);
    return out;
}

}  // namespace

bool Supports(const SDL_Surface* surface) {
    // The fill zeroes the byte no mask covers, which would wipe an alpha channel.
    return surface && surface->pixels && surface->format && surface->format->BytesPerPixel == 4 &&
           surface->format->Amask == 0;
}

bool BlendFill(SDL_Surface* surface, const SDL_Rect& rect, SDL_Color colour) {
    if (!Supports(surface)) return false;
    SDL_Rect r;
    // An empty overlap counts as success: there is nothing to draw.
    if (!SDL_IntersectRect(&rect, &surface->clip_rect, &r)) return true;
    const SDL_PixelFormat* f = surface->format;
    const unsigned a = colour.a, inva = 255 - a;
    // Byte k of a pixel holds the channel whose mask covers it; the byte no mask covers is unused.
    unsigned mul[4] = {0, 0, 0, 0}, add[4] = {0, 0, 0, 0};
    const struct {
        Uint32 mask;
        Uint8 value;
    } channels[3] = {{f->Rmask, colour.r}, {f->Gmask, colour.g}, {f->Bmask, colour.b}};
    for (const auto& ch : channels)
        for (int k = 0; k < 4; ++k)
            if (ch.mask == 0xffu << (8 * k)) {
                mul[k] = inva;
                add[k] = Div255(ch.value * a);
            }
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return false;
    for (int y = r.y; y < r.y + r.h; ++y) {
        // The pitch counts bytes, so it is applied before the cast; r.x counts pixels.
        auto* row =
            reinterpret_cast<uint32_t*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch) + r.x;
        int x = 0;
#if defined(__SSE2__)
        const __m128i m = _mm_setr_epi16(short(mul[0]), short(mul[1]), short(mul[2]), short(mul[3]),
                                         short(mul[0]), short(mul[1]), short(mul[2]), short(mul[3]));
        const __m128i c = _mm_setr_epi16(short(add[0]), short(add[1]), short(add[2]), short(add[3]),
                                         short(add[0]), short(add[1]), short(add[2]), short(add[3]));
        const __m128i one = _mm_set1_epi16(1), zero = _mm_setzero_si128();
        auto half = [&](__m128i px) {
            __m128i p = _mm_mullo_epi16(px, m);
            // The shifts must be logical, as products above 32767 have the top bit set.
            p = _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(p, one), _mm_srli_epi16(p, 8)), 8);
            return _mm_add_epi16(p, c);
        };
        for (; x + 4 <= r.w; x += 4) {
            const __m128i px = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + x));
            const __m128i lo = half(_mm_unpacklo_epi8(px, zero)), hi = half(_mm_unpackhi_epi8(px, zero));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(row + x), _mm_packus_epi16(lo, hi));
        }
#endif
        // A width of 10 leaves 2 pixels here; without SSE2, the whole row.
        for (; x < r.w; ++x) row[x] = Blend(row[x], mul, add);
    }
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    return true;
}

}  // namespace softblend
