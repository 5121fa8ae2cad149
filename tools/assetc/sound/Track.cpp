/*
 * Mixes mono samples into stereo frames and finishes the mix with reverb, an exact length, a set
 * loudness and FLAC encoding in memory. Everything works in place on the one list of frames, which
 * grows as sounds are added. The encoder writes through the callbacks of MemoryFile, which stand
 * in for a file on disk.
 */
#include "sound/Track.h"

#include <sndfile.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

namespace pt {
namespace {

constexpr float HighestPeak = 0.8f;
constexpr double LoudnessWindowSeconds = 1.0 / 3;
constexpr double CutFadeSeconds = 0.25;

/// One of the reverb's delay lines.
struct Echo {
  // Used as a ring: the place is read and then overwritten, so the delay is the length of the
  // line.
  Samples line;
  size_t place = 0;
  float feedback = 0;
  float dulled = 0;
};

/// A file in memory, for libsndfile to write.
struct MemoryFile {
  std::string bytes;
  sf_count_t place = 0;

  static MemoryFile& Of(void* self) { return *static_cast<MemoryFile*>(self); }
  static sf_count_t Length(void* self) { return std::ssize(Of(self).bytes); }
  static sf_count_t Tell(void* self) { return Of(self).place; }
  static sf_count_t Read(void*, sf_count_t, void*) { return 0; }

  static sf_count_t Seek(sf_count_t offset, int from, void* self) {
    return Of(self).place = offset + (from == SEEK_CUR ? Tell(self) : from == SEEK_END ? Length(self) : 0);
  }

