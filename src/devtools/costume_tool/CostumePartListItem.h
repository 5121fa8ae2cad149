#pragma once

// One row of the costume tool's part list: the part's icon, or, when there is no picture at all, its key and
// category; and a mark while it is the chosen part.

#include <string>

#include "foundation/catalogue/CostumePartData.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace pt {

class CostumePartListItem : public Component {
 public:
  static constexpr std::string_view DummyPrefix = "[0]0";

  std::string name;
  CostumeCategory category = CostumeCategory::None;

  // Shows the part and hides the mark.
  void OnInit(const CostumePartData& part);
  void UpdateUI(const CostumePartData& part) { OnInit(part); }
  void Select(bool selected);

 private:
  Bound<Image> thumbnailIcon{this, "thumbnailIcon"};
  Bound<SceneObject> selectedIcon{this, "selectedIcon"};
  Bound<Text> nameText{this, "nameText"};
  Bound<Text> categoryText{this, "categoryText"};
};

}  // namespace pt
