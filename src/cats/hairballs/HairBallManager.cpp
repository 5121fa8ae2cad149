/*
 * Creates hairballs in two ways: shed by a chosen cat, with a push that throws them clear, or
 * scattered at random places in a batch. At home a routine sheds them while there is room. Room is
 * the cap less the balls in currentHairBalls, and it also sizes the offline and friend's island
 * batches. A ball leaves that list through Remove when it is destroyed.
 */
#include "cats/hairballs/HairBallManager.h"

#include <algorithm>
#include <cmath>

#include "cats/Cat.h"
#include "cats/CatManager.h"
#include "cats/ai/CatAI.h"
#include "cats/hairballs/HairBall.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/player/PlayData.h"
#include "foundation/random/RandomExtensions.h"
#include "foundation/save/SocialSaveRecords.h"
#include "platform/base/Format.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Templates.h"
#include "social/SNGManager.h"

namespace pt {
namespace {

constexpr float FirstWaitDelay = 30;
constexpr float DebugFirstWaitDelay = 5;
constexpr float CheckInterval = 2;
constexpr float TestLifeSeconds = 30;
constexpr float OfflineMinutesPerHairBall = 10;
constexpr double FriendIslandShare = 1.5;
const Vec3 ScatterCentre{0, 2, 0};
constexpr float ScatterRadius = 24;
constexpr float ShedHeight = 3;
constexpr float SidePush = 5;
constexpr float UpPush = 15;

Ref<HairBall> Create(Vec3 position, float lifeSeconds) {
  const Ref<HairBall> ball = Templates::Instantiate<HairBall>(GameData::Instance().hairBallTemplate);
  ball->transform().SetPosition(position);
  ball->SetDestroyTime(lifeSeconds);
  return ball;
}

// One random point serves as both offset and push, so the ball flies outwards. A side of (0.6,
// -0.8) starts it 3 above the cat, shifted by 0.6 and -0.8, with an impulse of (3, 15, -4).
Ref<HairBall> Shed(const Cat& cat, float lifeSeconds) {
  const Vec2 side = Random::InsideUnitCircle();
  const Ref<HairBall> ball =
      Create(cat.transform().position() + Vec3(side.x, ShedHeight, side.y), lifeSeconds);
  ball->SetTexture(cat);
  ball->GetComponent<Rigidbody>()->AddImpulse({side.x * SidePush, UpPush, side.y * SidePush});
  return ball;
}

Ref<Cat> PickSheddingCat() {
  // A copy, as the filter below erases from it.
  CatManager::CatList cats = CatManager::Instance()->cats;
  std::erase_if(cats, [](const Ref<Cat>& cat) { return !cat->CanMakeHairball() || !cat->ai->AniFinished(); });
  return RandomExtensions::GetRandom(cats);
}

bool HasCollectedAtThisFriends() {
  return std::ranges::any_of(PlayData::MyData().SngQuest(), [](const auto& quest) {
    return quest->sngQuestType == FriendActionType::Hairball && quest->uid == SNGManager::FriendUid();
  });
}

}  // namespace

REGISTER_COMPONENT(HairBallManager);

// One ball for each resident up to the limit: 7 residents allow 7, and 35 allow 20.
int HairBallManager::maxHairBallCount() {
  return std::min(static_cast<int>(CatManager::Instance()->ResidentCats().size()), MAX_HAIRBALL_COUNT);
}

// Can be negative, because a ball made for a given cat is added without a look at the cap: 6 balls
// under a cap of 5 give -1. The cast keeps the subtraction signed.
int HairBallManager::FreeRoom() const {
  return maxHairBallCount() - static_cast<int>(currentHairBalls.size());
}

void HairBallManager::OnStart() {
  if (SNGManager::IsMyData()) StartRoutine(Spawner());
}

Routine HairBallManager::Spawner() {
  co_await Seconds(Runtime::IsDebugBuild() ? DebugFirstWaitDelay : FirstWaitDelay);
  while (true) {
    if (FreeRoom() > 0 && PlayData::IsTutorialCompleteAll()) {
      const Ref<Cat> cat = PickSheddingCat();
      if (!cat) {
        // No cat is ready, so it looks again on the next frame. Without this wait the loop would
        // spin and never give control back.
        co_await NextFrame();
        continue;
      }
      const Ref<HairBall> ball = Shed(*cat, DESTROY_TIME);
      if (cat->isGiant) ball->MakeGiant();
      currentHairBalls.emplace_back(&ball->object());
      // The wait below follows this one, so two sheddings are at least 12 seconds apart.
      co_await Seconds(HairBallCreateDelay);
    }
    co_await Seconds(CheckInterval);
  }
}

// A count of zero or less makes nothing. If there is no cat to pick, the ball keeps its template's
// look.
void HairBallManager::MakeHairBall(int count) {
  for (int i = 0; i < count; ++i) {
    const Ref<HairBall> ball =
        Create(CatManager::GetRandomPosition(ScatterCentre, ScatterRadius), DESTROY_TIME);
    if (const Ref<Cat> cat = RandomExtensions::GetRandom(CatManager::Instance()->cats)) {
      ball->SetTexture(*cat);
      if (cat->isGiant) ball->MakeGiant();
    }
    // It drops the last little way, so that it rests on the ground and not in it.
    ball->transform().SetPosition(ball->transform().position() + WorldUp * ball->transform().localScale().y);
  }
}

void HairBallManager::MakeOfflineHairBall(float offlineMinutes) {
  // Part of a ball is dropped: 47 minutes give 4, or fewer if there is less room.
  const int count = std::min(TruncateToInt(offlineMinutes / OfflineMinutesPerHairBall), FreeRoom());
  if (Runtime::IsDebugBuild()) {
    Log::Info(Format("cats.Count: {0}, availableCount: {1}, offlineTime: {2}",
                     CatManager::Instance()->cats.size(), FreeRoom(), offlineMinutes));
    Log::Info(Format("MakeOfflineHairBall: {0}", count));
  }
  MakeHairBall(count);
}

void HairBallManager::MakeFriendIslandHairBall() {
  // Old records go first, or one of them could pass for a collection that still counts.
  PlayData::MyData().RemoveOldSngQuestData();
  if (HasCollectedAtThisFriends()) return;
  // Room for 8 makes 12 balls, so this batch may exceed the cap.
  const int count = RoundToInt(FriendIslandShare * FreeRoom());
  SNGManager::SetMaxHairballCountOnFriendIsland(count);
  MakeHairBall(count);
}

void HairBallManager::MakeHairBall(Ref<Cat> cat, bool isGiant) {
  const Ref<HairBall> ball = Shed(*cat, DESTROY_TIME);
  // Enlarge and not MakeGiant: isGiant stays false on the ball, so its tap sphere is not halved.
  if (isGiant) ball->Enlarge();
  currentHairBalls.emplace_back(&ball->object());
}

void HairBallManager::MakeHairBallTest() {
  const Ref<Cat> cat = PickSheddingCat();
  if (!cat) return Log::Warning("no cat");
  Log::Warning("hairball targetCat: " + cat->name());
  Shed(*cat, TestLifeSeconds);
}

// Entries whose object is already gone are cleared too, as they would go on taking up room.
void HairBallManager::Remove(const SceneObject& hairBall) {
  std::erase_if(currentHairBalls,
                [&hairBall](const Ref<SceneObject>& entry) { return !entry || entry.get() == &hairBall; });
}

}  // namespace pt
