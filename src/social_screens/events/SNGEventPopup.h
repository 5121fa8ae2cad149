#pragma once

// What friends did on the island while the player was away: the cats they helped tell it a line a second,
// and the player takes the rewards of it all at once. Or, in the same way, what a cat back from its travel
// brought home from the players it met.

#include <map>
#include <memory>
#include <vector>

#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "social_screens/events/SNGCatList.h"
#include "social_screens/events/SNGEventItemData.h"
#include "ui/popups/Popup.h"

namespace pt {

class CatData;
class Cat;

class SNGEventPopup : public Popup {
 public:
  NESTED_NAMED_ENUM(ResultMode, TravelCat, VisitResult);
  static constexpr int MaxShownLines = 50;
  static constexpr int MaxCatInteractionRewards = 50;
  static constexpr int Places = 3;
  static constexpr char PetRewardKey[] = "SNG_offlineReward_CatInteraction";

  void ShowSNGEventOnMyIsland();
  // The island's travelling cat tells its travel; the opener makes sure that there is one.
  void ShowCatTravelResult();
  void SkipAction() { skipAction = true; }

  int todayFriendCatInteractionCount = 0;

 protected:
  void OnCreate() override;

 private:
  void SetUp();
  Routine WalkIn(int place, std::shared_ptr<CatData> cat);
  Routine ReadOut();
  void MoveLine();
  void ShowLines();
  void WriteLimit();
  void TakeRewards();
  void Exit();

  Bound<Text> friendCatInteractionLimitText{this, "friendCatInteractionLimitText"};
  Bound<SNGCatList> searchCatList{this, "searchCatList"};
  Bound<Button> rewardButton{this, "rewardButton"};
  Bound<Button> skipButton{this, "skipButton"};
  Bound<Button> exitButton{this, "exitButton"};

  bool skipAction = false;
  std::vector<SNGEventItemData> sngEventList;
  std::vector<SNGEventItemData> currentSNGeventList;
  // The actions as they were when the screen opened: the rewards are for them, and only they are taken out.
  FriendActions shownActions;
  FriendActions takenActions;
  ResultMode resultMode = ResultMode::VisitResult;
  int moveCatCount = 0;
  int endMoveCount = 0;
  std::vector<std::string> moveCatKeys;
  Ref<Cat> travelCat;
};

}  // namespace pt
