#pragma once

// Presents what the player has just been given, one thing at a time. It grants nothing.

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/Image.h"
#include "ui/popups/Popup.h"

namespace pt {

class Cat;
class RewardBoxData;
class RewardBoxList;
struct DecoItem;
struct PoseData;

class RewardPopup : public Popup {
 public:
  using RewardRef = std::shared_ptr<RewardBoxData>;

  // Either moves the presentation on.
  Bound<Button> nextButton{this, "nextButton"};
  Bound<Button> exitButton{this, "exitButton"};

  // After several lucky boxes, `showResult` ends with a grid of them all.
  void Show(std::vector<RewardRef> rewardBoxes, bool showResult, bool fromLuckyBox);
  void Show(const RewardRef& rewardBox) { Show(std::vector{rewardBox}, false, false); }
  void Show(const PoseData& pose);
  void Show(double gold);
  void Show(const DecoItem& decoItem, int amount, bool isRecipe);
  void ShowResults(const std::vector<RewardRef>& rewardBoxes);
  // The back key is refused while the cards are shown, but on the last, which it leaves as its button does.
  void Close() override;

  // Whether an item or a costume part is rare enough to be announced.
  static bool IsSpecial(const std::string& key);

 protected:
  void OnCreate() override;
  void OnShow() override;

 private:
  void OnClose();
  void RenderNextRewardWrapper() { moveNext = true; }
  void Present(Routine presentation);
  Routine FinishAfterPresentation();
  void Finish();
  // With a time, the presentation also moves on by itself once it has run out.
  Routine WaitForNext(float atMostSeconds = std::numeric_limits<float>::infinity());
  Routine ReduceWaitTime();
  Routine HoldTheReveal();

  Routine RenderReward(std::vector<RewardRef> rewardBoxes, bool showResult);
  Routine RenderBoxOpening();
  Ref<Cat> RenderDeliveryCat(std::string catKey);
  Routine RenderGold(double gold);
  Routine AnnounceSpecialGrade();
  Routine RenderSingle(Sprite sprite, double amount, std::string descriptionKey, bool isRecipe);
  void RenderItem(const RewardBoxData& reward, const std::string& key, int count);
  void SetGradeIcon(const std::string& key);
  static Sprite RenderItemThumbnail(const RewardBoxData& reward, const std::string& key);
  void DescribeInvenItem(const std::string& key);
  void RenderResourceReward(Sprite sprite, const std::string& amount);
  void ShowDescription(const std::string& text);
  void ShowExitButton();
  void CloseAllRewardObject();
  void SetFx();

  Bound<SceneObject> LightAndFXGroup{this, "LightAndFXGroup"};
  Bound<SceneObject> boxOpenGroup{this, "boxOpenGroup"};
  Bound<SceneObject> catPosition{this, "catPosition"};
  Bound<SceneObject> singleRewardGroup{this, "singleRewardGroup"};
  Bound<Image> itemIcon{this, "itemIcon"};
  Bound<Image> gradeIcon{this, "itemGradeIcon"};
  Bound<SceneObject> catBalloon{this, "catBalloon"};
  Bound<Image> catThumnail{this, "catThumnail"};
  Bound<Text> amountText{this, "amountText"};
  Bound<SceneObject> recipe{this, "recipe"};
  Bound<SceneObject> specialGradeEffectGroup{this, "specialGradeEffectGroup"};
  Bound<SceneObject> resultGroup{this, "resultGroup"};
  Bound<SceneObject> descriptionGroup{this, "descriptionGroup"};
  Bound<Text> descriptionText{this, "descriptionText"};
  Bound<RewardBoxList> rewardBoxList{this, "rewardBoxList"};
  std::string deliveryBoxTemplate = "Props/giftBox";
  std::string stopSmokeTemplate = "Effects/footSmoke";
  RoutineHandle renderRewardRoutine;
  RoutineHandle waitTimeRoutine;
  float waitTime = 0;
  bool moveNext = false;
  bool isGacha = false;
};

}  // namespace pt
