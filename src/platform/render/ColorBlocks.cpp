#include "platform/render/ColorBlocks.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/base/Vectors.h"

namespace pt {
namespace {

using Rgb = std::array<int, 3>;
using Indices = std::array<std::uint8_t, 16>;

constexpr std::array<int, 3> ChannelBits{5, 6, 5};

// A channel's step as the decoder widens it to eight bits.
int Widen(int step, int bits) { return bits == 5 ? (step << 3) | (step >> 2) : (step << 2) | (step >> 4); }

// The step whose widened value is nearest.
int NearestStep(float value, int bits) {
  const int top = (1 << bits) - 1;
  const int guess = std::clamp(static_cast<int>(std::lround(value * static_cast<float>(top) / 255)), 0, top);
  int best = guess;
  for (const int step : {guess - 1, guess + 1}) {
    if (step >= 0 && step <= top &&
        std::abs(static_cast<float>(Widen(step, bits)) - value) <
            std::abs(static_cast<float>(Widen(best, bits)) - value)) {
      best = step;
    }
  }
  return best;
}

// The two colours of a block as steps.
struct Ends {
  Rgb first;
  Rgb second;
};

int Pack(const Rgb& steps) { return (steps[0] << 11) | (steps[1] << 5) | steps[2]; }

// The four colours that a block of those two offers, as the decoder makes them: the thirds are rounded down.
std::array<Rgb, 4> Palette(const Ends& ends) {
  std::array<Rgb, 4> palette{};
  for (int c = 0; c < 3; ++c) {
    const int a = Widen(ends.first[c], ChannelBits[c]);
    const int b = Widen(ends.second[c], ChannelBits[c]);
    palette[0][c] = a;
    palette[1][c] = b;
    palette[2][c] = (2 * a + b) / 3;
    palette[3][c] = (a + 2 * b) / 3;
  }
  return palette;
}

int Distance(const Rgb& a, const Rgb& b) {
  int sum = 0;
  for (int c = 0; c < 3; ++c) sum += (a[c] - b[c]) * (a[c] - b[c]);
  return sum;
}

// Picks each texel's nearest of the four colours and gives the summed squared error.
int Choose(const std::array<Rgb, 16>& texels, const Ends& ends, Indices& indices) {
  const std::array<Rgb, 4> palette = Palette(ends);
  int error = 0;
  for (size_t i = 0; i < texels.size(); ++i) {
    int best = Distance(texels[i], palette[0]);
    indices[i] = 0;
    for (std::uint8_t k = 1; k < 4; ++k) {
      const int distance = Distance(texels[i], palette[k]);
      if (distance < best) {
        best = distance;
        indices[i] = k;
      }
    }
    error += best;
  }
  return error;
}

// For each 8-bit value, the pair of steps whose colour a third of the way between comes nearest, the closest
// pair among equals. That's nearer than one step alone, which may be off by four.
struct FlatSteps {
  std::array<std::array<std::uint8_t, 2>, 256> fiveBits;
  std::array<std::array<std::uint8_t, 2>, 256> sixBits;

