/*
 * Opens on a random tip and leafs through the catalogue's list in a circle. Both the random choice
 * and the buttons end in SetTip, which looks up the id's place in the list and keeps it in
 * currentIndex, from where Turn takes its next step.
 */
#include "online/ads/TipPopup.h"

#include <algorithm>

#include "foundation/catalogue/GameData.h"
#include "online/ads/TipView.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/scene/ComponentRegistry.h"
#include "social/SNGManager.h"
#include "ui/popups/PopupManager.h"

namespace pt {

REGISTER_COMPONENT(TipPopup);

Ref<TipPopup> PopupManager::OpenTipPopup() {
  if (!SNGManager::IsMyData()) return nullptr;
  return OpenPopup("online/TipPopup").As<TipPopup>();
}

void TipPopup::OnCreate() {
  DialogPopup::OnCreate();
  prevButton->onClick.Add(this, [this] { Turn(-1); });
  nextButton->onClick.Add(this, [this] { Turn(1); });
}

void TipPopup::OnShow() { SetTip(PickRandomTip()); }

void TipPopup::SetTip(const std::string& id) {
  if (id.empty()) return Log::Error("SetTip: id is null!");
  const auto& ids = GameData::Instance().houseAdIds;
  currentIndex = static_cast<int>(std::ranges::find(ids, id) - ids.begin());
  ShowTip(id, *tipImage, *messageText);
  pageText->SetText(Format("{0} / {1}", currentIndex + 1, ids.size()));
}

void TipPopup::Turn(int step) {
  const auto& ids = GameData::Instance().houseAdIds;
  // Adding the size keeps a step back from going negative: with 5 tips, index 0 and step -1 give
  // (0 - 1 + 5) % 5 = 4. An empty list is ruled out first, as it would mean a division by zero.
  if (!ids.empty()) SetTip(ids[(currentIndex + step + std::ssize(ids)) % std::ssize(ids)]);
}

}  // namespace pt
