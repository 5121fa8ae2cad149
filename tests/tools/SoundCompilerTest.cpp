/*
 * Compiles short sound recipes and measures the samples of the FLAC files they make, or checks the
 * fault messages. Compile returns an empty string on success, so tests compare with "" before they
 * call Read, which throws if the file is missing.
 */
#include <gmock/gmock.h>
#include <sndfile.h>

#include <algorithm>
#include <cmath>

#include "support/AssetCompilerTest.h"

namespace pt {
namespace {

class SoundCompiler : public AssetCompilerTest {
 protected:
  // Returns what the compiler said about faults.
  std::string Compile(const std::string& recipe) {
    WriteSource("sounds/test.recipe", recipe);
    return Build() ? "" : said;
  }

  std::vector<float> Read(const std::string& name) {
    SF_INFO format{};
    SNDFILE* file = sf_open((folder.path() / "out/sounds" / (name + ".flac")).c_str(), SFM_READ, &format);
    if (!file) throw std::runtime_error(name + " was not written");
    // libsndfile counts frames, each with one sample per channel, so the buffer needs the product.
    std::vector<float> samples(static_cast<size_t>(format.frames * format.channels));
    sf_read_float(file, samples.data(), std::ssize(samples));
    sf_close(file);
    return samples;
  }
};

TEST_F(SoundCompiler, EverySourceIsInTune) {
  ASSERT_EQ(Compile(R"(instrument pipe { tone f len harmonics=[1 .3] }
                       instrument string { pluck f len bright=0 }
                       sound "pipe" 1 { play pipe "A5:2" }
                       sound "string" 1 { chords string "Dm" "2" octave=5 step=4 })"),
            "");
  for (const char* name : {"pipe", "string"}) {
    // Rising zero crossings are counted over the middle half of a one-second sound, away from its
    // start and end. A5 at 880 Hz gives about 440 in that half second, and doubling makes it hertz
    // again.
    const std::vector<float> samples = Read(name);
    int cycles = 0;
    for (size_t i = samples.size() / 4; i < samples.size() * 3 / 4; ++i)
      cycles += samples[i - 1] < 0 && samples[i] >= 0;
    EXPECT_NEAR(cycles * 2, 880, 3) << name;
  }
}

TEST_F(SoundCompiler, ALoopCarriesItsTailRoundAndNeverClips) {
  // The tone starts at 0.7 s and lasts 0.6 s, so its last 0.3 s must wrap to the start of the
  // one-second loop. That is why the first 1000 samples, about 23 ms, must already be loud.
  ASSERT_EQ(Compile(R"(sound "loop" 1 loop loudness=6 reverb=.2 { tone 101 .6 at=.7 attack=.1 })"), "");
  const std::vector<float> samples = Read("loop");
  ASSERT_EQ(samples.size(), 44100u);
  EXPECT_GT(*std::max_element(samples.begin(), samples.begin() + 1000), 0.2f);
  // A jump between the last and first samples would click at each repeat.
  EXPECT_NEAR(samples.front(), samples.back(), 0.02f);
  EXPECT_LT(std::ranges::max(samples), 0.9f);
}

TEST_F(SoundCompiler, AFaultNamesItsLineAndReason) {
  const std::pair<std::string, std::string> cases[] = {
      {R"(play pipe "C5:8 | C5:7 |")", "bar 2 is too long or too short"},
      {R"(play pipe "H5")", "'H5' is not a note"},
      {R"(play organ "C5")", "there is no instrument 'organ'"},
      {R"(voice 400 1 "woof")", "'w' is not one of the vowels"},
  };
  for (const auto& [statement, reason] : cases) {
    EXPECT_THAT(Compile("instrument pipe { tone f len }\nsound \"x\" 1 { " + statement + " }"),
                testing::AllOf(testing::HasSubstr("test.recipe:2"), testing::HasSubstr(reason)));
  }
}

}  // namespace
}  // namespace pt
