#pragma once

// A strip of what the player holds for crafting: gems, and the four materials.

#include <memory>

#include "platform/ui/Text.h"

namespace pt {

struct InvenItemData;

class CraftResourceUI : public Component {
 public:
  bool showGem = true;

  RECORD_FIELDS(showGem)

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  Bound<Text> gemText{this, "gemText", Need::Optional};
  Bound<Text> woodText{this, "woodText"};
  Bound<Text> clothText{this, "clothText"};
  Bound<Text> seedText{this, "seedText"};
  Bound<Text> shootingStarText{this, "shootingStarText"};
  float timer = 0;
  std::shared_ptr<InvenItemData> wood;
  std::shared_ptr<InvenItemData> cloth;
  std::shared_ptr<InvenItemData> seed;
  std::shared_ptr<InvenItemData> star;
};

}  // namespace pt
