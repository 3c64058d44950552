#pragma once
// The generators' source of chance: SplitMix64, with our own conversions to ranges, so the
// same seed gives the same region with every compiler and standard library (the standard
// distributions are not specified bit for bit).

#include <cstdint>

class TGeneratorRandom {
 public:
  explicit TGeneratorRandom(uint64_t seed) : state_(seed) {}

  uint64_t Next() {
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // In [0, 1), 53 bits.
  double Fraction() { return static_cast<double>(Next() >> 11) * 0x1p-53; }
  double Between(double low, double high) { return low + (high - low) * Fraction(); }
  // In [0, count); count must be positive.
  int32_t Below(int32_t count) { return static_cast<int32_t>(Next() % static_cast<uint64_t>(count)); }
  bool Chance(double probability) { return Fraction() < probability; }
  // An independent sequence for one part of a generator, so that changing how much one part
  // draws leaves the others as they were.
  TGeneratorRandom Fork(uint64_t salt) { return TGeneratorRandom(Next() ^ (salt * 0xD1B54A32D192ED03ull)); }

 private:
  uint64_t state_;
};
