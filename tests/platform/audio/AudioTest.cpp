/*
 * Checks that playback time runs on the runtime's clock without sound hardware, and that a real
 * clip starts to sound on a device that outputs nothing.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Runtime.h"

namespace pt {
namespace {

TEST(Audio, PlaybackIsTimedWithoutADevice) {
  Runtime runtime;
  const auto source = SceneObject::Create("speaker")->AddComponent<AudioSource>();
  // The clip has no samples, just a length of one second. At pitch 2 it lasts 0.5 seconds, so it
  // still plays at 0.4 and is over at 0.6.
  source->clip = std::make_shared<AudioClip>(AudioClip{"purr", {}, 1});
  source->pitch = 2;
  source->Play();
  runtime.RunFor(0.4);
  EXPECT_TRUE(source->isPlaying());
  runtime.RunFor(0.2);
  EXPECT_FALSE(source->isPlaying());

  source->loop = true;
  source->Play();
  runtime.RunFor(3);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_FALSE(AudioClip::Load("Sound/Sfx/no such clip"));
}

TEST(Audio, ARealClipSoundsOnTheDevice) {
  // OpenAL Soft reads this variable when it starts, so it has to be set before the runtime and the
  // device exist.
  setenv("ALSOFT_DRIVERS", "null", 1);
  const Runtime runtime({.simulated = false, .window = true});
  const auto voice = AudioDevice::Instance().NewVoice(AudioClip::LoadAll("Sound/Sfx/").at(0));
  ASSERT_TRUE(voice);
  voice->Steer({.loop = true});
  EXPECT_TRUE(voice->isSounding());
}

}  // namespace
}  // namespace pt
