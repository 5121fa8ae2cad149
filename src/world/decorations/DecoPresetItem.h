#pragma once

// One slot of the saved layouts: its name and what its layout costs, and save and use; a locked slot shows
// its price once the slot before it is open.

#include <memory>

#include "foundation/save/DecoPresetData.h"
#include "platform/ui/Text.h"
#include "ui/lists/ListItemRenderer.h"

namespace pt {

class DecoPresetItem : public ListItemRenderer<std::shared_ptr<DecoPresetData>> {
 public:
  void UpdateUI() override;

 protected:
  void OnInit() override { UpdateUI(); }

 private:
  void OnClickUnlockButton();
  void OnClickLoadButton();

  Bound<Text> nameText{this, "nameText"};
  Bound<Text> decoCostText{this, "decoCostText"};
  Bound<Button> saveButton{this, "saveButton"};
  Bound<Button> loadButton{this, "loadButton"};
  Bound<Button> deleteButton{this, "deleteButton"};
  Bound<SceneObject> lockCover{this, "lockCover"};
  Bound<Button> unlockButton{this, "unlockButton"};
  Bound<Text> unlockCostText{this, "unlockButton/costText"};
};

}  // namespace pt
