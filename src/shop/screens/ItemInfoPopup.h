#pragma once

// What an item is for: the bag's item with a line on how it is used. And a closer look at a reward of the
// season track: a cat, or a costume worn by one, playing in a loop.

#include <memory>
#include <string>
#include <vector>

#include "ui/popups/DialogPopup.h"

namespace pt {

class Cat;
class CatData;
class InvenItemListItem;
struct CatBaseData;
struct InvenItemData;

class ItemInfoPopup : public DialogPopup {
 public:
  void Show(std::shared_ptr<InvenItemData> itemData);
  // The message key for an item, by its kind and its name; empty for none.
  static std::string MessageKey(const std::string& itemKey);

 private:
  Bound<InvenItemListItem> invenItem{this, "invenItem"};
};

class ItemDetailLookPopup : public DialogPopup {
 public:
  void Show(const CatBaseData& kind);
  void Show(std::vector<std::string> keys);
  void Show(const CatBaseData& kind, std::vector<std::string> keys);
  void SetTitleText(const std::string& text) { SetTitle(text); }
  void RefreshUI() { SetMessage(""); }

 protected:
  void OnShow() override;

  virtual void SetCatAndCostume();
  virtual std::shared_ptr<CatData> InitPreviewCatData(const CatBaseData& kind);

 private:
  Bound<SceneObject> catParent{this, "catParent"};
  Bound<Button> skipAnimationButton{this, "skipAnimationButton", Need::Optional};
  Ref<Cat> cat;
  const CatBaseData* catBaseData = nullptr;
  std::vector<std::string> costumeKeys;
  bool skipAnimation = false;
};

}  // namespace pt
