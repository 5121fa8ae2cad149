#pragma once

// The pose slots of a cat, in its panel: each opens at a level or for gems and then holds a pose of the cat's
// own; and the list of those poses, to pick one while the cat sits up for the player.

#include <memory>
#include <string>
#include <vector>

#include "foundation/save/PoseData.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/lists/ListUI.h"

namespace pt {

class Cat;
class CatData;

class PoseItem : public ListItemRenderer<PoseData> {
 public:
  std::shared_ptr<CatData> catData;
  Action<const std::string&> notEnoughResourceCallback;

  void SetCatData(std::shared_ptr<CatData> data) { catData = std::move(data); }
  void Refresh();
  bool IsUnlocked() const;
  bool IsResourceLocked() const;
  bool IsLevelLocked() const;
  // A slot for gems shows its price and buys on a tap; one for a level not reached shows the level and waits.
  void SetResourceLock();
  void SetLevelLock();
  void AddPoseWithLevel();
  void AddPoseWithResource();
  // Buys the slot: the gems go, the pose comes and the save is written at once, so that a pose paid for is
  // never lost to a crash.
  static void BuyPose(CatData& data, const PoseSlotInfo& slot);
  void OnClickButton() override;
  // The list hands the cat over after the slot, so the slot draws itself again then.
  void UpdateUI() override { Refresh(); }

 protected:
  void OnInit() override { Refresh(); }

 private:
  Bound<SceneObject> pose{this, "Pose"};
  Bound<Image> poseThumbnail{this, "poseThumbnail"};
  Bound<SceneObject> addPose{this, "addPose"};
  Bound<SceneObject> levelLock{this, "levelLock"};
  Bound<Text> levelText{this, "slotLevelText"};
  Bound<SceneObject> resourceLock{this, "resourceLock"};
  Bound<Text> resourceText{this, "slotPriceText"};
  Action<> clickAction;
};

using PoseSlotList = ListUI<PoseItem>;

class CatPoseUI : public Component {
 public:
  Action<const std::string&> notEnoughResourceCallback;
  Ref<Cat> cat;
  std::shared_ptr<CatData> data;

  void Init(Ref<Cat> shown);
  void UpdateUI() { Init(cat); }
  static const std::vector<PoseSlotInfo>& PoseSlotInfos();
  Ref<Widget> FirstPoseSlot();

 private:
  Bound<PoseSlotList> poses{this, "poseSlots"};
};

class PoseInteractionListItem : public ListItemRenderer<CatAnimState> {
 public:
  void UpdateUI() override { icon->SetSprite(PoseData{{}, Data}.Image()); }

 private:
  Bound<Image> icon{this, "icon"};
};

class PoseInteractionList : public ListUI<PoseInteractionListItem> {};

}  // namespace pt
