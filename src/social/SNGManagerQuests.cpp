// The small tasks of a visit: cats' requests handed out on arrival, help for the friend's facilities, and on
// the own island the pictures of those who helped, whose tap starts the facility's boost.

#include <algorithm>

#include "cats/Cat.h"
#include "cats/CatManager.h"
#include "core/analytics/AnalyticsManager.h"
#include "core/gold_buff/GoldBuffManager.h"
#include "core/network/NetworkManager.h"
#include "foundation/catalogue/RewardBoxData.h"
#include "foundation/player/PlayData.h"
#include "foundation/random/RandomExtensions.h"
#include "foundation/save/FriendInfo.h"
#include "foundation/save/SocialSaveRecords.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/scene/Templates.h"
#include "platform/ui/Text.h"
#include "social/SNGManager.h"
#include "social/ThumbnailManager.h"
#include "ui/hud/MainUI.h"
#include "ui/popups/PopupManager.h"
#include "world/drops/DropRewardUI.h"
#include "world/facilities/Facility.h"
#include "world/facilities/FacilityManager.h"
#include "world/facilities/markers/WorldFacilityUI.h"
#include "world/facilities/screens/FacilityBasePopup.h"

namespace pt {
namespace {

constexpr char OfferLayout[] = "social/FacilityHelpOffer";
constexpr char HelperLayout[] = "social/FacilityHelper";
constexpr float BuffEffectSeconds = 5;
// The gold for a help rises from above the helper's picture, which takes the offer's place, rather than
// over it.
constexpr float DropHeight = 5;

// A facility without data, without a catalogue row or with a goldBase of zero earns nothing, and
// so gets no offer on a friend's island.
bool EarnsGold(const Facility& facility) {
  const FacilityBaseData* row = facility.data ? facility.data->FacilityBaseData() : nullptr;
  return row && row->goldBase > 0;
}

// Right at the facility's label anchor, which is its top. Higher up, the icon of a low facility stood over
// whatever was behind it, or off the top of the screen while the facility itself was in view.
Vec3 IconPosition(const Facility& facility) { return facility.uiTransform->transform().position(); }

// World labels hang under the HUD, beside the facilities' own.
Ref<SceneObject> IconParent() {
  // Null while the HUD or its label layer is absent. The callers then make no icon and record
  // none, so a later refresh can still add it.
  const Ref<MainUI> hud = MainUI::Find();
  if (!hud || !hud->worldFacilityUI) return nullptr;
  return hud->worldFacilityUI->object().parent();
}

}  // namespace

// Hands the open cat requests to random cats of the visited island, within a limit per friend and
// one over all islands. The requests live in the player's save and are shared by the islands: one
// left open on one island can be handed out on the next.
void SNGManager::RefreshFriendIslandQuest() {
  const std::optional<FriendInfo> owner = visitFriendInfo();
  if (!owner) return;
  SaveData& save = PlayData::MyData();
  // Old entries go first, so that neither the check for existing requests nor the counts below
  // include them.
  save.RemoveOldSngQuestData();
  const auto& quests = save.SngQuest();
  // A new set is made only when no cat request is left at all, done or open. Completed ones
  // therefore block a refill, while facility helps in the same list do not count.
  if (std::ranges::none_of(quests, [](const auto& quest) { return quest && quest->IsCatQuest(); })) {
    for (int i = 0; i < MaxSngQuestCount; ++i)
      save.AddSngQuestData(std::make_shared<SNGQuestInfo>(
          SNGQuestInfo::CreateRandomCatQuest(owner->snsId, owner->uid, owner->nickname)));
  }
  // doneHere counts completed requests of this owner, doneToday those of every owner. Open ones
  // are collected whichever friend they were made for.
  int doneHere = 0, doneToday = 0;
  std::vector<std::shared_ptr<SNGQuestInfo>> open;
  for (const auto& quest : save.SngQuest()) {
    if (!quest || !quest->IsCatQuest()) continue;
    if (quest->completed) {
      ++doneToday;
      if (quest->uid == owner->uid) ++doneHere;
    } else {
      open.push_back(quest);
    }
  }
  // If the limits were 3 per friend and 10 in all, with 1 done here and 9 altogether, min(2, 1)
  // would hand out 1. A result of zero or less hands out none.
  int handOut = std::min(MaxSngQuestPerFriendCount - doneHere, MaxSngQuestCount - doneToday);
  if (handOut > 0) {
    const Ref<CatManager> catManager = CatManager::Find();
    std::vector<Ref<Cat>> cats = catManager ? catManager->ResidentCats() : std::vector<Ref<Cat>>{};
    std::erase(cats, nullptr);
    // An island with fewer cats than requests keeps the rest open for another island.
    while (handOut-- > 0 && !open.empty() && !cats.empty()) {
      const auto picked = cats.begin() + Random::Game().Range(0, std::ssize(cats));
      const Ref<Cat> cat = *picked;
      // The cat leaves the candidates, so no cat gets two requests in one pass.
      cats.erase(picked);
      const std::shared_ptr<SNGQuestInfo> quest = open.front();
      open.erase(open.begin());
      // A heart that this cat cannot be given now would make the request impossible to fulfil, so
      // it becomes an interaction. The record is shared with the save, so the new type is stored
      // as well.
      if (quest->sngQuestType == FriendActionType::GiveHeartToIslandCat &&
          !save.AbleToGiveActionOnFriendIsland(owner->uid, FriendActionType::GiveHeartToIslandCat,
                                               cat->data->key))
        quest->sngQuestType = FriendActionType::CatInteraction;
      cat->SetSngQuest(*owner, quest);
    }
    // Written once after the loop, for both the requests made above and the types changed in it.
    PlayData::SetSaveData();
  }
  onVisitCountsChanged();
}

// Counts facility helps on all islands without looking at completed, since an entry is added only
// after the help has succeeded.
int SNGManager::FacilityHelpCount() const {
  const auto& quests = PlayData::MyData().SngQuest();
  return static_cast<int>(
      std::ranges::count_if(quests, [](const auto& q) { return q && q->IsFacilityQuest(); }));
}

// The same count narrowed to the island being visited, for the limit per friend.
int SNGManager::FacilityHelpOnThisIslandCount() const {
  const std::string uid = FriendUid();
  const auto& quests = PlayData::MyData().SngQuest();
  return static_cast<int>(std::ranges::count_if(
      quests, [&](const auto& q) { return q && q->IsFacilityQuest() && q->uid == uid; }));
}

// Only completed cat requests count here; handed out but open ones do not.
std::string SNGManager::GetSngCatQuestInfoText() const {
  const auto& quests = PlayData::MyData().SngQuest();
  const auto done =
      std::ranges::count_if(quests, [](const auto& q) { return q && q->IsCatQuestCompleted(); });
  return Format("{0}/{1}", done, MaxSngQuestCount);
}

std::string SNGManager::GetSngFacilityQuestInfoText() const {
  return Format("{0}/{1}", FacilityHelpCount(), MaxSngQuestCount);
}

// Adds the missing icons and leaves those in facilityIcons alone, so it can be called again
// whenever actions arrive. At home it shows helpers whose tap starts a boost; on a friend's island
// it shows those who have helped and offers to help elsewhere.
void SNGManager::RefreshFacilityIcons() {
  const Ref<FacilityManager> facilities = FacilityManager::Find();
  if (!facilities) return;
  SaveData& save = PlayData::MyData();
  if (IsMyData()) {
    const Ref<AuthenticationManager> auth = AuthenticationManager::Instance();
    if (auth && auth->HaveUserId()) save.FriendActions_RemoveBugIcon();
    const auto helps = save.GetFacilityHelpActions();
    if (helps.empty()) return;
    for (const Ref<Facility>& facility : facilities->UnlockedFacilities()) {
      const std::string key = facility->data->key;
      if (facilityIcons.contains(key)) continue;
      const auto help =
          std::ranges::find_if(helps, [&](const auto& action) { return action && action->value1 == key; });
      // While a boost runs, the help waits without an icon; a refresh after its end shows it.
      if (help == helps.end() || GoldBuffManager::GetFacilityHelpBuffData(key).running) continue;
      // Copied because the tap handler is called long after helps has gone out of scope.
      const FriendAction action = **help;
      AddThumbnailIcon(facility, action,
                       {this, [this, facility, action] { FacilityClickOnMyIsland(facility, action); }});
    }
    return;
  }
  std::vector<Ref<Facility>> earning;
  for (const Ref<Facility>& facility : facilities->UnlockedFacilities())
    if (facility && EarnsGold(*facility)) earning.push_back(facility);
  const auto helpFor = [this](const std::string& key) -> std::shared_ptr<FriendAction> {
    for (const auto& action : friendActionOfFriend)
      if (action && action->actionType == FriendActionType::FacilityHelp && action->value1 == key)
        return action;
    return nullptr;
  };
  // Pictures come before the limits are checked, so those who helped are shown even when the
  // player has no helps left. The empty action makes them impossible to tap.
  for (const Ref<Facility>& facility : earning)
    if (const auto help = helpFor(facility->data->key)) AddThumbnailIcon(facility, *help, {});
  if (FacilityHelpOnThisIslandCount() >= MaxSngQuestPerFriendCount) return;
  // Shuffled so that the few offers fall on different facilities and not always on the first ones
  // unlocked.
  PTUtilityExtension::RandomSort(earning);
  // The smaller of what is left for this friend and what is left overall. If the limits were 3 and
  // 10, with 1 help here and 8 in all, min(2, 2) would give 2 offers.
  int offers = std::min(MaxSngQuestPerFriendCount - FacilityHelpOnThisIslandCount(),
                        MaxSngQuestCount - FacilityHelpCount());
  if (offers <= 0 || FacilityHelpCount() > MaxSngQuestCount - 1) return;
  const Ref<SceneObject> parent = IconParent();
  if (!parent) return;
  const int64_t now = NetworkManager::GetCurrentTime().Ticks();
  const StringLongMap& buffs = PlayData::Data().FacilityHelpGoldBuff();
  for (const Ref<Facility>& facility : earning) {
    if (offers <= 0) break;
    const std::string key = facility->data->key;
    if (facilityIcons.contains(key) || helpFor(key)) continue;
    // The stored value is the tick at which the boost ends. An end at or after now means that it
    // still runs, so the facility is passed over; no entry or an earlier end lets it be offered.
    if (const int64_t* end = buffs.Find(key); end && *end >= now) continue;
    const Ref<SceneObject> icon = Templates::Instantiate(OfferLayout, parent);
    icon->SetActive(true);
    icon->transform().SetPosition(IconPosition(*facility));
    const Ref<Button> button = icon->GetComponentInChildren<Button>(Search::All);
    if (button)
      button->onClick.Add(this, [this, facility, button] { FacilityClickOnFriendIsland(facility, button); });
    // The empty uid and null picture mark an offer, so the picture update passes over it.
    facilityIcons[key] = {"", icon, nullptr};
    --offers;
  }
}

// Shows one helper's picture and name at a facility. A facility holds one icon at a time, so a
// caller that wants to replace one must call RemoveFacilityIcon first, or this returns without
// doing anything.
void SNGManager::AddThumbnailIcon(Ref<Facility> f, const FriendAction& facilityHelpAction,
                                  Action<> onClickAction) {
  const std::string key = f->data->key;
  const Ref<SceneObject> parent = IconParent();
  if (facilityIcons.contains(key) || !parent) return;
  const Ref<SceneObject> icon = Templates::Instantiate(HelperLayout, parent);
  icon->SetActive(true);
  icon->transform().SetPosition(IconPosition(*f));
  // Parts are found by their names in the layout. A missing picture, name or button is skipped,
  // and the icon still appears.
  const Ref<SceneObject> pictureObject = icon->FindDescendant("userThumbnail");
  const Ref<Image> picture = pictureObject ? pictureObject->GetComponent<Image>() : nullptr;
  const std::string uid = facilityHelpAction.uid;
  if (const Ref<SceneObject> name = icon->FindDescendant("nicknameText"))
    if (const Ref<Text> text = name->GetComponent<Text>())
      text->SetText(FriendInfo{.nickname = facilityHelpAction.nickname}.Nickname());
  // A loaded picture is set at once. Otherwise the callback only notes the uid, and
  // UpdateWaitingThumbnailIcons puts the picture on the icon later.
  if (const Ref<ThumbnailManager> pictures = ThumbnailManager::Instance(); pictures && picture) {
    if (const auto cached = pictures->GetLoadedThumbnail(uid)) {
      picture->SetSprite(cached->tex);
    } else {
      pictures->GetThumbnail(
          uid, false,
          {this, [this, uid, picture](const ThumbnailData&) { watingThumbnailIconUpdate[uid] = picture; }},
          {});
    }
  }
  const Ref<Button> button = icon->GetComponentInChildren<Button>(Search::All);
  if (button) {
    button->onClick.Clear();
    if (onClickAction) {
      button->onClick.Add(onClickAction);
    } else {
      // Without an action the icon is for show only.
      button->SetInteractable(false);
    }
  }
  facilityIcons[key] = {uid, icon, picture};
}

void SNGManager::UpdateWaitingThumbnailIcons() {
  if (watingThumbnailIconUpdate.empty()) return;
  // The waiting entries are taken out before the walk, and one whose picture is not loaded by then
  // is dropped, not put back.
  const auto waiting = std::exchange(watingThumbnailIconUpdate, {});
  const Ref<ThumbnailManager> pictures = ThumbnailManager::Instance();
  if (!pictures) return;
  for (const auto& [uid, image] : waiting) {
    const auto cached = pictures->GetLoadedThumbnail(uid);
    if (!cached) continue;
    // The icons are searched by uid because the waiting map keeps one image per helper: someone
    // who helped two facilities gets the picture on both, and an icon removed meanwhile is not
    // touched.
    for (const auto& [key, icon] : facilityIcons)
      if (icon.uid == uid && icon.thumbnail) icon.thumbnail->SetSprite(cached->tex);
  }
}

void SNGManager::ClearFacilityIcon() {
  for (const auto& [key, icon] : facilityIcons)
    if (icon.obj) icon.obj->Destroy();
  facilityIcons.clear();
  // Pictures still awaited belong to the icons just destroyed.
  watingThumbnailIconUpdate.clear();
}

// Does nothing for a facility without an icon, so callers need not check first.
void SNGManager::RemoveFacilityIcon(const std::string& facilityKey) {
  const auto found = facilityIcons.find(facilityKey);
  if (found == facilityIcons.end()) return;
  if (found->second.obj) found->second.obj->Destroy();
  facilityIcons.erase(found);
}

void SNGManager::FacilityClickOnMyIsland(Ref<Facility> f, const FriendAction& helpAction) {
  const std::string key = f->data->key;
  // The icon is the proof that the help is still unused. It is removed below, so a second tap
  // handled afterwards cannot start the boost again.
  if (!facilityIcons.contains(key)) return;
  GoldBuffManager::StartFacilityHelpBuff(key, helpAction.nickname);
  SaveData& save = PlayData::MyData();
  // All helps for this facility are used up together: if two friends helped it, one tap starts one
  // boost under the shown helper's name and removes both.
  for (const auto& action : save.GetFacilityHelpActions())
    if (action && action->value1 == key) save.RemoveFriendActionOnIsland(*action);
  save.FriendActions_RemoveFacilityHelp(key);
  PlayData::SetSaveData();
  RemoveFacilityIcon(key);
  AnalyticsManager::LogEvent("sng_facility_get_help_buff", true);
  // A facility popup that is open now would otherwise go on showing the state before the boost.
  if (const Ref<PopupManager> popups = PopupManager::Instance(); popups && popups->CurrentFacilityPopup)
    popups->CurrentFacilityPopup->UpdateDisplay();
  CreateFacilityBuffEffect(f);
}

void SNGManager::FacilityClickOnFriendIsland(Ref<Facility> f, Ref<Button> btn) {
  const std::string key = f->data->key;
  const std::optional<FriendInfo> owner = visitFriendInfo();
  if (!facilityIcons.contains(key) || !owner) return;
  // Disabled before the request goes out, so that a second tap cannot send the help twice; the
  // failure callback enables it again.
  if (btn) btn->SetInteractable(false);
  AddFriendAction(owner->uid, FriendActionType::FacilityHelp, key, "", "", "", false,
                  {this,
                   [this, f, key, owner](const std::shared_ptr<FriendAction>& action) {
                     // Recorded as already completed: the entry serves to count this help towards
                     // the limits per friend and overall.
                     auto quest = std::make_shared<SNGQuestInfo>(
                         SNGQuestInfo::CreateFacilityHelpQuest(owner->snsId, owner->uid, owner->nickname));
                     quest->completed = true;
                     PlayData::MyData().AddSngQuestData(quest);
                     PlayData::SetSaveData();
                     const auto row = RewardBoxData::Find("Friend_FacilityReward");
                     const int seconds = row ? row->goldSecond : 0;
                     // At 20 gold per second and a row of 600 seconds, the reward is 12000.
                     // Without the row, seconds is 0 and no gold is paid, but the help still
                     // counts.
                     const double gold = savedFacility_GoldEarningPerSecondWithoutTemporaryBonus() * seconds;
                     PlayData::AddGold(gold, "sngFac");
                     // The facility may be gone by the time the answer arrives. The gold is paid
                     // regardless; only the drop and the helper's picture need it.
                     if (f) {
                       if (const Ref<DropRewardUI> drops = DropRewardUI::Find())
                         drops->DisplayDropRewardAtFriendHome(IconPosition(*f) + WorldUp * DropHeight, gold);
                     }
                     AddGoldAtFriendIsland(gold, static_cast<float>(seconds));
                     onVisitCountsChanged();
                     // The offer must go first, since AddThumbnailIcon refuses a facility that
                     // already has an icon.
                     RemoveFacilityIcon(key);
                     if (f) AddThumbnailIcon(f, *action, {});
                     AnalyticsManager::LogEvent("sng_facility_help", true);
                   }},
                  {this, [btn](const std::shared_ptr<FriendAction>&) {
                     if (btn) btn->SetInteractable(true);
                   }});
}

// Keeps the tally of the visit and pays nothing itself; the caller has already added the gold. At
// home it does nothing, so an answer that arrives after the return leaves the tally as it was.
void SNGManager::AddGoldAtFriendIsland(double gold, float seconds) {
  if (IsMyData()) return;
  getGoldAtFriendIsland += gold;
  getGoldTimeAtFriendIsland += seconds;
  // The running totals are stored, not this one gain.
  PlayData::SaveGetGoldAtFriendIsland(getGoldAtFriendIsland, getGoldTimeAtFriendIsland);
  onGoldAtFriendIsland(getGoldAtFriendIsland);
}

void SNGManager::CreateFacilityBuffEffect(Ref<Facility> facility) {
  if (!goldBuffEffectTemplate || !goldBuffParent || !facility) return;
  const Ref<SceneObject> effect = goldBuffEffectTemplate->Clone(goldBuffParent);
  Vec3 at = facility->uiTransform->transform().position();
  // The label anchor gives the place across the island, but the effect belongs at height zero and
  // not at the top of the facility.
  at.y = 0;
  effect->transform().SetPosition(at);
  effect->SetActive(true);
  // The clone is destroyed after the delay, so nobody has to keep track of it.
  effect->Destroy(BuffEffectSeconds);
}

}  // namespace pt
