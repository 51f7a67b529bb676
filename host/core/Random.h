#pragma once

#include <cstdint>

namespace host {

// One seedable generator; the same seed gives the same draws on every platform.
class Random {
 public:
  explicit Random(std::uint64_t seed = 0) { SetSeed(seed); }
  void SetSeed(std::uint64_t seed);

  // Uniform in [0, 1], both bounds included.
  float Value();
  // Uniform between the bounds, both included.
  float Range(float min, float max);
  // Uniform from min up to but excluding max; min when the range is empty.
  int Range(int min, int max);
  // A percent chance: a draw from 0 to 100 succeeds when strictly below the chance.
  bool PercentRoll(float chance);

 private:
  std::uint64_t Next();
  std::uint64_t state_ = 0;
};

}  // namespace host
