#pragma once

// The checklist of what a cat wants before it moves in.

#include "cats/CatManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/lists/ListUI.h"

namespace pt {

class InviteConditionListItem : public ListItemRenderer<InviteConditionData> {
 public:
  void UpdateUI() override;
  // The shortcut to where rooms are added.
  static void OpenCatHousePopup();
  Ref<SceneObject> LinkToCatHouseButtonGO() const { return &linkToCatHouseButton.object(); }

 protected:
  void OnCreate() override;

 private:
  void Describe(const std::string& iconKey, const std::string& text);

  Bound<Image> checkImage{this, "checkImage"};
  Bound<Image> conditionIcon{this, "conditionIcon"};
  Bound<Image> progressImage{this, "progressImage"};
  Bound<Text> progressText{this, "progressText"};
  Bound<Text> descriptionText{this, "descriptionText"};
  Bound<Button> linkToCatHouseButton{this, "linkToCatHouseButton"};
};

class InviteConditionListUI : public ListUI<InviteConditionListItem> {};

}  // namespace pt
