/*
 * Plays back what friends did on the player's island, or what a travelling cat brought home, and
 * then pays for it. The opening method queues the lines in sngEventList and sends cats walking in;
 * after the last arrival, ReadOut moves the lines one by one to currentSNGeventList while a cat
 * speaks them. The buttons then hand over in order: skip gives way to the reward, and taking the
 * reward brings up the exit. The day's count of pets limits both the reward icons and the payment,
 * each with its own tally from the saved number.
 */
#include "social_screens/events/SNGEventPopup.h"

#include <algorithm>

#include "cats/Cat.h"
#include "cats/CatManager.h"
#include "cats/animation/CatAnimator.h"
#include "core/analytics/AnalyticsManager.h"
#include "foundation/catalogue/RewardBoxData.h"
#include "foundation/player/PlayData.h"
#include "foundation/save/CatData.h"
#include "platform/base/Format.h"
#include "platform/base/Math.h"
#include "platform/base/Random.h"
#include "platform/base/Strings.h"
#include "platform/scene/ComponentRegistry.h"
#include "social/SNGManager.h"
#include "ui/hud/MainUI.h"
#include "ui/localization/Locale.h"
#include "ui/popups/PopupManager.h"
#include "ui/sound/SoundManager.h"
#include "world/facilities/FacilityManager.h"
#include "world/facilities/screens/FacilityBasePopup.h"

