#pragma once

// Who came to the own island today and yesterday, with the points each has brought; tapping one visits them
// back.

#include <vector>

#include "foundation/save/SocialSaveRecords.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/popups/Popup.h"

namespace pt {

class TodayVisitListPopup : public Popup {
 protected:
  void OnShow() override;

 private:
  void AddDateSep(const std::string& dateString);
  void AddUserInfo(const TodayVisitData& data);
  Routine LoadThumbnails();

  Bound<Button> contributionPointButton{this, "contributionPointButton"};
  Bound<SceneObject> userInfoObject{this, "userInfoObject"};
  Bound<Text> todayContributionPointText{this, "todayContributionPointText"};
  Bound<SceneObject> dateSepObject{this, "dateSepObject"};
  Bound<SceneObject> emptyText{this, "emptyText"};

  // One entry a row, in the order the rows were made.
  std::vector<std::pair<TodayVisitData, Ref<Image>>> thumbnailDic;
};

}  // namespace pt
