#pragma once

// A dialog with a confirm and a cancel button, and a price row that is hidden until it gets a currency. The
// close button and the back key count as neither answer.

#include "foundation/catalogue/PriceData.h"
#include "platform/ui/Image.h"
#include "ui/popups/DialogPopup.h"

namespace pt {

class ConfirmPopup : public DialogPopup {
 public:
  Bound<Button> confirmButton{this, "confirmButton", Need::Optional};
  Bound<Button> cancelButton{this, "cancelButton", Need::Optional};
  Action<> onConfirm;
  Action<> onCancel;
  double price = 0;

  // Empty texts keep the layout's.
  virtual void Confirm(std::string_view title, std::string_view message, std::string_view confirmText = {},
                       std::string_view cancelText = {}, const Action<>& confirmed = {});
  void SetConfirmButtonText(std::string_view text);
  void SetCurrencyType(CurrencyType type);
  void SetResource(const std::string& spriteKey);
  void SetPrice(double amount);

  virtual void OnClickConfirmButton();
  virtual void OnClickCancelButton();
  void Close() override;

 protected:
  void OnCreate() override;

  Bound<Text> confirmButtonText{this, "confirmButtonText", Need::Optional};
  Bound<SceneObject> resourceGroup{this, "resourceGroup", Need::Optional};
  Bound<Text> resourceText{this, "resourceText", Need::Optional};
  Bound<Image> resourceImage{this, "resourceImage", Need::Optional};
};

}  // namespace pt
