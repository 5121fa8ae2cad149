#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <iterator>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>

#include "platform/base/Math.h"

namespace pt {

// A sequence of random numbers that is the same for the same seed, on every machine.
class RandomStream {
 public:
  explicit RandomStream(uint64_t seed);

  uint64_t NextBits();
  // From 0 up to but not including 1.
  float Value();

  // Whole numbers exclude the top, and an empty range gives `min`. If either bound is a floating-point number
  // the result is one too, anywhere between the two.
  template <class Min, class Max>
  auto Range(Min min, Max max) {
    if constexpr (std::integral<Min> && std::integral<Max>) {
      return static_cast<int>(WholeRange(static_cast<int64_t>(min), static_cast<int64_t>(max)));
    } else {
      using Real = std::common_type_t<Min, Max>;
      return static_cast<Real>(min) + (static_cast<Real>(max) - static_cast<Real>(min)) * Value();
    }
  }

  Vec2 InsideUnitCircle();
  Vec3 InsideUnitSphere();
  Vec3 OnUnitSphere();

  // Throws std::out_of_range when there is nothing to pick.
  template <class List>
  auto Pick(const List& list) {
    if (std::empty(list)) throw std::out_of_range("There is nothing to pick from");
    return *std::next(std::begin(list), Range(0, std::size(list)));
  }

  template <class List>
  void Shuffle(List& list) {
    for (auto last = std::ssize(list) - 1; last > 0; --last) {
      std::iter_swap(std::begin(list) + last, std::begin(list) + Range(0, last + 1));
    }
  }

 private:
  int64_t WholeRange(int64_t min, int64_t max);

  std::array<uint64_t, 4> state{};
};

// The game's randomness, for the game thread. Unless it is given a seed it starts differently every time.
namespace Random {

void Seed(uint64_t seed);

// What the rules draw from. The functions below are short for it.
RandomStream& Game();
// For sparkles, pitches and anything else that only a run with a window draws: using it never changes the
// game.
RandomStream& Visual();

// While one lives, what asks the rules' stream is given the drawing's instead: for work that only a run with
// a window does, such as filming a portrait with a stand-in cat that is made like any other.
class DrawingOnly {
 public:
  DrawingOnly();
  ~DrawingOnly();
  DrawingOnly(const DrawingOnly&) = delete;
  DrawingOnly& operator=(const DrawingOnly&) = delete;
};

inline float Value() { return Game().Value(); }
inline auto Range(auto min, auto max) { return Game().Range(min, max); }
inline Vec2 InsideUnitCircle() { return Game().InsideUnitCircle(); }
inline Vec3 InsideUnitSphere() { return Game().InsideUnitSphere(); }
inline Vec3 OnUnitSphere() { return Game().OnUnitSphere(); }
inline auto Pick(const auto& list) { return Game().Pick(list); }
inline void Shuffle(auto& list) { Game().Shuffle(list); }

// Such as "0f8fad5b-d9cb-469f-a165-70867728950e". Unique, but no secret.
std::string NewGuid();
// A number that goes into an id, drawn beside the guids: from `min` up to but not including `max`. Ids drawn
// at any moment leave the game's chances as they are.
int IdNumber(int min, int max);

}  // namespace Random

}  // namespace pt
