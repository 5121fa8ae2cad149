#include "online/cloud_save/SaveComparisonPopup.h"

#include "foundation/player/PlayData.h"
#include "platform/base/Log.h"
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
  localSaveInfoUI->UpdateUI(GetLocalData().get());
  const auto cloud = GetCloudData();
  hasCloudData = cloud != nullptr;
  cloudSaveInfoUI->UpdateUI(cloud.get());
  Show(title, message);
}

std::shared_ptr<SaveData> SaveComparisonPopup::GetLocalData() {
  const std::string text = PlayData::GetRawJsonString();
  Log::Warning(text.empty() ? "No Save Data!!" : "GetLocalData");
  try {
    return text.empty() ? nullptr : SaveData::LoadFromString(text);
  } catch (const std::exception& error) {
    Log::Error(std::string("LocalSaveLoadError:") + error.what());
    return nullptr;
  }
}

}  // namespace pt
