#include "foundation/catalogue/GameData.h"
#include "online/OnlineGame.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Scenes.h"
#include "social/SNGManager.h"
#include "support/GameFixture.h"
#include "ui/sound/SoundManager.h"

namespace pt {
namespace {

class Sounds : public GameFixture {};

TEST_F(Sounds, ABurstSoundsAgainAfterTheIslandIsLoadedAnew) {
  Start("island1");
  // Without the social side nothing else brings the limiter back to the new scene's clock.
  OnlineGame::Publish(GameData::RemoteConfigKeySngOn, false);
  Background(90);
  Wait(40);
  ASSERT_FALSE(SNGManager::Instance());
  Scenes::Load("main");
  Wait(2);
  const Ref<AudioSource> effects = SceneObject::FindInScene("sfxSource")->GetComponent<AudioSource>();
  ASSERT_TRUE(WaitUntil(5, [&] { return !effects->isPlaying(); }));
  SoundManager::PlayLevelupSound();
  EXPECT_TRUE(effects->isPlaying());
}

}  // namespace
}  // namespace pt
