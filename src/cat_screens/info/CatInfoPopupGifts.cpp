// Gifts and requests: a heart for a friend's cat or for another player's travelling cat staying on the own
// island, a friend's cat's request and its treats, and the reward for petting a friend's cat. What is given
// on a friend's island is sent to the friend and pays a little gold, as seconds of the own island's income.
// Also the row of the request itself.

#include "cat_screens/info/CatInfoPopup.h"
#include "cat_screens/info/SNGQuestItem.h"
#include "cats/Cat.h"
#include "core/analytics/AnalyticsManager.h"
#include "core/network/NetworkManager.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/catalogue/RewardBoxData.h"
#include "foundation/player/PlayData.h"
#include "foundation/save/CatData.h"
#include "foundation/save/MessengerCatData.h"
#include "foundation/save/SocialSaveRecords.h"
#include "online/auth/AuthenticationManager.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/Text.h"
#include "shop/rewards/RewardViewer.h"
#include "social/SNGManager.h"
#include "social_screens/visit/MainSNGUI.h"
#include "ui/hud/MainUI.h"
#include "ui/localization/Locale.h"
#include "ui/popups/PopupManager.h"
#include "ui/sound/SoundComponents.h"
#include "world/drops/DropRewardUI.h"
#include "world/facilities/FacilityManager.h"

