#pragma once

// The summary of one save, by which the player tells two of them apart.

#include <optional>

#include "foundation/player/SaveSummary.h"
#include "platform/ui/Text.h"

namespace pt {

class SaveDataInfoUI : public Component {
 public:
  void SetTitle(std::string_view title) { saveDataTitle->SetText(title); }
  // Null shows that there is no save.
  void UpdateUI(const SaveData* saveData);
  void UpdateUI(const std::optional<SaveSummary>& summary);
  void SetNoData();

  // Despite its name: the gold of ten seconds, without passing bonuses.
  static double GoldEarningPerSecond(const SaveData& saveData);

 private:
  Bound<Text> saveDataTitle{this, "saveDataTitle"};
  Bound<Text> saveDateText{this, "saveDateText"};
  Bound<SceneObject> dataObject{this, "dataObject"};
  Bound<Text> noDataText{this, "noDataText"};
  Bound<Text> saveGoldText{this, "saveGoldText"};
  Bound<Text> saveGemText{this, "saveGemText"};
  Bound<Text> saveResidentCatNumberText{this, "saveResidentCatNumberText"};
  Bound<Text> playingTimeText{this, "playingTimeText"};
};

}  // namespace pt
