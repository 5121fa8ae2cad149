#pragma once

// The decoration sets, each with how many of its recipes the player has.

#include "foundation/catalogue/DecoItem.h"
#include "platform/ui/Text.h"
#include "ui/lists/ListUI.h"
#include "ui/widgets/ProgressGauge.h"

namespace pt {

class DecoSetListItem : public ListItemRenderer<DecoSetData*> {
 public:
  bool showNewIcon = false;

  RECORD_FIELDS(showNewIcon)

  Bound<Button> clickButton{this, ""};

  void UpdateUI() override;

 private:
  Bound<Image> bgImage{this, "bgImage"};
  Bound<Text> nameText{this, "nameText"};
  Bound<SceneObject> decoGoldBonus{this, "decoGoldBonus"};
  Bound<SceneObject> decoGoldBonusDesc{this, "decoGoldBonusDesc"};
  Bound<ProgressGauge> progress{this, "progress"};
  Bound<SceneObject> isNew{this, "isNew", Need::Optional};
  Bound<SceneObject> gradeIcon{this, "gradeIcon"};
};

class DecoSetList : public ListUI<DecoSetListItem> {
 public:
  // Shown or not. Empty for a set that is not listed.
  Ref<DecoSetListItem> FindSet(std::string_view setName) const;
  std::vector<Ref<DecoSetListItem>> decoSetIcons() const;
};

}  // namespace pt
