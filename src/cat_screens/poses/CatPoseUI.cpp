/*
 * Draws a cat's pose slots and opens new ones. CatPoseUI::Init lays the cat's own poses over the
 * catalogue's slots, and each PoseItem then works out from its slot and the cat's level which of
 * four faces to show and what a tap does. A slot open by level takes its pose at once, while a gem
 * slot asks first and pays through BuyPose. Both ways end in the record's onChange.
 */
#include "cat_screens/poses/CatPoseUI.h"

#include "cats/Cat.h"
#include "core/analytics/AnalyticsManager.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/catalogue/PriceData.h"
#include "foundation/player/PlayData.h"
#include "foundation/save/CatData.h"
#include "platform/base/Log.h"
#include "platform/scene/ComponentRegistry.h"
#include "ui/hud/MainUI.h"
#include "ui/localization/Locale.h"
#include "ui/popups/ConfirmPopup.h"
#include "ui/popups/PopupManager.h"

namespace pt {
namespace {

constexpr char LevelCondition[] = "level";
constexpr char GemCondition[] = "gem";

}  // namespace

REGISTER_COMPONENT(PoseItem);
REGISTER_COMPONENT(PoseSlotList);
REGISTER_COMPONENT(CatPoseUI);
REGISTER_COMPONENT(PoseInteractionListItem);
REGISTER_COMPONENT(PoseInteractionList);

// A slot that the cat does not own still has a key, because Init pairs it with CatAnimState::None;
// it is the animation that tells the two apart.
bool PoseItem::IsUnlocked() const {
  return !Data.poseSlotInfo.key.empty() && Data.anim != CatAnimState::None;
}

bool PoseItem::IsResourceLocked() const { return Data.poseSlotInfo.condition == GemCondition; }

// A slot with the value 5 is locked at level 4 and open at level 5. Before the cat is handed over
// nothing counts as level-locked, and AddPoseWithLevel ignores a tap in that state.
bool PoseItem::IsLevelLocked() const {
  return Data.poseSlotInfo.condition == LevelCondition && catData && catData->level < Data.poseSlotInfo.value;
}

void PoseItem::Refresh() {
  addPose.SetActive(false);
  pose.SetActive(false);
  levelLock.SetActive(false);
  resourceLock.SetActive(false);
  // Without this, a slot redrawn as a pose or as level-locked would keep the tap action of its
  // former state.
  clickAction.Clear();
  // Ownership is tested first because an owned slot keeps its condition: a bought gem slot would
  // otherwise show its price again.
  if (IsUnlocked()) {
    poseThumbnail->SetSprite(Data.Image());
    pose.SetActive(true);
  } else if (IsResourceLocked()) {
    SetResourceLock();
  } else if (IsLevelLocked()) {
    SetLevelLock();
  } else {
    addPose.SetActive(true);
    clickAction.Set(this, &PoseItem::AddPoseWithLevel);
  }
}

void PoseItem::SetResourceLock() {
  resourceText->SetText(ToText(Data.poseSlotInfo.value));
  resourceLock.SetActive(true);
  clickAction.Set(this, &PoseItem::AddPoseWithResource);
}

void PoseItem::SetLevelLock() {
  levelText->SetText(Locale::Get("ui.level", Data.poseSlotInfo.value));
  levelLock.SetActive(true);
}

void PoseItem::OnClickButton() {
  Log::Warning("PoseItem OnClickButton: " + Data.poseSlotInfo.key);
  clickAction();
  ListItemRenderer::OnClickButton();
}

void PoseItem::AddPoseWithLevel() {
  Log::Warning("AddPoseWithLevel");
  if (!catData) return;
  catData->AddPose(Data.poseSlotInfo);
  // A slot that the level opened costs nothing, and is saved with the next save.
  Refresh();
  catData->onChange(*catData);
}

// Checks no balance itself, so the caller must have made sure of the gems. The save comes last,
// and so one write holds both the payment and the pose.
void PoseItem::BuyPose(CatData& data, const PoseSlotInfo& slot) {
  PlayData::AddGem(-slot.value, "buy pose");
  AnalyticsManager::LogEvent("pose_gem", true);
  data.AddPose(slot);
  PlayData::SaveToDisk();
}

void PoseItem::AddPoseWithResource() {
  Log::Warning("AddPoseWithResource");
  if (!catData) return;
  // Slot and record are copied for the answer, which comes later, when this item may already show
  // something else.
  const PoseSlotInfo slot = Data.poseSlotInfo;
  if (slot.condition == GemCondition && !PlayData::HaveGem(slot.value))
    return notEnoughResourceCallback(GemCondition);
  const std::shared_ptr<CatData> data = catData;
  PopupManager::Instance()->Confirm(Locale::Get("ui.popup.buypose.title"),
                                    Locale::Get("ui.popup.buypose.msg"), Locale::Get("ui.btn.yes"),
                                    Locale::Get("ui.btn.no"),
                                    {this,
                                     [this, data, slot] {
                                       // The player may have spent the gems while the question stood.
                                       if (slot.condition == GemCondition && !PlayData::HaveGem(slot.value))
                                         return;
                                       BuyPose(*data, slot);
                                       Refresh();
                                       data->onChange(*data);
                                     }},
                                    CurrencyType::Gem, slot.value);
}

const std::vector<PoseSlotInfo>& CatPoseUI::PoseSlotInfos() { return GameData::Instance().poseSlots; }

void CatPoseUI::Init(Ref<Cat> shown) {
  cat = shown;
  data = cat ? cat->data : nullptr;
  if (!data) return;
  std::vector<PoseData> slots;
  for (const PoseSlotInfo& slot : PoseSlotInfos()) {
    // The catalogue sets the order and number of slots. With slots A, B and C and a cat that owns
    // B, the list is A empty, B with its pose, C empty.
    const auto owned = std::ranges::find(data->poseDatas, slot.key,
                                         [](const PoseData& pose) { return pose.poseSlotInfo.key; });
    slots.push_back(owned != data->poseDatas.end() ? *owned : PoseData{slot, CatAnimState::None});
  }
  // Set before ShowList, so that the items it makes get their cat.
  poses->onInitItem.Set(this, [this](Ref<PoseItem> item) {
    item->SetCatData(data);
    // Goes through a lambda that reads the panel's own callback at the time of the call, so that
    // one may be set or changed after Init.
    item->notEnoughResourceCallback.Set(this,
                                        [this](const std::string& what) { notEnoughResourceCallback(what); });
  });
  poses->ShowList(slots);
}

Ref<Widget> CatPoseUI::FirstPoseSlot() {
  const auto slots = poses->GetList();
  return slots.empty() ? nullptr : slots.front()->object().GetComponent<Widget>();
}

}  // namespace pt
