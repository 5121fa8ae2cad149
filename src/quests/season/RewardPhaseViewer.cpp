/*
 * Shows one reward and decides what a tap on it does. InitUI looks up the reward and keeps the
 * caller's callback, then UpdateUI sets the marks and the tap for the phase: claim, preview or
 * nothing. A claim runs the callback and then redraws the season screen if one is open.
 */
#include "quests/season/RewardPhaseViewer.h"

#include "foundation/catalogue/CostumeData.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/catalogue/RewardBoxData.h"
#include "platform/scene/ComponentRegistry.h"
#include "quests/season/SeasonEventPopup.h"
#include "shop/rewards/RewardViewer.h"
#include "ui/hud/MainUI.h"
#include "ui/popups/PopupManager.h"

namespace pt {
namespace {

bool IsPreviewable(const std::string& key) {
  const InvenItemInfo* item = GameData::FindItem(key);
  return (item && item->category == InvenItemCategory::CatItem) || CostumeData::Instance().Find(key);
}

}  // namespace

REGISTER_COMPONENT(RewardPhaseViewer);

void RewardPhaseViewer::InitUI(const std::string& rewardKey, EventRewardPhase phase,
                               const Action<>& onCompleteAction) {
  rewardData = RewardBoxData::Find(rewardKey);
  // With an unknown key the viewer is left as it was, and PreviewKey returns an empty string, so
  // no hint shows.
  if (rewardData) rewardViewer->SetReward(*rewardData);
  onComplete = onCompleteAction;
  // A tap on a cell that is not claimable previews its cat item or costume part; the hint says that it will.
  ShowPreviewHint(!PreviewKey().empty());
  UpdateUI(phase);
}

// Can be called again without InitUI when just the phase has changed, since the reward and the
// callback are kept.
void RewardPhaseViewer::UpdateUI(EventRewardPhase phase) {
  const bool claimable = phase == EventRewardPhase::WaitForReward;
  const bool taken = phase == EventRewardPhase::Completed;
  canGetReward.SetActive(claimable);
  completed.SetActive(taken);
  getRewardButton->SetInteractable(!taken);
  if (taken) {
    getRewardButton->onClick = {};
    ShowPreviewHint(false);
  } else if (claimable) {
    getRewardButton->onClick.Set(this, &RewardPhaseViewer::Claim);
  } else {
    getRewardButton->onClick.Set(this, [this] {
      MainUI::PreventTouchUntil();
      OpenItemDetailLookPopup();
    });
  }
}

void RewardPhaseViewer::OpenItemDetailLookPopup() {
  if (PopupManager::Instance()->IsItemDetailLookPopupOpen()) return;
  const std::string key = PreviewKey();
  if (key.empty()) return;
  // Costumes are tried first. A key that is neither a costume nor tied to a cat opens nothing.
  if (CostumeData::Instance().Find(key)) {
    PopupManager::Instance()->OpenItemDetailLookPopup(std::vector<std::string>{key});
  } else if (const CatBaseData* cat = CatBaseData::GetCatKeyByItem(key)) {
    PopupManager::Instance()->OpenItemDetailLookPopup(*cat);
  }
}

std::string RewardPhaseViewer::PreviewKey() const {
  if (!rewardData) return "";
  // The first item with a positive count decides alone. With counts 0, 5 and 1 the second item is
  // judged, and if it can't be previewed the result is empty whatever the third one is.
  for (const auto& [key, count] : rewardData->AllItems()) {
    if (count > 0) return IsPreviewable(key) ? key : "";
  }
  return "";
}

void RewardPhaseViewer::ShowPreviewHint(bool visible) {
  detailViewIcon.SetActive(visible);
  detailViewBG.SetActive(visible);
}

void RewardPhaseViewer::Claim() {
  // A second tap in the same frame must not claim twice.
  getRewardButton->onClick = {};
  // The callback comes before the redraw, so the season screen shows what the callback changed.
  onComplete();
  if (const auto season = PopupManager::Instance()->CurrentSeasonEventPopup) season->RefreshUI();
  MainUI::PreventTouchUntil();
}

}  // namespace pt
