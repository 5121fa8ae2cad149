#pragma once

// The mini-game screen of the HUD: the game with its help, the event's time left and today's way to play; and
// on the other tab the game's scores and its milestones.

#include <vector>

#include "platform/scene/Routine.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "quests/mini_game/MiniGameManager.h"
#include "ui/popups/Popup.h"

namespace pt {

class MiniGameQuestItem;
class TabButton;

class MiniGameSelectPopup : public Popup {
 public:
  enum class MiniGameTab { Game = 0, Reward = 1 };

  void ShowTabMenu(MiniGameTab tab);

 protected:
  void OnCreate() override;
  void OnShow() override;
  void OnUpdate() override;

 private:
  void InitTabButtons();
  void EnableChangeGame(bool enabled);
  void RefreshView(MiniGameTab tab);
  void UpdateEventLeftTime();
  void UpdateEventLeftTimeText();
  void UpdatePlayButton();
  void EnablePlayButton(bool enabled);
  void ShowGameData(const MiniGameData& data);
  void ShowRewardTable();
  void UpdateLastItemBalloon(const MiniGameQuestItem& row);
  Routine ScrollToNextMilestone(Ref<MiniGameQuestItem> row);
  MiniGameData GetNextGame(int step) const;
  void SelectNext();
  void SelectPrev();
  void ShowHelp(const std::string& gameId);
  void PlayGame();
  void PlayGameWithAd();
  void PlayGameWithAdTicket();
  void PlayGameWithGem();
  // The four ways share their checks.
  void Play(MiniGamePlayWay way);
  void OnStartMiniGame();

  Bound<Button> gameTab{this, "gameTab"};
  Bound<Button> rewardTab{this, "rewardTab"};
  Bound<SceneObject> gameTabOn{this, "gameTabOn"};
  Bound<SceneObject> rewardTabOn{this, "rewardTabOn"};
  Bound<Button> prevButton{this, "prevButton"};
  Bound<Button> nextButton{this, "nextButton"};
  Bound<Button> helpButton{this, "helpButton"};
  Bound<Button> playButton{this, "playButton"};
  Bound<Text> playButtonCountText{this, "playButtonCountText"};
  Bound<Button> playWithAdButton{this, "playWithAdButton"};
  Bound<Button> playWithTicketButton{this, "playWithTicketButton"};
  Bound<Button> playWithGemButton{this, "playWithGemButton"};
  Bound<SceneObject> gameView{this, "gameView"};
  Bound<Image> miniGameThumbnail{this, "miniGameThumbnail"};
  Bound<Text> miniGameTitle{this, "miniGameTitle"};
  Bound<Text> miniGameDesc{this, "miniGameDesc"};
  Bound<SceneObject> rewardView{this, "rewardView"};
  Bound<Text> totalScoreText{this, "totalScoreText"};
  Bound<Text> highScoreText{this, "highScoreText"};
  Bound<SceneObject> rowTemplate{this, "questRow"};
  Bound<Text> leftTimeText{this, "leftTimeText"};
  Bound<Text> eventDateText{this, "eventDateText"};
  Bound<ScrollView> rewardScrollRect{this, "rewardScrollRect"};
  Bound<SceneObject> lastItemBalloon{this, "lastItemBalloon"};
  Bound<Image> lastItemBalloonThumbnail{this, "lastItemBalloonThumbnail"};

  MiniGameTab currentTab = MiniGameTab::Game;
  MiniGameData gameData;
  std::vector<Ref<MiniGameQuestItem>> questRewards;
  // The row of the table's last milestone, which the balloon points to while it is out of sight.
  Ref<MiniGameQuestItem> lastRewardItem;
  float timer = 0;
  bool updateLeftTime = false;
  bool isOnEvent = false;
};

}  // namespace pt