namespace pt {
namespace {

using Type = FriendActionType;

constexpr float LineSeconds = 1;
constexpr float WalkSeconds = 1;
constexpr float TurnSeconds = 0.15f;
// Hidden places stand this far along the world's right.
constexpr float AsideDistance = 1000;
// A balloon's tail rests this high above the floor a cat sits on, in world units: just over its ears.
constexpr float BalloonHeight = 2.15f;
// Of the stage's width, kept clear at either side of a balloon.
constexpr float BalloonMargin = 0.04f;

constexpr CatAnimState SuccessAnimations[] = {CatAnimState::sit_pose_salute, CatAnimState::sit_pose_ok,
                                              CatAnimState::sit_pose_hello, CatAnimState::sit_pose_wink,
                                              CatAnimState::sit_pose_chu};
constexpr CatAnimState IdleAnimations[] = {CatAnimState::sit_idle_yawn, CatAnimState::sit_idle_sneeze,
                                           CatAnimState::lie_idle_groom01, CatAnimState::lie_idle_groom02,
                                           CatAnimState::sit_idle_wait};

// A travel report has at least this many lines: hearts fill it up.
constexpr int MinTravelLines = 3;
constexpr char NobodysCode[] = "0000-0000-0000-0000";

struct TravelReport {
  const char* title;
  const char* event;
};

// Titles and event names change at different counts: 4 to 6 messages have the medium title but
// share their event with 7 to 10. Each test relies on the smaller counts having returned already,
// which is why 3 never reaches the shared event.
TravelReport TravelReportOf(size_t messages) {
  if (messages == 0) return {"SNGEvent.travelreport_none", "sng_travel_cat_result_0"};
  if (messages == 1) return {"SNGEvent.travelreport_small", "sng_travel_cat_result_1"};
  if (messages == 2) return {"SNGEvent.travelreport_small", "sng_travel_cat_result_2"};
  if (messages == 3) return {"SNGEvent.travelreport_medium", "sng_travel_cat_result_3"};
  if (messages <= 6) return {"SNGEvent.travelreport_medium", "sng_travel_cat_result_3to10"};
  if (messages <= 10) return {"SNGEvent.travelreport_large", "sng_travel_cat_result_3to10"};
  return {"SNGEvent.travelreport_large", "sng_travel_cat_result_over10"};
}

std::string RewardKeyOf(const FriendAction& action) {
  switch (action.actionType) {
    case Type::GiveHeartToIslandCat: return "SNG_offlineReward_giveHeart";
    case Type::ChatOnIslandCat: return "SNG_offlineReward_giveChat";
    case Type::CatMeal: return "Friend_CatFood";
    case Type::GiveChuru: return "Friend_CatRequest";
    case Type::CatInteraction:
      // One kind of action covers two things, told apart by value4: a cat's quest is paid like a
      // request, and the rest are pets, whose key counts against the daily limit.
      return action.value4 == SNGManager::CatQuestValue ? "Friend_CatRequest" : SNGEventPopup::PetRewardKey;
    case Type::GiveDecoResource: return "gold_15m";
    case Type::FacilityHelp: return "Friend_FacilityReward";
    case Type::Hairball: return "Friend_Hairball";
    default: return "";
  }
}

// Null when the cat is not among the residents. Its lines are still read out, but it doesn't walk
// in.
std::shared_ptr<CatData> ResidentOf(const std::string& catKey) {
  const Ref<CatManager> cats = CatManager::Find();
  if (!cats) return nullptr;
  for (const Ref<Cat>& cat : cats->ResidentCats())
    if (cat && cat->data && cat->data->key == catKey) return cat->data;
  return nullptr;
}

}  // namespace

REGISTER_COMPONENT(SNGEventPopup);

// Building a line for a screen also uses up one of the day's paid pets, so the building order
// decides which lines show an icon: with two left, the first two pet lines do and the third
// doesn't. Lines without a screen are not counted. Copying a line doesn't run this constructor, so
// the copy in ReadOut counts nothing twice.
SNGEventItemData::SNGEventItemData(std::string catKey, std::shared_ptr<FriendMessage> friendMessage,
                                   std::shared_ptr<FriendAction> friendAction, Ref<SNGEventPopup> screen)
    : catKey(std::move(catKey)),
      friendMessage(std::move(friendMessage)),
      friendAction(std::move(friendAction)),
      sngEventPopup(screen) {
  if (!sngEventPopup || RewardKey() != SNGEventPopup::PetRewardKey) return;
  if (sngEventPopup->todayFriendCatInteractionCount < SNGEventPopup::MaxCatInteractionRewards)
    ++sngEventPopup->todayFriendCatInteractionCount;
  else
    showRewardIcon = false;
}

std::string SNGEventItemData::RewardKey() const {
  if (friendMessage) return friendMessage->getHeart ? "TravelCat_GetHeart" : "TravelCat_Chat";
  return friendAction ? RewardKeyOf(*friendAction) : "";
}

// The out parameter is filled for pets and emptied for other lines, which tells the caller whether
// the daily limit applies. A line without a key has no box.
std::shared_ptr<RewardBoxData> SNGEventItemData::GetRewardBox(std::string& rewardKey) const {
  const std::string key = RewardKey();
  rewardKey = key == SNGEventPopup::PetRewardKey ? key : "";
  return key.empty() ? nullptr : RewardBoxData::Find(key);
}

std::string SNGEventItemData::GetMessage() const {
  if (friendMessage && friendMessage->getHeart) {
    // The hearts that fill a short travel up have nobody's name.
    const bool nameless = Strings::Trim(friendMessage->nickname).empty();
    return Locale::Get("SNGEvent.catTalk.like", nameless ? Locale::Get("novice") : friendMessage->nickname);
  }
  if (friendMessage) return friendMessage->message;
  return friendAction ? friendAction->GetChatText() : "";
}

void PopupManager::OpenSNGEventPopupOnMyIsland() {
  if (!SNGManager::IsMyData() || CurrentSNGEventPopup) return;
  const Ref<SNGManager> manager = SNGManager::Instance();
  if (!manager || manager->GetFriendActions(SaveData::DataType::MyData, true, false).empty()) return;
  const auto popup = Create<SNGEventPopup>("social/SNGEventPopup");
  Track(CurrentSNGEventPopup, popup);
  popup->ShowSNGEventOnMyIsland();
}

void PopupManager::OpenSNGCatTravelResultPopup() {
  if (!SNGManager::IsMyData() || CurrentSNGEventPopup) return;
  // Without a cat away there is nothing to tell, and the screen could not be closed.
  const Ref<CatManager> cats = CatManager::Find();
  if (!cats || !cats->GetTravelCat()) return;
  const auto popup = Create<SNGEventPopup>("social/SNGEventPopup");
  Track(CurrentSNGEventPopup, popup);
  popup->ShowCatTravelResult();
}

void SNGEventPopup::OnCreate() {
  Popup::OnCreate();
  skipButton->onClick.Add(this, &SNGEventPopup::SkipAction);
  rewardButton->onClick.Add(this, &SNGEventPopup::TakeRewards);
  exitButton->onClick.Add(this, &SNGEventPopup::Exit);
}

void SNGEventPopup::SetUp() {
  // Holds the screen open until Exit clears it. The exit button stays hidden until TakeRewards
  // shows it, so the reward step comes first.
  preventClose = true;
  cat0DefaultPosition = Bind("cat0Position")->position();
  cat1DefaultPosition = Bind("cat1Position")->position();
  for (int place = 0; place < Places; ++place) Bind(Format("talkBallon{0}", place))->SetActive(false);
  rewardButton->object().SetActive(false);
  skipButton->object().SetActive(true);
  exitButton->object().SetActive(false);
  onClose.Add(this, [] { SoundManager::SetBGMVolume(SoundVolume::Normal); });
  if (const Ref<MainUI> hud = MainUI::Find()) hud->ShowCanvasOverlay(false);
}

void SNGEventPopup::ShowSNGEventOnMyIsland() {
  resultMode = ResultMode::VisitResult;
  todayFriendCatInteractionCount = PlayData::MyData().TodayFriendCatTouchCount();
  Show();
  SetUp();
  const Ref<SNGManager> manager = SNGManager::Instance();
  if (manager) {
    shownActions = manager->GetFriendActions(SaveData::DataType::MyData, true, false);
    takenActions = manager->GetFriendActions(SaveData::DataType::MyData, false, true);
  }

  // Groups the actions by value3, the cat's key, in order of first appearance, and then puts the
  // largest group first. The stable sort keeps equal groups in their order: A, B and C with 2, 5
  // and 2 actions become B, A, C.
  auto& groups = friendActionDic;
  for (const auto& action : shownActions) {
    auto group = std::ranges::find(groups, action->value3, &std::pair<std::string, FriendActions>::first);
    if (group == groups.end()) group = groups.insert(groups.end(), {action->value3, {}});
    group->second.push_back(action);
  }
  std::ranges::stable_sort(groups, std::greater{}, [](const auto& group) { return group.second.size(); });
  // Only the largest groups get a place. One whose cat is not a resident leaves its place empty;
  // the next group doesn't move up.
  for (int place = 0; place < std::min<int>(Places, std::ssize(groups)); ++place) {
    if (const auto cat = ResidentOf(groups[place].first)) StartRoutine(WalkIn(place, cat));
  }
  for (const auto& [catKey, actions] : groups)
    for (const auto& action : actions) sngEventList.emplace_back(catKey, nullptr, action, this);
  ShowLines();
  WriteLimit();
  // Without a walker nobody would start the reading, so it starts here. The test relies on WalkIn
  // raising moveCatCount before its first wait.
  if (moveCatCount == 0) StartRoutine(ReadOut());
}

void SNGEventPopup::ShowCatTravelResult() {
  resultMode = ResultMode::TravelCat;
  todayFriendCatInteractionCount = 0;
  Show();
  SetUp();
  const Ref<CatManager> cats = CatManager::Find();
  travelCat = cats ? cats->GetTravelCat() : nullptr;
  if (!travelCat || !travelCat->data) return;
  auto& messages = travelCat->data->messengerCatData.chatList;
  // Chosen before the hearts are added, so a cat with one message is reported as 1 although its
  // list then grows to three.
  const TravelReport report = TravelReportOf(messages.size());
  Bind<Text>("titleText")->SetText(Locale::Get(report.title));
  AnalyticsManager::LogEvent(report.event, true);
  // They stay with the cat and count as hearts once the travel ends.
  while (std::ssize(messages) < MinTravelLines)
    messages.push_back(std::make_shared<FriendMessage>(
        FriendMessage{NobodysCode, "", "", Locale::Get("ui.sng.getHeart"), true}));
  for (const auto& message : messages)
    if (message) sngEventList.emplace_back(travelCat->data->key, message, nullptr, nullptr);
  ShowLines();
  WriteLimit();
  StartRoutine(WalkIn(0, travelCat->data));
}

Routine SNGEventPopup::WalkIn(int place, std::shared_ptr<CatData> data) {
  const Ref<SceneObject> spot = Bind(Format("cat{0}Position", place));
  const Vec3 exit = Bind(Format("cat{0}_exitPosition", place))->position();
  // Under its place, so that the place takes it along when the cats are put aside.
  const Ref<Cat> cat = CatManager::SpawnRenderOnlyCat(std::move(data), spot, true);
  const bool travel = resultMode == ResultMode::TravelCat;
  if (!cat) {
    // A cat whose model can't be read tells its lines all the same, without a balloon.
    if (travel) StartRoutine(ReadOut());
    co_return;
  }
  const Ref<SceneObject> balloon = Bind(Format("talkBallon{0}", place));
  // These three lists share an index, which is not always the place: when place 0 stays empty, the
  // cat of place 1 is entry 0, with the balloon and text of place 1. ReadOut and PlaceBalloons go
  // by this index.
  moveCatList.push_back(cat);
  moveCatTalkBalloon.push_back(balloon);
  moveCatTalkBalloonText.push_back(Bind<Text>(Format("talkBallonText{0}", place)));
  // Counted before the first wait, so that an early arrival compares itself with the full number
  // and doesn't start the reading while another cat still walks.
  ++moveCatCount;
  Transform& body = cat->transform();
  body.SetPosition(exit);
  co_await Seconds(0);
  body.SetRotation(LookRotation(Flattened(spot->position() - exit)));
  cat->animator->StartAni(CatAnimState::stand_run_fast, false, true);
  // The cat hangs under its place, so the zero vector as a local target is the place itself.
  body.LocalMoveTo({}, WalkSeconds).SetEase(Ease::Linear);
  co_await Seconds(WalkSeconds);
  body.TurnTo(front_position->position(), TurnSeconds);
  Idle(*cat, travel);
  // The walkers start in one frame, and the lines wait until the last of them has arrived.
  if (++endMoveCount == moveCatCount) StartRoutine(ReadOut());
}

void SNGEventPopup::Idle(Cat& cat, bool withoutTransition) {
  cat.animator->StartAni(Random::Pick(IdleAnimations), false, withoutTransition);
}

void SNGEventPopup::PlaceBalloons() {
  for (size_t index = 0; index < moveCatList.size(); ++index) {
    const Ref<SceneObject>& balloon = moveCatTalkBalloon[index];
    if (!moveCatList[index] || !balloon->activeSelf()) continue;
    const Ref<Widget> widget = balloon->GetComponent<Widget>();
    const Vec2 head =
        catStage->ToScreen(moveCatList[index]->transform().position() + WorldUp * BalloonHeight);
    // Over its cat, and kept inside the stage at the sides.
    const Rect stage = catStage->widget().ScreenRect();
    const Rect own = widget->ScreenRect();
    const float margin = stage.width * BalloonMargin;
    // Half the balloon plus the margin, but at most half the stage, so that the clamp's bounds
    // can't cross. On a stage from 0 to 1000 a balloon 300 wide gives 150 + 40 = 190: a head at
    // 100 puts its centre at 190, and it covers 40 to 340.
    const float half = std::min(own.width / 2 + margin, stage.width / 2);
    const float x = std::clamp(head.x, stage.x + half, stage.x + stage.width - half);
    widget->SetScreenPosition({x, head.y + own.height / 2});
  }
}

void SNGEventPopup::OnUpdate() {
  PlaceBalloons();
  // Until the reading has ended, WalkIn and ReadOut choose the animations, and nothing here may
  // replace them.
  if (!idling) return;
  for (const Ref<Cat>& cat : moveCatList)
    if (cat && cat->animator->aniFinished) Idle(*cat);
}

// The places are set from the positions that SetUp stored, not from where they stand now, so
// hiding them twice doesn't move them twice as far. SetUp has to run first.
void SNGEventPopup::ShowCats(bool visible) {
  const Vec3 aside = WorldRight * (visible ? 0 : AsideDistance);
  Bind("cat0Position")->SetPosition(cat0DefaultPosition + aside);
  Bind("cat1Position")->SetPosition(cat1DefaultPosition + aside);
}

void SNGEventPopup::RemoveResource(const std::string& catKey) {
  for (const Ref<Cat>& cat : moveCatList) {
    if (cat && cat->data && cat->data->key == catKey) return cat->RemoveResource();
  }
}

// Reading stops when the lines run out, MaxShownLines are shown or the player skips. Without a
// skip, lines beyond the maximum stay in sngEventList, and TakeRewards counts them too.
Routine SNGEventPopup::ReadOut() {
  co_await Seconds(LineSeconds);
  Ref<Cat> previous;
  while (!sngEventList.empty() && std::ssize(currentSNGeventList) < MaxShownLines && !skipAction) {
    // A copy, because MoveLine erases the entry at the front of the list.
    const SNGEventItemData line = sngEventList.front();
    MoveLine();
    // The walker of the line's kind says it, or else the first walker.
    const auto speaker = std::ranges::find_if(
        moveCatList, [&](const Ref<Cat>& cat) { return cat && cat->data && cat->data->key == line.catKey; });
    const int place = moveCatList.empty()            ? -1
                      : speaker == moveCatList.end() ? 0
                                                     : static_cast<int>(speaker - moveCatList.begin());
    if (previous && (place < 0 || previous != moveCatList[place])) Idle(*previous);
    for (int other = 0; other < std::ssize(moveCatTalkBalloon); ++other)
      moveCatTalkBalloon[other]->SetActive(other == place);
    if (place >= 0) {
      // A travel's line says who wrote it.
      const std::string said =
          line.friendMessage && !line.friendMessage->getHeart
              ? Format("{0} : {1}", line.friendMessage->nickname, line.friendMessage->message)
              : line.GetMessage();
      moveCatTalkBalloonText[place]->SetText(said);
      previous = moveCatList[place];
      if (previous) previous->animator->StartAni(Random::Pick(SuccessAnimations));
    }
    PlaceBalloons();
    ShowLines();
    WriteLimit();
    co_await Seconds(LineSeconds);
  }
  // A skip is noticed after the current wait and moves all remaining lines across, whatever
  // MaxShownLines says.
  if (skipAction) {
    while (!sngEventList.empty()) MoveLine();
    ShowLines();
    WriteLimit();
  }
  // The reward can be taken from here on, while the last balloon stays up for another LineSeconds.
  skipButton->object().SetActive(false);
  exitButton->object().SetActive(false);
  rewardButton->object().SetActive(true);
  co_await Seconds(LineSeconds);
  for (const Ref<SceneObject>& balloon : moveCatTalkBalloon) balloon->SetActive(false);
  for (const Ref<Cat>& cat : moveCatList)
    if (cat) Idle(*cat);
  idling = true;
}

// Puts the line at the front, so the newest is on top: A, B and C end up as C, B, A. The waiting
// list must not be empty, and ReadOut tests that before each call.
void SNGEventPopup::MoveLine() {
  currentSNGeventList.insert(currentSNGeventList.begin(), sngEventList.front());
  sngEventList.erase(sngEventList.begin());
}

void SNGEventPopup::ShowLines() { searchCatList->ShowList(currentSNGeventList); }

// The count rose as the lines were built, so it already includes pets that are not read out yet.
void SNGEventPopup::WriteLimit() {
  const std::string count = Format("({0}/{1})", todayFriendCatInteractionCount, MaxCatInteractionRewards);
  friendCatInteractionLimitText->SetText(
      Locale::Get("friendCat_interactionLimit", MaxCatInteractionRewards, count));
}

void SNGEventPopup::TakeRewards() {
  rewardButton->object().SetActive(false);
  exitButton->object().SetActive(true);
  SaveData& save = PlayData::MyData();
  // Counted afresh from the save, because todayFriendCatInteractionCount already includes these
  // lines. With two paid pets left and three pet lines, two are paid and the third is passed over;
  // lines of other kinds don't touch the limit.
  int counted = save.TodayFriendCatTouchCount();
  auto total = std::make_shared<RewardBoxData>();
  bool any = false;
  // Takes the shown lines and those still waiting. The shown ones stand in reverse order, but all
  // pets share one reward key, so it doesn't matter to the total which of them exceeds the limit.
  for (const auto* lines : {&currentSNGeventList, &sngEventList}) {
    for (const SNGEventItemData& line : *lines) {
      std::string countedKey;
      const auto box = line.GetRewardBox(countedKey);
      if (!box) continue;
      if (!countedKey.empty()) {
        if (counted >= MaxCatInteractionRewards) continue;
        ++counted;
      }
      *total += *box;
      any = true;
    }
  }
  const Ref<SNGManager> manager = SNGManager::Instance();
  if (resultMode == ResultMode::TravelCat) {
    if (any) PlayData::AddReward(total, "sng travel cat");
    if (manager) manager->EndTravelCat(travelCat);
  } else {
    save.SetTodayFriendCatTouchCount(counted);
    if (any) PlayData::AddReward(total, "sng friend action on my island");
    // Only what this screen showed is taken out; a fetch may have added more since it opened.
    if (manager) manager->RemoveFriendActions(takenActions);
  }
  if (manager) manager->ClearFriendActionOnSaveFile(0, 200);
  // The overlay is hidden again because this screen is still open after the rewards; Exit brings
  // it back.
  PopupManager::Instance()->ShowRewards(total, {this, [] {
                                                  if (const Ref<MainUI> hud = MainUI::Find())
                                                    hud->ShowCanvasOverlay(false);
                                                }});
}

// The routines stop first, so that ReadOut doesn't carry on while the screen closes. preventClose
// has to be cleared before Close, as SetUp set it to keep the screen open.
void SNGEventPopup::Exit() {
  StopAllRoutines();
  preventClose = false;
  if (const Ref<MainUI> hud = MainUI::Find()) hud->ShowCanvasOverlay(true);
  Close();
  if (const Ref<PopupManager> popups = PopupManager::Instance(); popups && popups->CurrentFacilityPopup)
    popups->CurrentFacilityPopup->UpdateDisplay();
}

}  // namespace pt
