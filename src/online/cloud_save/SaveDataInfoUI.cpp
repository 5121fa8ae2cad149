/*
 * Turns a save, or a summary already made of one, into the texts of one panel. Both UpdateUI
 * overloads end in the one that takes a summary, and an empty one switches the panel to its "no
 * data" text. The data and that text are toggled together, so a panel can be filled again after
 * showing either.
 */
#include "online/cloud_save/SaveDataInfoUI.h"

#include "foundation/numbers/Numbers.h"
#include "foundation/save/SaveData.h"
#include "platform/base/Log.h"
#include "platform/scene/ComponentRegistry.h"
#include "ui/localization/Locale.h"

namespace pt {

REGISTER_COMPONENT(SaveDataInfoUI);

namespace {

// Goes only into the label, so it must match the span that `goldOfTenSeconds` covers.
constexpr int EarningSeconds = 10;

}  // namespace

void SaveDataInfoUI::UpdateUI(const SaveData* saveData) {
  UpdateUI(saveData ? std::optional(SaveSummary::Of(*saveData)) : std::nullopt);
}

void SaveDataInfoUI::SetNoData() {
  dataObject.SetActive(false);
  noDataText.SetActive(true);
  noDataText->SetKey("ui.settings.cloud.nosaveddata.msg");
}

void SaveDataInfoUI::UpdateUI(const std::optional<SaveSummary>& summary) {
  if (!summary) return SetNoData();
  dataObject.SetActive(true);
  noDataText.SetActive(false);

  // A save's text holds no date of its writing, but its last online moment moves on every half minute of
  // play.
  const int64_t lastOnline = summary->lastOnlineDateTick;
  // Zero, negative and maximal ticks are no real moment, so the date is hidden for them.
  saveDateText.SetActive(lastOnline > 0 && lastOnline < DateTime::MaxTicks);
  if (saveDateText.object().activeSelf()) {
    saveDateText->SetText(Format("{0}: {1}", Locale::Get("ui.settings.cloud.lastSavedTime"),
                                 DateTime(lastOnline).ToLocalTime()));
  }
  saveGoldText->SetText(Format("+{0} {1}", Numbers::NumberFormat(summary->goldOfTenSeconds),
                               Locale::Get("facilityUpgradePopup.goldEarning.desc2", EarningSeconds)));
  saveGemText->SetText(Numbers::NumberFormat(summary->gems));
  saveResidentCatNumberText->SetText(ToText(summary->residentCats));

  // Total hours are used so that days are not lost: 90,061,000 ms shows as 25 hours, 1 minute, 1
  // second, where the hours part alone would be 1.
  const TimeSpan played = TimeSpan::FromMilliseconds(summary->playingTime);
  playingTimeText->SetText(
      Format("{0}: {1}", Locale::Get("ui.settings.cloud.playTime"),
             Locale::Get("ui.popup.cloud.playingtime", static_cast<int>(played.TotalHours()),
                         played.Minutes(), played.Seconds())));
}

double SaveDataInfoUI::GoldEarningPerSecond(const SaveData& saveData) {
  return SaveSummary::GoldOfTenSeconds(saveData);
}

}  // namespace pt
