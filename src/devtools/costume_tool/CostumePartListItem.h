#pragma once

// One row of the costume tool's part list: the part's icon, or, when there is no picture at all, its key and
// category; and a mark while it is the chosen part. `CostumeList` is the pooled list of them.

#include <string>

#include "foundation/catalogue/CostumePartData.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/lists/ListUI.h"

namespace pt {

class CostumePartListItem : public ListItemRenderer<CostumePartData*> {
 public:
  static constexpr std::string_view DummyPrefix = "[0]0";

  std::string name;
  CostumeCategory category = CostumeCategory::None;

  // Shows the part and hides the mark.
  void UpdateUI() override;
  void Select(bool selected);

 protected:
  void OnInit() override;

 private:
  Bound<Image> thumbnailIcon{this, "thumbnailIcon"};
  Bound<SceneObject> selectedIcon{this, "selectedIcon"};
  Bound<Text> nameText{this, "nameText"};
  Bound<Text> categoryText{this, "categoryText"};
};

class CostumeList : public ListUI<CostumePartListItem> {};

}  // namespace pt
