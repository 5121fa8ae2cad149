#pragma once

// Tells what a super-special decoration does and hands it over as a shop product: its recipe and one copy,
// with the atelier at work. It stays open until the atelier has finished, unless the shop refuses.

#include "ui/popups/ConfirmPopup.h"
#include "world/decorations/SSDecoEffectInfoItem.h"

namespace pt {

struct DecoItem;

class SSDecoBuyPopup : public ConfirmPopup {
 public:
  static constexpr char Product[] = "deco_ss";

  void Show(const DecoItem& item);
  void OnClickConfirmButton() override;
  // The hand-over, once the shop has granted the product.
  void OnBuySuccess();

 protected:
  void OnShow() override;

 private:
  Bound<Image> decoItemIcon{this, "decoItemIcon"};
  Bound<SSDecoEFfectInfoItemList> effectInfoListParent{this, "effectInfoListParent"};
  const DecoItem* decoItem = nullptr;
  bool handingOver = false;
};

}  // namespace pt
