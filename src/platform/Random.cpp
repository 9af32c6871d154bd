/*
 * One seed fills four words of state, and every draw, integer or float, advances them through
 * Next(), so results depend on the order of calls.
 */
#include "platform/Random.h"

static uint64_t SplitMix(uint64_t& x) {
    uint64_t z = (x += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
}

static uint64_t Rotl(uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}

void Random::Seed(uint64_t seed) {
    for (auto& s : s_) s = SplitMix(seed);
}

uint64_t Random::Next() {
    uint64_t result = Rotl(s_[1] * 5, 7) * 9;
    uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = Rotl(s_[3], 45);
    return result;
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    // Widened first, since max - min can overflow an int. For Range(2, 5) span is 3, v % 3 is 0 to
    // 2, and the result 2 to 4.
    uint64_t span = uint64_t(int64_t(max) - int64_t(min));
    // Rejection sampling keeps the draw exactly uniform.
    uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    uint64_t v;
    do v = Next();
    while (v >= limit);
    return int(int64_t(min) + int64_t(v % span));
}

double Random::Value01() {
    return double(Next() >> 11) * (1.0 / 9007199254740992.0);
}

float Random::Range(float min, float max) {
    return min + float(Value01()) * (max - min);
}
