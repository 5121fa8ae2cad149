/*
 * Runs a gift box from its appearance to its payout. Spawn lists it with the CatManager, and from
 * there it is either tapped or swept up by CollectAll. A tap pays the box's own reward, or a fixed
 * one while the tutorial step is incomplete. Both ways take the box off the list and destroy it,
 * so it pays once.
 */
#include "world/drops/WorldDrop.h"

#include "cats/Cat.h"
#include "cats/CatManager.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/catalogue/RewardBoxData.h"
#include "foundation/player/PlayData.h"
#include "foundation/save/SaveData.h"
#include "platform/scene/ComponentRegistry.h"
#include "social/SNGManager.h"
#include "tutorial/Highlighter.h"
#include "tutorial/TutorialManager.h"
#include "ui/popups/PopupManager.h"
#include "world/input/InputManager.h"

namespace pt {
namespace {

constexpr int TapPriority = 101;
constexpr float AppearSeconds = 0.45f;
constexpr char TutorialCat[] = "ashort";
constexpr int TutorialItemCount = 20;

}  // namespace

REGISTER_COMPONENT(WorldDrop);

void WorldDrop::OnStart() {
  ListenForTaps("Focus", TapPriority, {this, &WorldDrop::OnClick});
  // The template's own size is read before the scale is zeroed, as it is the size to grow back to.
  const Vec3 size = gift->localScale();
  gift->SetLocalScale(0);
  gift->ScaleTo(size, AppearSeconds).SetEase(Ease::OutBack);
}

void WorldDrop::Spawn(Ref<Cat> cat) {
  catData = cat->data;
  Spawn(catData->GetVisitReward());
}

void WorldDrop::Spawn(std::shared_ptr<RewardBoxData> reward) {
  rewardBox = std::move(reward);
  CatManager::Instance()->currentDrops.emplace_back(this);
}

void WorldDrop::CollectAll() {
  const Ref<CatManager> cats = CatManager::Find();
  if (!cats || !SNGManager::IsMyData() || !PlayData::HasMyData() || !PlayData::IsTutorialCompleteAll())
    return;
  // The list is emptied before the loop, so nothing done while paying can disturb the iteration or
  // find these boxes again.
  for (const Ref<WorldDrop>& drop : std::exchange(cats->currentDrops, {})) {
    if (!drop) continue;
    drop->object().Destroy();
    if (!drop->rewardBox) continue;
    // Listed first, since the grant writes the save.
    PlayData::MyData().SkippedCatVisitRewards().push_back(drop->rewardBox);
    PlayData::AddReward(drop->rewardBox, "catDropOffline");
  }
}

void WorldDrop::OnClick() {
  // A destroyed box can still receive a tap before it is gone, which would pay it a second time.
  if (object().isDoomed() || InputManager::IsInputOverUI() || !PlayData::CanOpenRewardBox() ||
      PopupManager::Instance()->IsFloatingEditPopupOpen()) {
    return;
  }
  PlayData::IsTutorialComplete(TutorialProgress::UseFacilityAndReward) ? GetDefaultReward()
                                                                       : GetTutorialReward();
}

void WorldDrop::GetDefaultReward() { Open(rewardBox, "CatDrop", {}); }

void WorldDrop::GetTutorialReward() {
  const auto reward = std::make_shared<RewardBoxData>();
  reward->AddInvenItem(CatBaseData::Find(TutorialCat)->favoriteCatItem, TutorialItemCount);
  TutorialManager* tutorial = TutorialManager::Instance().get();
  // The callback is bound to the tutorial, since this box is already destroyed when the popup
  // closes.
  Open(reward, "tutorial_firstdrop", {tutorial, [tutorial] { tutorial->firstTimeRewardPopupClosed = true; }});
  tutorial->firstTimeOpenedReward = true;
  if (const auto highlighter = Highlighter::Find()) highlighter->StopCircle();
}

void WorldDrop::Open(const std::shared_ptr<RewardBoxData>& reward, const std::string& reason,
                     const Action<>& onShown) {
  std::erase(CatManager::Instance()->currentDrops, Ref<WorldDrop>(this));
  object().Destroy();
  // A box without a reward is still removed, but pays and shows nothing.
  if (!reward) return;
  PlayData::AddReward(reward, reason);
  PopupManager::Instance()->ShowRewards(reward, onShown);
}

}  // namespace pt
