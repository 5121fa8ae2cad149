#pragma once

// A counter that follows one entry of the inventory.

#include <memory>
#include <string>

#include "foundation/save/InvenItemData.h"
#include "platform/ui/Text.h"

namespace pt {

class ResourceUIEx : public Component {
 public:
  std::string itemKey;

  RECORD_FIELDS(itemKey)

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  Bound<Text> resourceText{this, "resourceText"};
  std::shared_ptr<InvenItemData> itemData;
};

}  // namespace pt
