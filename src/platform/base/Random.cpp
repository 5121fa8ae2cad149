/*
 * Produces repeatable random sequences and keeps three shared ones: for the game, for visuals and
 * for ids. All three grow from one seed, so Seed restarts them together. While a DrawingOnly
 * lives, Game hands out the visual stream, which leaves the game's own sequence where it was.
 */
#include "platform/base/Random.h"

#include <fmt/format.h>

#include <bit>
#include <cmath>
#include <numbers>
#include <random>

namespace pt {

// The generator is xoshiro256**, filled by SplitMix64. The standard distributions differ between libraries
// and the standard header is slow to compile, which is why this one is ours.
RandomStream::RandomStream(uint64_t seed) {
  for (uint64_t& word : state) {
    // Stepping the seed before mixing gives four different words even for seed 0. An all-zero
    // state would yield nothing but zeros.
    word = seed += 0x9E3779B97F4A7C15;
    word = (word ^ word >> 30) * 0xBF58476D1CE4E5B9;
    word = (word ^ word >> 27) * 0x94D049BB133111EB;
    word ^= word >> 31;
  }
}

uint64_t RandomStream::NextBits() {
  const uint64_t result = std::rotl(state[1] * 5, 7) * 9;
  const uint64_t shifted = state[1] << 17;
  state[2] ^= state[0];
  state[3] ^= state[1];
  state[1] ^= state[2];
  state[0] ^= state[3];
  state[2] ^= shifted;
  state[3] = std::rotl(state[3], 45);
  return result;
}

// A float holds 24 bits exactly, so the largest result is 1 - 2^-24 and cannot round up to 1.
float RandomStream::Value() { return static_cast<float>(NextBits() >> 40) * 0x1p-24F; }
int64_t RandomStream::WholeRange(int64_t min, int64_t max) {
  // An empty range takes no draw, so the sequence does not advance.
  if (min == max) return min;
  const auto step = static_cast<int64_t>(NextBits() % static_cast<uint64_t>(std::abs(max - min)));
  // Reversed bounds count down: from 5 to 2 gives 5, 4 or 3.
  return min < max ? min + step : min - step;
}

Vec2 RandomStream::InsideUnitCircle() {
  const float angle = Value() * 2 * std::numbers::pi_v<float>;
  // The square root spreads the points evenly over the area; without it they would crowd at the
  // centre.
  return Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(Value());
}

Vec3 RandomStream::OnUnitSphere() {
  const float height = Range(-1.0F, 1.0F);
  const float angle = Value() * 2 * std::numbers::pi_v<float>;
  const float radius = std::sqrt(1 - height * height);
  return {radius * std::cos(angle), height, radius * std::sin(angle)};
}

Vec3 RandomStream::InsideUnitSphere() {
  const Vec3 direction = OnUnitSphere();
  return direction * std::cbrt(Value());
}

namespace Random {

namespace {

struct Streams {
  // Members are initialised in the order they are declared, so game must stay first. Swapping
  // visual and ids would swap their sequences for a given seed.
  explicit Streams(uint64_t seed) : game(seed), visual(game.NextBits()), ids(game.NextBits()) {}

  RandomStream game;
  RandomStream visual;
  RandomStream ids;
};

Streams& Current() {
  static Streams streams([] {
    std::random_device device;
    return static_cast<uint64_t>(device()) << 32 | device();
  }());
  return streams;
}

// Game thread only, like the streams.
int drawingScopes = 0;

}  // namespace

void Seed(uint64_t seed) { Current() = Streams(seed); }
RandomStream& Game() { return drawingScopes > 0 ? Current().visual : Current().game; }
RandomStream& Visual() { return Current().visual; }

// A count and not a flag, so that scopes can nest.
DrawingOnly::DrawingOnly() { ++drawingScopes; }
DrawingOnly::~DrawingOnly() { --drawingScopes; }

int IdNumber(int min, int max) { return Current().ids.Range(min, max); }

std::string NewGuid() {
  const uint64_t high = Current().ids.NextBits();
  const uint64_t low = Current().ids.NextBits();
  // The fixed 4 and the 0x8000 mark a version 4 GUID, whose fourth group starts with 8, 9, a or b.
  return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:012x}", high >> 32, high >> 16 & 0xFFFF, high & 0xFFF,
                     (low >> 48 & 0x3FFF) | 0x8000, low & 0xFFFF'FFFF'FFFF);
}

}  // namespace Random

}  // namespace pt