  FlatSteps() {
    for (const int bits : {5, 6}) {
      auto& table = bits == 5 ? fiveBits : sixBits;
      const int top = (1 << bits) - 1;
      for (int value = 0; value < 256; ++value) {
        int bestError = 1 << 30;
        for (int a = 0; a <= top; ++a) {
          for (int b = 0; b <= top; ++b) {
            const int shown = (2 * Widen(a, bits) + Widen(b, bits)) / 3;
            const int error = (std::abs(shown - value) * 64) + std::abs(a - b);
            if (error < bestError) {
              bestError = error;
              table[value] = {static_cast<std::uint8_t>(a), static_cast<std::uint8_t>(b)};
            }
          }
        }
      }
    }
  }
};

void Write(const Ends& ends, const Indices& indices, std::uint8_t* out) {
  const int first = Pack(ends.first);
  const int second = Pack(ends.second);
  out[0] = static_cast<std::uint8_t>(first & 0xff);
  out[1] = static_cast<std::uint8_t>(first >> 8);
  out[2] = static_cast<std::uint8_t>(second & 0xff);
  out[3] = static_cast<std::uint8_t>(second >> 8);
  for (int row = 0; row < 4; ++row) {
    int bits = 0;
    for (int column = 0; column < 4; ++column) bits |= indices[(row * 4) + column] << (2 * column);
    out[4 + row] = static_cast<std::uint8_t>(bits);
  }
}

// A block of one colour: every texel a third of the way between the best pair of each channel.
void WriteFlat(const Rgb& color, std::uint8_t* out) {
  static const FlatSteps steps;
  Ends ends{};
  for (int c = 0; c < 3; ++c) {
    const auto& pair = (c == 1 ? steps.sixBits : steps.fiveBits)[color[c]];
    ends.first[c] = pair[0];
    ends.second[c] = pair[1];
  }
  Indices indices{};
  // The first colour must be the greater, or the block means something else; equal ones show themselves.
  if (Pack(ends.first) > Pack(ends.second)) {
    indices.fill(2);
  } else if (Pack(ends.first) < Pack(ends.second)) {
    std::swap(ends.first, ends.second);
    indices.fill(3);
  }
  Write(ends, indices, out);
}

Ends Quantized(const Vec3& a, const Vec3& b) {
  Ends ends{};
  for (int c = 0; c < 3; ++c) {
    ends.first[c] = NearestStep(std::clamp(a[c], 0.f, 255.f), ChannelBits[c]);
    ends.second[c] = NearestStep(std::clamp(b[c], 0.f, 255.f), ChannelBits[c]);
  }
  return ends;
}

// The two colours that, with the texels' current choices, fit them best in the least squares sense.
bool Refit(const std::array<Rgb, 16>& texels, const Indices& indices, Ends& ends) {
  constexpr std::array<float, 4> ShareOfFirst{1, 0, 2.f / 3, 1.f / 3};
  float aa = 0;
  float ab = 0;
  float bb = 0;
  Vec3 ax(0);
  Vec3 bx(0);
  for (size_t i = 0; i < texels.size(); ++i) {
    const float a = ShareOfFirst[indices[i]];
    const float b = 1 - a;
    const Vec3 x(static_cast<float>(texels[i][0]), static_cast<float>(texels[i][1]),
                 static_cast<float>(texels[i][2]));
    aa += a * a;
    ab += a * b;
    bb += b * b;
    ax += a * x;
    bx += b * x;
  }
  const float determinant = (aa * bb) - (ab * ab);
  if (std::abs(determinant) < 1e-3f) return false;
  ends = Quantized((ax * bb - bx * ab) / determinant, (bx * aa - ax * ab) / determinant);
  return true;
}

void EncodeBlock(const std::array<Rgb, 16>& texels, std::uint8_t* out) {
  Vec3 mean(0);
  Vec3 low(255);
  Vec3 high(0);
  std::array<Vec3, 16> points{};
  for (size_t i = 0; i < texels.size(); ++i) {
    points[i] = Vec3(static_cast<float>(texels[i][0]), static_cast<float>(texels[i][1]),
                     static_cast<float>(texels[i][2]));
    mean += points[i] / 16.f;
    low = glm::min(low, points[i]);
    high = glm::max(high, points[i]);
  }
  if (low == high) {
    WriteFlat(texels[0], out);
    return;
  }

  // The axis along which the colours spread most, by a few rounds of the power method on their covariance,
  // from the column of its widest channel (which the corners of their box may be square to).
  std::array<Vec3, 3> spread{};
  for (const Vec3& point : points) {
    const Vec3 d = point - mean;
    spread[0] += d.x * d;
    spread[1] += d.y * d;
    spread[2] += d.z * d;
  }
  int widest = 0;
  for (int c = 1; c < 3; ++c) {
    if (spread[c][c] > spread[widest][widest]) widest = c;
  }
  Vec3 axis = glm::normalize(spread[widest]);
  for (int i = 0; i < 6; ++i) {
    const Vec3 next = (spread[0] * axis.x) + (spread[1] * axis.y) + (spread[2] * axis.z);
    if (glm::length(next) < 1e-6f) break;
    axis = glm::normalize(next);
  }
  float nearest = 0;
  float farthest = 0;
  for (const Vec3& point : points) {
    const float along = glm::dot(point - mean, axis);
    nearest = std::min(nearest, along);
    farthest = std::max(farthest, along);
  }

  Ends ends = Quantized(mean + (farthest * axis), mean + (nearest * axis));
  Indices indices{};
  int error = Choose(texels, ends, indices);
  for (int pass = 0; pass < 2 && error > 0; ++pass) {
    Ends refit = ends;
    if (!Refit(texels, indices, refit)) break;
    Indices refitIndices{};
    const int refitError = Choose(texels, refit, refitIndices);
    if (refitError >= error) break;
    ends = refit;
    indices = refitIndices;
    error = refitError;
  }

  if (Pack(ends.first) == Pack(ends.second)) {
    // The colours are too close for two steps: one colour for all, the nearest to their mean.
    WriteFlat({static_cast<int>(std::lround(mean.x)), static_cast<int>(std::lround(mean.y)),
               static_cast<int>(std::lround(mean.z))},
              out);
    return;
  }
  if (Pack(ends.first) < Pack(ends.second)) {
    std::swap(ends.first, ends.second);
    for (std::uint8_t& index : indices) index ^= 1;
  }
  Write(ends, indices, out);
}

}  // namespace

std::vector<std::uint8_t> EncodeColorBlocks(const Picture& picture) {
  std::vector<std::uint8_t> blocks(ColorBlocksSize(picture.width, picture.height));
  std::uint8_t* out = blocks.data();
  std::array<Rgb, 16> texels{};
  for (int top = 0; top < picture.height; top += 4) {
    for (int left = 0; left < picture.width; left += 4, out += 8) {
      for (int i = 0; i < 16; ++i) {
        const int x = std::min(left + (i % 4), picture.width - 1);
        const int y = std::min(top + (i / 4), picture.height - 1);
        const std::uint8_t* pixel = &picture.rgba[((static_cast<size_t>(y) * picture.width) + x) * 4];
        texels[i] = {pixel[0], pixel[1], pixel[2]};
      }
      EncodeBlock(texels, out);
    }
  }
  return blocks;
}

}  // namespace pt
