#pragma once

// Trades gems for one sand glass.

#include "ui/popups/ConfirmPopup.h"

namespace pt {

class BuySandGlassPopup : public ConfirmPopup {
 public:
  void AddConfirmCallback(const Action<>& onSuccess) { onConfirm.Add(onSuccess); }

 protected:
  void OnShow() override;
};

}  // namespace pt