namespace pt {
namespace {

using Type = FriendActionType;

// Sends hearts, treats and petting to a friend's cat, or a heart to a travelling cat on the own
// island, and pays for them. Each action first checks that it was not already done, then sends
// itself through SNGManager, and its effects wait for the success callback. There the path splits:
// if the action was what the cat had asked for, SngCatQuestCompleted pays the request's reward and
// closes it, otherwise the action's own smaller branch runs. SNGQuestItem shows the same request
// as a row and can mark it done. The helpers here look up rows, pay gold and replay effects, and
// do nothing for scene objects that are not found.
void Replay(CatInfoPopup& screen, std::string_view name) {
  if (const Ref<SceneObject> effect = screen.object().FindDescendant(name)) {
    effect->SetActive(false);
    effect->SetActive(true);
  }
}

void ShowToday(CatInfoPopup& screen) {
  if (const Ref<SceneObject> today = screen.object().FindDescendant("giveHeartTodayObj"))
    today->SetActive(true);
}

// The day comes from the network manager's time turned into local time, so it changes at local
// midnight.
std::string Today() { return NetworkManager::GetCurrentTime().ToLocalTime().ToString(DateTime::DayPattern); }

// Gives the first row of that type, or null if there is none; callers must handle null, and the
// button code counts it as a goal of 0.
const SNGCatQuestData* QuestRow(Type type) {
  for (const SNGCatQuestData& row : GameData::Instance().sngQuests)
    if (row.friendActionType == type) return &row;
  return nullptr;
}

// The gold of a reward row on a friend's island, paid and added to the visit's total.
double PayAtFriends(const char* rowKey, std::string_view reason, Vec2 screenFrom) {
  const auto row = RewardBoxData::Find(rowKey);
  const int seconds = row ? row->goldSecond : 0;
  // Income per second times the row's seconds: 2.5 gold a second and a row of 60 pay 150. Without
  // a row the seconds are 0, and so is the gold.
  const double gold = SNGManager::savedFacility_GoldEarningPerSecondWithoutTemporaryBonus() * seconds;
  PlayData::AddGold(gold, reason);
  if (const Ref<DropRewardUI> drops = DropRewardUI::Find())
    drops->DisplayDropRewardFromScreenPositionAtFriendIsland(screenFrom, gold);
  MainSNGUI::ShowGoldTextAtFriendIsland(gold, static_cast<float>(seconds));
  return gold;
}

Vec2 From(const Bound<Button>& button) { return button->widget().ScreenPosition(); }

}  // namespace

// The island decides the route: at home the heart goes as a chat message to a travelling cat, on a
// friend's island as a reserved friend action. btn may be null, as it is when
// OnClickQuestGiveButton calls this.
void CatInfoPopup::OnClickGiveHeartButton(Ref<Button> btn) {
  const Ref<SNGManager> manager = SNGManager::Instance();
  const Ref<AuthenticationManager> auth = AuthenticationManager::Instance();
  const Ref<PopupManager> popups = PopupManager::Instance();
  if (!manager || !auth || !data || !popups) return;
  const std::string me = auth->UserId();
  const auto alreadyGiven = [&] {
    popups->Alert(Locale::Get("ui.popup.error.title"), Locale::Get("ui.sng.alreadyGiveHeart"));
  };

  if (SNGManager::IsMyData()) {
    MessengerCatData& travel = data->messengerCatData;
    if (!travel.travelCat) return;
    // One heart per player: an earlier heart message with the own user id in the cat's chat list
    // ends the attempt.
    for (const auto& message : travel.chatList)
      if (message && message->getHeart && message->uid == me) return alreadyGiven();
    const FriendMessage heart{auth->snsId, me, auth->snsNickname, "", true};
    manager->AddChat(data, heart,
                     {this,
                      [this] {
                        ShowToday(*this);
                        Replay(*this, "giveHeartEffectObj");
                        PlayData::AddReward(RewardBoxData::Find("TravelCat_GiveHeart"),
                                            "give heart to travel cat");
                        AnalyticsManager::LogEvent("sng_travel_cat_get_heart_reward", true);
                        // AddReward above has granted the reward; the row is read again for the
                        // amount the drop shows.
                        const auto row = RewardBoxData::Find("TravelCat_GiveHeart");
                        if (const Ref<DropRewardUI> drops = DropRewardUI::Find(); drops && row)
                          drops->DisplayDropRewardFromScreenPosition(
                              From(visitRewardButton),
                              FacilityManager::GetElapseTimeGoldEarningWithoutBonus(row->goldSecond));
                        UpdateDisplay();
                      }},
                     {});
    return;
  }

  const std::string owner = SNGManager::FriendUid();
  // Asked for this owner, this action and this cat together, so a heart given to one cat does not
  // speak for another.
  if (!PlayData::MyData().AbleToGiveActionOnFriendIsland(owner, Type::GiveHeartToIslandCat, data->key))
    return alreadyGiven();
  const bool isRequest = cat && cat->sngQuest && cat->sngQuest->sngQuestType == Type::GiveHeartToIslandCat;
  // Switched off while the heart is on its way, so that a second click cannot send another.
  if (btn) btn->SetInteractable(false);
  // Copied so that the success callback records the cat that was clicked, even if data has changed
  // by then.
  const std::string catKey = data->key;
  manager->ReserveGiveHeartOnIslandCat(
      owner, "", Today(), catKey, isRequest ? SNGManager::CatQuestValue : "", true,
      {this,
       [this, owner, catKey, isRequest](const std::shared_ptr<FriendAction>&) {
         ShowToday(*this);
         UpdateHeartCountText();
         PlayData::MyData().AddNonSngQuestData(owner, Type::GiveHeartToIslandCat, catKey);
         // One reward or the other, never both. SngCatQuestCompleted saves by itself, while the
         // plain heart has to be saved here.
         if (isRequest) {
           SngCatQuestCompleted();
         } else {
           PayAtFriends("Friend_GiveHeart", "sngHeart", From(visitRewardButton));
           PlayData::SetSaveData();
         }
         Replay(*this, "giveHeartEffectObj");
       }},
      // A heart that did not go may be given again.
      {this, [btn](const std::shared_ptr<FriendAction>&) {
         if (btn) btn->SetInteractable(true);
       }});
}

// Captions exist here for petting and treats; with any other request the button keeps the text it
// had.
void CatInfoPopup::SetQuestGiveButtonText() {
  if (!cat || !cat->sngQuest) return;
  const Ref<Text> caption = QuestGiveBtnText.ref();
  if (cat->sngQuest->sngQuestType == Type::CatInteraction) {
    caption->SetText(Locale::Get("ui.sng.btn.catInteraction"));
  } else if (cat->sngQuest->sngQuestType == Type::GiveChuru) {
    const SNGCatQuestData* row = QuestRow(Type::GiveChuru);
    caption->SetText(Locale::Get("ui.sng.btn.giveChuru", row ? row->goalCount : 0));
  }
}

// A petting request does nothing on this button; it is met through FriendCatTouched.
void CatInfoPopup::OnClickQuestGiveButton() {
  if (!cat || !cat->sngQuest) return;
  if (cat->sngQuest->sngQuestType == Type::GiveChuru) return OnClickGiveChuruButton();
  if (cat->sngQuest->sngQuestType == Type::GiveHeartToIslandCat) return OnClickGiveHeartButton(nullptr);
}

void CatInfoPopup::OnClickGiveChuruButton() {
  const Ref<SNGManager> manager = SNGManager::Instance();
  if (SNGManager::IsMyData() || !manager || !data) return;
  if (manager->HasOwnActionOnFriendIsland(Type::GiveChuru, data->key)) return;
  const SNGCatQuestData* row = QuestRow(Type::GiveChuru);
  const int goal = row ? row->goalCount : 0;
  const auto churu = PlayData::ChuruData();
  // No treat entry counts as 0 held. With a goal of 3, holding 2 stops here with the alert and
  // holding 3 goes on.
  if ((churu ? churu->value : 0) < goal) {
    PopupManager::Instance()->Alert(Locale::Get("ui.popup.error.title"),
                                    Locale::Get("ui.sng.notEnoughChuru"));
    return;
  }
  const bool isRequest = cat && cat->sngQuest && cat->sngQuest->sngQuestType == Type::GiveChuru;
  manager->AddFriendAction(SNGManager::FriendUid(), Type::GiveChuru, "", "", data->key,
                           isRequest ? SNGManager::CatQuestValue : "", true,
                           {this,
                            [this, isRequest, goal](const std::shared_ptr<FriendAction>&) {
                              if (!isRequest) return;
                              // The treats go only once the friend has them.
                              if (const auto treats = PlayData::ChuruData())
                                treats->value = std::max(0, treats->value - goal);
                              // Comes after the treats are taken, because it saves the player data
                              // and that save should include the lower stock. The stock is read
                              // afresh in this callback and stops at 0: a goal of 5 with 3 left
                              // gives 0, not -2.
                              SngCatQuestCompleted();
                            }},
                           {});
}

void CatInfoPopup::FriendCatTouched(Vec3 dropPos) {
  const Ref<SNGManager> manager = SNGManager::Instance();
  if (SNGManager::IsMyData() || !manager || !data) return;
  const bool isRequest = cat && cat->sngQuest && cat->sngQuest->sngQuestType == Type::CatInteraction;
  // A cat already petted is not reported to the friend again, but a petting request it has now is
  // still met.
  if (manager->HasTouchedOnFriendIsland(data->key)) {
    if (isRequest) SngCatQuestCompleted();
    return;
  }
  manager->AddFriendAction(
      SNGManager::FriendUid(), Type::CatInteraction, "", "", data->key,
      isRequest ? SNGManager::CatQuestValue : "", true,
      {this,
       [this, isRequest, dropPos](const std::shared_ptr<FriendAction>&) {
         // A request pays from its own reward row inside SngCatQuestCompleted, so returning here
         // keeps the petting reward from being added on top.
         if (isRequest) return SngCatQuestCompleted();
         const auto row = RewardBoxData::Find("Friend_CatInteraction");
         const int seconds = row ? row->goldSecond : 0;
         const double gold = SNGManager::savedFacility_GoldEarningPerSecondWithoutTemporaryBonus() * seconds;
         PlayData::AddGold(gold, "friendAct");
         if (const Ref<DropRewardUI> drops = DropRewardUI::Find())
           drops->DisplayDropRewardAtFriendHome(dropPos, gold);
         MainSNGUI::ShowGoldTextAtFriendIsland(gold, static_cast<float>(seconds));
       }},
      {});
}

// Closes the cat's request and pays for it; the heart, treat and petting paths all end here. It
// sends nothing to the friend, so callers do that first. Without a request on the cat it returns
// at once and pays nothing.
void CatInfoPopup::SngCatQuestCompleted() {
  if (!cat || !cat->sngQuest) return;
  // Holds the request by its own shared pointer, as it is still needed for the player's record
  // while the cat is finishing with it.
  const std::shared_ptr<SNGQuestInfo> quest = cat->sngQuest;
  cat->CompleteSngQuest();
  // Releases the talk lock, so the cat's words may change again.
  lockTalkChange = false;
  // The request is met: its words go, whether or not the cat finds something else to say just now.
  catTalkText->SetText("");
  talkBalloon.SetActive(false);
  const auto row = RewardBoxData::Find("Friend_CatRequest");
  const int seconds = row ? row->goldSecond : 0;
  const double gold = SNGManager::savedFacility_GoldEarningPerSecondWithoutTemporaryBonus() * seconds;
  PlayData::AddGold(gold, "sngQuestComplete");
  if (const Ref<DropRewardUI> drops = DropRewardUI::Find())
    drops->DisplayDropRewardFromScreenPositionAtFriendIsland(From(visitRewardButton), gold);
  AnalyticsManager::LogEvent("sng_cat_quest", true);
  PlayData::MyData().CompleteSngQuest(*quest);
  MainSNGUI::ShowGoldTextAtFriendIsland(gold, static_cast<float>(seconds));
  cat->ClearSngCatQuest();
  // Saved after the gold, the record and the cleared request, so one save carries them all; the
  // refreshes that follow then show the finished state.
  PlayData::SetSaveData();
  MainSNGUI::Refresh();
  UpdateDisplay();
}

}  // namespace pt

