#include "host/core/Random.h"

namespace host {

void Random::SetSeed(std::uint64_t seed) { state_ = seed; }

// splitmix64: tiny, fast and fully specified, so draws never depend on the standard library.
std::uint64_t Random::Next() {
  std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

float Random::Value() {
  constexpr std::uint64_t kSteps = (1u << 24) - 1;  // 24 bits fit a float exactly
  const auto step = static_cast<float>(Next() % (kSteps + 1));
  return step / static_cast<float>(kSteps);
}

float Random::Range(float min, float max) { return min + (max - min) * Value(); }

int Random::Range(int min, int max) {
  if (max <= min) return min;
  const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
  const std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
  std::uint64_t draw = Next();
  while (draw >= limit) draw = Next();
  return static_cast<int>(min + static_cast<std::int64_t>(draw % span));
}

bool Random::PercentRoll(float chance) { return Range(0.0f, 100.0f) < chance; }

}  // namespace host
