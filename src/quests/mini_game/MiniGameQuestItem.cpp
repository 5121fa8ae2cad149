/*
 * Draws one milestone row and lets the player claim it. UpdateUI works out the progress bar from
 * the measured score and hands reached rows to UpdatePhase, which arms the button. Claim pays
 * through MiniGameManager and then redraws the row from the saved state.
 */
#include "quests/mini_game/MiniGameQuestItem.h"

#include <algorithm>

#include "foundation/catalogue/GameConstants.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/catalogue/RewardBoxData.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/scene/ComponentRegistry.h"
#include "quests/mini_game/MiniGameManager.h"
#include "shop/rewards/RewardViewer.h"
#include "ui/hud/MainUI.h"
#include "ui/localization/Locale.h"

namespace pt {

REGISTER_COMPONENT(MiniGameQuestItem);

void MiniGameQuestItem::OnInit() {
  canGetReward.SetActive(false);
  SetInteractable(false);
  if (const auto reward = MiniGameManager::Instance()->RewardOf(Data)) rewardViewer->SetReward(*reward);
  UpdateUI();
}

void MiniGameQuestItem::UpdateUI() {
  const Ref<MiniGameManager> manager = MiniGameManager::Instance();
  const GameData& data = GameData::Instance();
  rewardReceived.SetActive(false);
  const bool repeat = MiniGameManager::IsRepeatRow(Data);
  questText->SetText(repeat ? Locale::Get("minigame.quest.repeatscore", MiniGameManager::RepeatThreshold())
                            : Locale::Get("minigame.quest.score", Data.score));
  const int measured = MiniGameManager::MeasuredScore(gameId);
  int current = 0;
  int max = 1;
  if (repeat) {
    // The bar covers one lap of miniGameRepeatScore that ends at the threshold. With a lap of 500,
    // a threshold of 3000 and 2700 measured, it shows 200 of 500. Up to the last ordinary
    // milestone it stays empty.
    max = data.miniGameRepeatScore;
    const int last = data.miniGameRewardDatas.empty() ? 0 : data.miniGameRewardDatas.back().score;
    if (measured > last) current = measured + data.miniGameRepeatScore - MiniGameManager::RepeatThreshold();
  } else {
    const auto& table = data.miniGameRewardDatas;
    int index = -1;
    // The event's own reward isn't looked up in the table by key; it stands in for the last row.
    if (Data.reward == GameConstants::MiniGameDBReward)
      index = static_cast<int>(table.size()) - 1;
    else
      for (int i = 0; i < std::ssize(table); ++i)
        if (table[i].reward == Data.reward) index = i;
    // The first row, or one not found, is measured from zero.
    if (index <= 0) {
      current = measured;
      max = Data.score;
    } else {
      // Other rows show only the stretch since the milestone before. With milestones at 100 and
      // 300 and 150 measured, the 300 row shows 50 of 200.
      const int prev = table[index - 1].score;
      max = Data.score - prev;
      current = measured < prev ? 0 : measured - prev;
    }
  }
  // A stretch of no length shows as full, which also avoids dividing by zero.
  progressImage->SetFillAmount(max > 0 ? std::clamp(static_cast<float>(current) / max, 0.0f, 1.0f) : 1.0f);
  // The bar says how far the row has come; no count stands on it, which would stop at the row's size.
  progressText->SetText("");
  if (!manager->IsReached(Data, gameId)) {
    canGetReward.SetActive(false);
    SetInteractable(false);
    return;
  }
  UpdatePhase();
}

void MiniGameQuestItem::UpdatePhase() {
  const bool received = MiniGameManager::Instance()->IsReceived(Data);
  canGetReward.SetActive(!received);
  SetInteractable(!received);
  rewardReceived.SetActive(received);
  if (!received) getRewardButton->onClick.Set(this, &MiniGameQuestItem::Claim);
}

void MiniGameQuestItem::SetInteractable(bool interactable) { getRewardButton->SetInteractable(interactable); }

void MiniGameQuestItem::Claim() {
  // Disabled before the claim so that a second tap can't land on it; UpdateUI enables it again if
  // the row is still claimable.
  SetInteractable(false);
  MiniGameManager::Instance()->ClaimReward(Data, gameId);
  UpdateUI();
  onClaimed();
  MainUI::PreventTouchUntil(10);
}

}  // namespace pt
