#include "sound/Synth.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "recipe/Value.h"

namespace pt {
namespace {

/// Pitch, level and filters are worked out once for this many samples.
constexpr size_t BlockSize = 16;
constexpr float HighestPitch = 16000;
/// After this many times its `decay`, a note is 60 dB down.
constexpr float DecaysToSilence = 7;

/// A state-variable band-pass filter with unity gain at its centre. It stays stable while it is swept.
class BandPass {
 public:
  void Tune(float centre, float sharpness) {
    warp = std::tan(Pi * std::min(centre, HighestPitch) / SampleRate);
    damping = 1 / sharpness;
    scale = 1 / (1 + warp * (warp + damping));
  }

  float Run(float input) {
    const float band = scale * (first + warp * (input - second));
    first = 2 * band - first;
    second += 2 * warp * band;
    return band * damping;
  }

 private:
  float warp = 0, damping = 1, scale = 1;
  float first = 0, second = 0;
};

float LevelAt(const Note& note, float time) {
  float level = note.level.At(time / note.length) * glm::smoothstep(0.f, note.attack, time);
  level *= 1 - glm::smoothstep(note.length, note.length + note.release, time);
  if (note.decay > 0) level *= std::exp(-time / note.decay);
  return level * (1 - note.tremolo.depth * 0.5f * (1 - std::cos(Tau * note.tremolo.rate * time)));
}

/// Shapes a source by the note. `tune(pitch, u)` is called before each block, `next()` for each sample.
Samples Render(const Note& note, auto tune, auto next) {
  float seconds = note.length + note.release;
  if (note.decay > 0) seconds = std::min(seconds, note.decay * DecaysToSilence);
  Samples samples(SampleCount(seconds));
  float level = 0;
  for (size_t start = 0; start < samples.size(); start += BlockSize) {
    const float time = static_cast<float>(start + BlockSize) / SampleRate;
    const float u = time / note.length;
    const float bend = note.vibrato.depth * std::sin(Tau * note.vibrato.rate * time);
    tune(note.pitch.At(u) * std::exp2(bend / 12), u);
    const float step = (LevelAt(note, time) - level) / BlockSize;
    for (size_t i = start; i < std::min(start + BlockSize, samples.size()); ++i) {
      level += step;
      samples[i] = next() * level;
    }
  }
  return samples;
}

/// The three formants of a grown cat, in hertz, and how far its mouth is open.
Vec4 Formants(char vowel) {
  switch (vowel) {
    case 'm': return {420, 1500, 3200, 0.15f};
    case 'i': return {620, 3000, 4300, 0.7f};
    case 'e': return {900, 2600, 4000, 0.9f};
    case 'a': return {1300, 2050, 3800, 1};
    case 'o': return {880, 1450, 3500, 0.7f};
    case 'u': return {560, 1100, 3300, 0.35f};
    default: throw ValueError(std::string("'") + vowel + "' is not one of the vowels m, i, e, a, o, u");
  }
}

/// A sawtooth with its jump rounded off, so that it doesn't alias.
float Sawtooth(float phase, float step) {
  const float fromJump = std::min(phase, 1 - phase) / step;
  const float rounding = fromJump < 1 ? (1 - fromJump) * (1 - fromJump) : 0;
  return 2 * phase - 1 + (phase < 0.5f ? rounding : -rounding);
}

}  // namespace

float Contour::At(float u) const {
  const float place = std::clamp(u, 0.f, 1.f) * static_cast<float>(points.size() - 1);
  const auto index = static_cast<size_t>(place);
  if (index + 1 >= points.size()) return points.back();
  const float part = glm::fract(place);
  return glm::mix(points[index], points[index + 1], (part + glm::smoothstep(0.f, 1.f, part)) / 2);
}

Samples MakeTone(const Note& note, const std::vector<float>& harmonics) {
  float phase = 0, step = 0;
  size_t audible = 0;
  const auto tune = [&](float pitch, float) {
    step = pitch / SampleRate;
    audible = std::min(harmonics.size(), static_cast<size_t>(HighestPitch / pitch));
  };
  return Render(note, tune, [&] {
    phase = glm::fract(phase + step);
    // Each harmonic follows from the two below it, which spares a sine apiece.
    const float twiceCosine = audible > 1 ? 2 * std::cos(Tau * phase) : 0;
    float below = 0, wave = std::sin(Tau * phase), sum = 0;
    for (size_t i = 0; i < audible; ++i) {
      sum += harmonics[i] * wave;
      const float above = twiceCosine * wave - below;
      below = wave;
      wave = above;
    }
    return sum;
  });
}

Samples MakePluck(const Note& note, float brightness, Dice& dice) {
  // A loop of one period that loses its treble on every round. Its averaging filter adds half a sample, and
  // an all-pass filter makes up the fraction that keeps the string in tune.
  const float period = SampleRate / std::min(note.pitch.At(0), HighestPitch) - 0.5f;
  Samples string(static_cast<size_t>(period - 0.1f));
  const auto size = static_cast<float>(string.size());
  const float tuning = (1 - (period - size)) / (1 + (period - size));

  constexpr float PluckedAt = 0.22f;
  float grain = 0, mean = 0;
  for (size_t i = 0; i < string.size(); ++i) {
    const float u = static_cast<float>(i) / size;
    grain += (dice.Between(-1, 1) - grain) * 0.4f;
    string[i] = 2 * std::min(u / PluckedAt, (1 - u) / (1 - PluckedAt)) + 2 * brightness * grain;
    mean += string[i] / size;
  }
  for (float& sample : string) sample -= mean;

  size_t place = 0;
  float previous = 0, filterIn = 0, filterOut = 0;
  return Render(
      note, [](float, float) {},
      [&] {
        const float sample = string[place];
        const float averaged = (sample + previous) / 2;
        filterOut = tuning * (averaged - filterOut) + filterIn;
        filterIn = averaged;
        previous = sample;
        string[place] = filterOut;
        place = (place + 1) % string.size();
        return sample;
      });
}

Samples MakeNoise(const Note& note, float sharpness, Dice& dice) {
  std::array<BandPass, 2> filters;
  float makeUp = 1;
  const auto tune = [&](float pitch, float) {
    for (BandPass& filter : filters) filter.Tune(pitch, sharpness);
    // A narrow band holds less of the noise; this keeps it about as loud as a tone.
    makeUp = std::sqrt(SampleRate * sharpness / pitch) * 0.7f;
  };
  return Render(note, tune, [&] { return filters[1].Run(filters[0].Run(dice.Between(-1, 1))) * makeUp; });
}

Samples MakeVoice(const Note& note, const Throat& throat, Dice& dice) {
  if (throat.vowels.empty()) throw ValueError("a voice needs a vowel");
  std::array<Contour, 4> mouth;
  for (int part = 0; part < 4; ++part) {
    mouth[part].points.clear();
    for (const char vowel : throat.vowels) mouth[part].points.push_back(Formants(vowel)[part]);
  }

  std::array<BandPass, 3> formants;
  float phase = 0, step = 0, openness = 0, jitter = 0;
  const auto tune = [&](float pitch, float u) {
    // No throat holds a pitch exactly.
    jitter += (dice.Between(-1, 1) - jitter) * 0.03f;
    step = pitch * (1 + 0.07f * jitter) / SampleRate;
    for (int i = 0; i < 3; ++i)
      formants[i].Tune(mouth[i].At(u) / throat.size, 3.5f + 2.f * static_cast<float>(i));
    openness = mouth[3].At(u);
  };
  return Render(note, tune, [&] {
    phase = glm::fract(phase + step);
    const float source = Sawtooth(phase, step) + throat.breath * 3 * dice.Between(-1, 1);
    const float upper = 1.1f * formants[1].Run(source) + 0.6f * formants[2].Run(source);
    const float hum = -0.2f * std::sin(Tau * phase) * std::min(1.f, step * SampleRate / 200);
    return (formants[0].Run(source) * 1.4f + upper * openness * 2 + hum) * (0.45f + 0.55f * openness);
  });
}

}  // namespace pt
