#pragma once
#include <cstdint>

// The one seedable random source (xoshiro256**), identical on every machine for a given seed.
class Random {
  public:
    explicit Random(uint64_t seed = 1) { Seed(seed); }
    void Seed(uint64_t seed);
    uint64_t Next();
    // Uniform integer in [min, max); returns min when max <= min.
    int Range(int min, int max);
    // Uniform float in [min, max].
    float Range(float min, float max);
    double Value01();  // [0, 1)

  private:
    uint64_t s_[4];
};
