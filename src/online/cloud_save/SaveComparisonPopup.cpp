/*
 * Fills both summaries and the arrow, then shows the dialog. Confirm calls the derived class's
 * IsUpload and GetCloudData, so whatever those read must be set before it is called.
 */
#include "online/cloud_save/SaveComparisonPopup.h"

#include "foundation/player/PlayData.h"
#include "ui/localization/Locale.h"

namespace pt {

void SaveComparisonPopup::OnCreate() {
  DialogPopup::OnCreate();
  confirmButton->onClick.Add(this, &SaveComparisonPopup::OnClickConfirmButton);
  cloudSaveInfoUI->SetTitle(Locale::Get("ui.settings.cloud"));
  localSaveInfoUI->SetTitle(Locale::Get("ui.settings.localsave"));
}

void SaveComparisonPopup::Confirm(std::string_view title, std::string_view message,
                                  std::string_view confirmText, std::string_view cancelText) {
  if (!confirmText.empty()) confirmButtonText->SetText(confirmText);
  SetCloseButtonText(cancelText);
  arrowUp.SetActive(IsUpload());
  arrowDown.SetActive(!IsUpload());
  localSaveInfoUI->UpdateUI(PlayData::DeviceSaveSummary());
  const auto cloud = GetCloudData();
  // Kept for derived classes, which can then bar confirming when there is nothing to copy.
  hasCloudData = cloud != nullptr;
  cloudSaveInfoUI->UpdateUI(cloud.get());
  Show(title, message);
}

}  // namespace pt