namespace pt {

REGISTER_COMPONENT(SNGQuestItem);

// Starts with the row locked and the claim mark hidden; UpdateUI opens it if the request allows. A
// null quest is accepted and leaves the row locked.
void SNGQuestItem::Init(Ref<Cat> questCat, std::shared_ptr<SNGQuestInfo> quest) {
  cat = questCat;
  canGetReward->SetActive(false);
  SetInteractable(false);
  questIfno = std::move(quest);
  sngQuestData = questIfno ? QuestRow(questIfno->sngQuestType) : nullptr;
  InitRewardInfo();
  UpdateUI();
}

// Reads the same row that SngCatQuestCompleted pays from, so the reward shown and the gold paid
// change together.
void SNGQuestItem::InitRewardInfo() {
  if (const auto reward = RewardBoxData::Find("Friend_CatRequest")) rewardViewer->SetReward(*reward);
}

void SNGQuestItem::UpdateUI() {
  if (completed) completed->SetActive(false);
  if (rewardReceived) rewardReceived->SetActive(false);
  if (!questIfno || !sngQuestData) return;
  questName->SetText(Locale::Get("sngQuest.title." + sngQuestData->id));
  // An unfinished request with a goal above 0 stays locked. A goal of 0 has nothing to count, so
  // such a request can be claimed at once.
  if (!questIfno->completed && sngQuestData->goalCount > 0) return;
  // A reward already taken shows its marks and returns before the button is opened, so it cannot
  // be claimed twice.
  if (questIfno->getReward) {
    if (completed) completed->SetActive(true);
    if (rewardReceived) rewardReceived->SetActive(true);
    return;
  }
  canGetReward->SetActive(true);
  SetInteractable(true);
  getRewardButton->onClick.Set(this, &SNGQuestItem::Claim);
}

// Marks the request done and its reward taken, and lets the cat go of it; it pays nothing.
void SNGQuestItem::Claim() {
  if (!questIfno) return;
  PlayData::MyData().CompleteSngQuest(*questIfno);
  if (cat) cat->ClearSngCatQuest();
  PlayData::SetSaveData();
  // Locks the button again, since UpdateUI is not run after a claim.
  SetInteractable(false);
  // The row does not own the popup, and either the manager or the current popup may be absent.
  if (const Ref<PopupManager> popups = PopupManager::Instance(); popups && popups->CurrentCatInfoPopup)
    popups->CurrentCatInfoPopup->UpdateSocialUI();
  MainUI::PreventTouchUntil(10);
}

void SNGQuestItem::SetInteractable(bool interactable) {
  getRewardButton->SetInteractable(interactable);
  // The click animation follows the button's state, so a locked button does not play it; a button
  // without that component is fine.
  if (const Ref<PlayClickFx> fx = getRewardButton->object().GetComponent<PlayClickFx>())
    fx->showAnimation = interactable;
}

}  // namespace pt
