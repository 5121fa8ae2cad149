/*
 * Fills the row of one quest and handles its claim and its guide. Setup blanks the row, then
 * UpdateUI draws title and progress and offers the claim if the reward is waiting. Claim completes
 * the quest and hands over to UpdateQuestUI, where main and daily rows differ: a main row has the
 * screen set up again, while a daily row has it refreshed in place. The helpers at the top turn a
 * quest's goal into text and sprite keys.
 */
#include "quests/screens/QuestItem.h"

#include "foundation/catalogue/GameData.h"
#include "foundation/catalogue/RewardBoxData.h"
#include "foundation/player/PlayData.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/scene/ComponentRegistry.h"
#include "quests/GuideManager.h"
#include "quests/screens/QuestPopup.h"
#include "quests/season/SeasonEventPopup.h"
#include "shop/rewards/RewardViewer.h"
#include "tutorial/TutorialManager.h"
#include "ui/hud/MainUI.h"
#include "ui/localization/ImageData.h"
#include "ui/localization/Locale.h"
#include "ui/popups/PopupManager.h"

namespace pt {
namespace {

// Builds the title key from the part of the id before '#', so ids that differ only after it share
// one title: "abc#2" gives "quest.title.abc". Without a '#', find returns npos and substr keeps
// the whole id.
std::string Title(const QuestData& quest) {
  const std::string key = "quest.title." + quest.id.substr(0, quest.id.find('#'));
  switch (quest.goalType) {
    case GoalType::facilityUnlock:
    case GoalType::facilityLevelMet: return Locale::Get(key, Locale::Get("facilityName." + quest.goalParams));
    case GoalType::catInvite: return Locale::Get(key, Locale::Get("catName." + quest.goalParams));
    // Ignores the id: these quests share one text, filled with the goal count.
    case GoalType::facilityLevelUp: return Locale::Get("quest.title.facilityLevelUp", quest.goalCount);
    default: return Locale::Get(key);
  }
}

// Picks the sprite by goal type. Where goalParams goes into the key it must match a sprite's name,
// and the types that use EnumName depend on the spelling of the enumerator, so renaming one
// changes its key.
std::string ThumbnailKey(const QuestData& quest) {
  switch (quest.goalType) {
    case GoalType::facilityUnlock:
    case GoalType::facilityLevelMet: return "Facility." + quest.goalParams;
    case GoalType::catInvite: return "Cat." + quest.goalParams;
    case GoalType::catLevelMet:
      // "any" names no single cat, so it gets the general picture.
      return quest.goalParams == "any" ? "Etc.catLevelMet" : "Cat." + quest.goalParams;
    case GoalType::getScore: return "ScoreType." + quest.goalParams;
    case GoalType::giveCostume: return "Etc.costume";
    case GoalType::transferIsland: return "Island." + quest.goalParams;
    case GoalType::finishDailyQuest:
    case GoalType::startPose:
    case GoalType::catBonusUpgrade_cat:
    case GoalType::catBonusUpgrade_level:
    case GoalType::catBonusUpgrade_costume:
    case GoalType::facilityLevelUp:
    case GoalType::make_decoItem_recipe:
    case GoalType::profileTutorialComplete:
    case GoalType::friendListTutorialComplete:
    case GoalType::travelCatTutorialComplete: return "Etc." + EnumName(quest.goalType);
    case GoalType::favoriteCatUpgrade:
    case GoalType::catHouseSpecialUpgrade:
    case GoalType::giveChuru: return "Resource.churu";
    case GoalType::tradeAny: return "Etc.trade";
    case GoalType::make_decoItem: return "Deco.[cherryBlossom]cushion";
    case GoalType::search_decoItem: return "Etc.decoResourceSearch";
    case GoalType::install_decoItem: return "Etc.Editmode";
    case GoalType::hairBall: return "Etc.HairBall";
    case GoalType::catInteraction: return "Etc.interaction";
    case GoalType::shareScreenshot: return "Etc.screenShot";
    case GoalType::catVisit: return "Facility.marina";
    case GoalType::giveCatMeal: return "Etc.giveCatmeal";
    case GoalType::getLuckyBox: return "Shop.rare_lucky_box_01";
    // A goal type without a case above ends here with an empty key, so a new type for main quests
    // needs its own case.
    default: Log::Error(Format("check goaltype, cannot assign sprite: {0}", quest.goalType)); return "";
  }
}

// Null when no quest screen is open, so callers check it before use.
Ref<QuestPopup> OpenScreen() { return PopupManager::Instance()->CurrentQuestPopup; }

}  // namespace

REGISTER_COMPONENT(MainQuestItem);
REGISTER_COMPONENT(DailyQuestItem);

void QuestItem::OnInit() {
  questProgressImage->SetFillAmount(0);
  questProgressText->SetText("0 / 0");
  // Must come before UpdateUI, which offers a claim but never withdraws one.
  OfferClaim({});
  InitRewardInfo();
  UpdateUI();
  // Hidden for each row; DailyQuestItem::OnInit shows it again afterwards where a guide applies.
  guideButton.SetActive(false);
}

void QuestItem::InitRewardInfo() {
  // A row without a record, catalogue entry or reward key leaves the reward viewer as it was.
  if (!Data || !Data->questData || Data->questData->rewardKey.empty()) return;
  if (const auto reward = RewardBoxData::Find(Data->questData->rewardKey)) rewardViewer->SetReward(*reward);
}

// The action, the button's state and the claim mark change together here, so the mark cannot show
// without an action behind it.
void QuestItem::OfferClaim(const Action<>& claim) {
  getRewardButton->onClick = claim;
  getRewardButton->SetInteractable(static_cast<bool>(claim));
  canGetReward.SetActive(static_cast<bool>(claim));
}

void QuestItem::ShowCompleted(bool done) {
  completed.SetActive(done);
  rewardReceived.SetActive(done);
}

void QuestItem::UpdateUI() {
  // Set before the null check, so a row without data does not keep an old completed mark.
  ShowCompleted(Data && Data->questPhase == QuestPhase::Completed);
  if (!Data) return Log::Warning("QuestItem.Data is null!");
  if (!Data->questData) return Log::Error("no Data.questData!");
  UpdateQuestName();
  UpdateQuestProgress();
  if (Data->questPhase != QuestPhase::WaitForReward) return;
  MainUI::PreventTouchUntil();
  // Replaces the action instead of adding one, so repeated updates still leave a single claim per
  // press.
  OfferClaim({this, &QuestItem::Claim});
}

void QuestItem::UpdateQuestName() {
  if (Data->questData->id.empty()) return Log::Error("no Data.questData.id!");
  questName->SetText(Title(*Data->questData));
}

void QuestItem::UpdateQuestProgress() {
  const int goal = Data->questData->goalCount;
  questProgressImage->SetFillAmount(
      InverseLerp(0, static_cast<float>(goal), static_cast<float>(Data->questProgress)));
  // The count is capped at the goal: progress 7 of 5 reads "5 / 5".
  questProgressText->SetText(Format("{0} / {1}", std::min(Data->questProgress, goal), goal));
}

void QuestItem::Claim() {
  // Withdrawn before the quest is completed, so a second press finds no action.
  OfferClaim({});
  Data->CompleteQuest();
  UpdateQuestUI();
}

void MainQuestItem::OnInit() {
  QuestItem::OnInit();
  if (!Data || !Data->questData) return;
  const QuestData& quest = *Data->questData;
  questDescription->SetText(quest.goalType == GoalType::facilityLevelUp
                                ? Locale::Get("quest.desc.facilityLevelUp", quest.goalCount)
                                : Locale::Get("quest.desc." + quest.id));
  questThumbnail->SetSprite(ImageData::Get(ThumbnailKey(quest)));
}

void MainQuestItem::UpdateQuestUI() {
  // After the last main quest there is no next one to show, so the row stays as completed.
  if (Data->questId == GameData::Instance().mainQuests.back().id) return ShowCompleted(true);
  // Init binds the row to the main quest that the save holds by now.
  if (OpenScreen()) OpenScreen()->Init();
}

void DailyQuestItem::OnInit() {
  QuestItem::OnInit();
  // The guide is offered only for a guided quest that is not yet finished, and only if the
  // tutorials have guides.
  if (!Data->IsDailyGuidedQuest() || Data->questPhase > QuestPhase::Started || !TutorialManager::HasGuides)
    return;
  guideButton.SetActive(true);
  guideButton->onClick.Set(this, &DailyQuestItem::StartGuide);
}

void DailyQuestItem::UpdateQuestUI() {
  ShowCompleted(true);
  // Refresh keeps the rows. Init would destroy this one while its own claim is still running.
  if (OpenScreen()) OpenScreen()->Refresh();
}

void DailyQuestItem::StartGuide() {
  // The quest may have moved on since the button was shown, so the phase is checked again.
  if (Data->questPhase > QuestPhase::Started) return;
  Log::Warning("guide start!: " + Data->questId);
  const GuideType guide = GuideManager::Goal2Guide(Data->GetGoalType());
  GuideManager::Instance()->SetGuideType(guide);
  TutorialManager::Instance()->StartGuide(guide);
  if (const Ref<QuestPopup> screen = OpenScreen()) {
    // Set before Close, while the screen is still at hand, and only during the lesson on daily
    // quests.
    if (!PlayData::IsMiniTutorialComplete(MiniTutorial::DailyQuest))
      screen->tutorialDailyQuestGuideStarted = true;
    screen->Close();
  }
  // An open season popup is closed as well, so neither screen covers the guide.
  if (const auto season = PopupManager::Instance()->CurrentSeasonEventPopup) season->Close();
}

}  // namespace pt