  static sf_count_t Write(const void* data, sf_count_t count, void* self) {
    MemoryFile& file = Of(self);
    const auto size = static_cast<size_t>(count);
    // Overwrites what lies at the place and extends the file where the data runs past its end, so
    // bytes already written can be replaced after a seek back.
    file.bytes.replace(static_cast<size_t>(file.place), size, static_cast<const char*>(data), size);
    file.place += count;
    return count;
  }
};

}  // namespace

void Track::Add(const Samples& samples, double seconds, float gain, float pan) {
  const size_t start = SampleCount(std::max(seconds, 0.0));
  if (frames.size() < start + samples.size()) frames.resize(start + samples.size(), Vec2(0));
  pan = std::clamp(pan, -1.f, 1.f);
  // Keeps the power the same across the stereo field: the centre gives 1 and 1, hard right 0 and
  // about 1.41. The clamp above keeps the roots real.
  const Vec2 gains = gain * glm::sqrt(Vec2(1 - pan, 1 + pan));
  for (size_t i = 0; i < samples.size(); ++i) frames[start + i] += gains * samples[i];
}

Samples Track::Mono() const {
  Samples samples(frames.size());
  // Averaging gives a centred sound back at its own level.
  std::ranges::transform(frames, samples.begin(), [](Vec2 frame) { return (frame.x + frame.y) / 2; });
  return samples;
}

void Track::AddReverb(float amount, float roomSeconds) {
  if (amount <= 0) return;
  // Eight delay lines of unrelated lengths, each feeding all the others.
  constexpr std::array<size_t, 8> Lengths{809, 1031, 1327, 1627, 1973, 2333, 2749, 3203};
  constexpr float Treble = 0.55f;
  std::array<Echo, Lengths.size()> echoes;
  for (size_t i = 0; i < echoes.size(); ++i) {
    echoes[i].line.resize(Lengths[i]);
    // Makes every line fall by 60 dB in `roomSeconds`, whatever its length. For a room of 1.2
    // seconds the shortest line keeps about 0.90 a round and the longest 0.66.
    echoes[i].feedback = std::pow(0.001f, static_cast<float>(Lengths[i]) / SampleRate / roomSeconds);
  }
  // Room for the tail must be there before the loop, which runs on over these silent frames.
  frames.resize(frames.size() + SampleCount(roomSeconds), Vec2(0));
  for (Vec2& frame : frames) {
    Vec2 wet(0);
    for (size_t i = 0; i < echoes.size(); ++i) {
      Echo& echo = echoes[i];
      echo.dulled += (echo.line[echo.place] * echo.feedback - echo.dulled) * Treble;
      wet[static_cast<int>(i % 2)] += echo.dulled;
    }
    // All eight outputs are read before any line is written, since each line gets this share of
    // their sum. Taking off 2/8 of the sum mixes the lines without adding energy, so only the
    // feedback and the treble filter set the decay.
    const float shared = (wet.x + wet.y) * 2 / echoes.size();
    for (size_t i = 0; i < echoes.size(); ++i) {
      Echo& echo = echoes[i];
      const float input = frame[static_cast<int>(i / 4)] * (i % 4 < 2 ? 0.5f : -0.5f);
      // The tiny offset keeps a dying tail out of denormal numbers, which are slow.
      echo.line[echo.place] = echo.dulled - shared + input + 1e-12f;
      if (++echo.place == echo.line.size()) echo.place = 0;
    }
    frame += wet * amount;
  }
}

void Track::Loop(double seconds) {
  const size_t count = SampleCount(seconds);
  // A tail longer than the loop wraps more than once: with 100 frames, frame 250 lands on 50.
  // Frames before `count` are only added to and those after it only read, so this works in place.
  for (size_t i = count; i < frames.size(); ++i) frames[i % count] += frames[i];
  frames.resize(count, Vec2(0));
}

void Track::Cut(double seconds) {
  frames.resize(SampleCount(seconds), Vec2(0));
  // A short sound fades over its last sixth instead: 0.6 seconds gets a fade of 0.1. The very last
  // frame becomes zero.
  const size_t fade = std::min(SampleCount(CutFadeSeconds), frames.size() / 6);
  for (size_t i = 0; i < fade; ++i)
    frames[frames.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
}

void Track::Normalize(float decibels) {
  const size_t window = SampleCount(LoudnessWindowSeconds);
  double energy = 0, mostEnergy = 0;
  float peak = 0;
  for (size_t i = 0; i < frames.size(); ++i) {
    energy += glm::dot(frames[i], frames[i]) / 2;
    // Drops the frame that leaves the window, so the sum covers the latest third of a second
    // without adding it up anew.
    if (i >= window) energy -= glm::dot(frames[i - window], frames[i - window]) / 2;
    mostEnergy = std::max(mostEnergy, energy);
    peak = std::max({peak, std::abs(frames[i].x), std::abs(frames[i].y)});
  }
  // A NaN or infinity stays in the running sum, so one test at the end finds it. The peak test
  // also keeps the divisions below from zero.
  if (!std::isfinite(energy) || peak < 1e-6f) throw std::runtime_error("the sound is silent or unstable");
  const auto loudness = static_cast<float>(std::sqrt(mostEnergy / static_cast<double>(window)));
  // A target of -20 dB is 0.1, so a loudness of 0.05 asks for a gain of 2, but a peak of 0.5
  // allows only 1.6.
  const float gain = std::min(std::pow(10.f, decibels / 20) / loudness, HighestPeak / peak);
  for (Vec2& frame : frames) frame *= gain;
}

std::string Track::EncodeFlac(bool stereo) const {
  MemoryFile memory;
  SF_VIRTUAL_IO access{MemoryFile::Length, MemoryFile::Seek, MemoryFile::Read, MemoryFile::Write,
                       MemoryFile::Tell};
  SF_INFO format{};
  format.samplerate = SampleRate;
  format.channels = stereo ? 2 : 1;
  format.format = SF_FORMAT_FLAC | SF_FORMAT_PCM_16;
  SNDFILE* file = sf_open_virtual(&access, SFM_WRITE, &format, &memory);
  if (!file) throw std::runtime_error(sf_strerror(nullptr));
  const Samples mono = stereo ? Samples() : Mono();
  const sf_count_t written =
      sf_writef_float(file, stereo ? &frames.front().x : mono.data(), std::ssize(frames));
  // Closing flushes the encoder into `memory`, so it comes before the bytes are taken. It stands
  // first in the condition so that it runs even after a short write.
  if (sf_close(file) != 0 || written != std::ssize(frames))
    throw std::runtime_error("the sound could not be encoded");
  return std::move(memory.bytes);
}

}  // namespace pt
