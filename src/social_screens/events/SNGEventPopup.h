#pragma once

// What friends did on the island while the player was away: the cats they helped tell it a line a second,
// and the player takes the rewards of it all at once. Or, in the same way, what a cat back from its travel
// brought home from the players it met.

#include <map>
#include <memory>
#include <vector>

#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ModelView.h"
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
  // Shown, the first two places stand where the layout has them; hidden, they stand far aside.
  void ShowCats(bool visible);
  // The first cat on the screen of that kind puts down what it carries.
  void RemoveResource(const std::string& catKey);

  int todayFriendCatInteractionCount = 0;

 protected:
  void OnCreate() override;
  void OnUpdate() override;

 private:
  void SetUp();
  // The island's own cat, dressed as it is, comes in from the side to its place.
  Routine WalkIn(int place, std::shared_ptr<CatData> cat);
  void Idle(Cat& cat, bool withoutTransition = false);
  // Each shown balloon above its cat's head.
  void PlaceBalloons();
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
  Bound<ModelView> catStage{this, "catStage"};
  Bound<SceneObject> front_position{this, "front_position"};

  Vec3 cat0DefaultPosition;
  Vec3 cat1DefaultPosition;

  bool skipAction = false;
  std::vector<SNGEventItemData> sngEventList;
  std::vector<SNGEventItemData> currentSNGeventList;
  // The actions as they were when the screen opened: the rewards are for them, and only they are taken out.
  FriendActions shownActions;
  FriendActions takenActions;
  ResultMode resultMode = ResultMode::VisitResult;
  int moveCatCount = 0;
  int endMoveCount = 0;
  std::vector<Ref<Cat>> moveCatList;
  std::vector<Ref<SceneObject>> moveCatTalkBalloon;
  std::vector<Ref<Text>> moveCatTalkBalloonText;
  // By cat, in the order they first came, the largest group first.
  std::vector<std::pair<std::string, FriendActions>> friendActionDic;
  // Once the lines are told, the cats idle for as long as the screen is open.
  bool idling = false;
  Ref<Cat> travelCat;
};

}  // namespace pt
