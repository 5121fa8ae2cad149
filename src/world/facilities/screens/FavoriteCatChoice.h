#pragma once

// A row of the favourite cat picker: a resident who could take the slot.

#include <memory>

#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/lists/ListUI.h"

namespace pt {

class CatData;

class FavoriteCatChoice : public ListItemRenderer<std::shared_ptr<CatData>> {
 public:
  void UpdateUI() override;

 private:
  Bound<Image> portrait{this, "portrait"};
  Bound<Text> nameText{this, "nameText"};
  Bound<Text> levelText{this, "levelText"};
};

using FavoriteCatChoices = ListUI<FavoriteCatChoice>;

}  // namespace pt
