#pragma once

// One cat in a list: a resident with its level, or any other with how near it is to moving in. Its layout is
// the kit's CatCell.

#include <memory>

#include "foundation/utility/CooldownChecker.h"
#include "platform/ui/Image.h"
#include "platform/ui/Later.h"
#include "platform/ui/Text.h"
#include "ui/lists/ListItemRenderer.h"

namespace pt {

class CatData;
class ProgressGauge;

class CatListItem : public ListItemRenderer<std::shared_ptr<CatData>> {
 public:
  // Shows how long the cat must rest before it can travel again.
  bool isTravelCatSelectMode = false;

  RECORD_FIELDS(isTravelCatSelectMode)

  void UpdateUI() override;
  // The handler hears when the record's type changes, for as long as the cell is shown.
  void InitOnChangeTypeEvent(const Action<>& handler);
  void Select(bool isSelected);

 protected:
  void OnUpdate() override;
  void OnDisable() override { StopListening(); }
  void OnDespawn() override { StopListening(); }

 private:
  void OnChangeType() { onChangeType(); }
  void StopListening();
  void ShowRole();
  void ShowInviteProgress();
  void UpdateTravelCatButton();
  // Inside notResident, which is made for it.
  Ref<ProgressGauge> InviteConditionBar() const;

  Bound<Button> button{this, ""};
  Bound<Image> icon{this, "icon"};
  Bound<Image> intimacyGrade{this, "intimacyGrade"};
  Bound<Image> rarityGrade{this, "rarityGrade"};
  Bound<SceneObject> inviteReady{this, "inviteReady"};
  Bound<SceneObject> homeIcon{this, "homeIcon"};
  Bound<SceneObject> islandConditionIcon{this, "islandConditionIcon"};
  Bound<SceneObject> residentIcon{this, "residentIcon"};
  // Made when first shown: most cats on an island live there.
  Bound<Later> notResident{this, "notResident"};
  Bound<SceneObject> guestIcon{this, "guestIcon"};
  Bound<Text> level{this, "level"};
  Bound<SceneObject> inHouseGO{this, "inHouseGO"};
  Bound<SceneObject> selected{this, "selected"};
  Bound<Text> catName{this, "catName"};
  Bound<Later> travelCoolTime{this, "travelCoolTime"};
  Bound<SceneObject> isDev{this, "isDev"};
  Action<> onChangeType;
  CooldownChecker cooldownChecker;
};

}  // namespace pt
