/*
 * Runs the meal place as a cycle between a marker that invites feeding and a bowl with a progress
 * bar. CheckMeal picks the state from IsTimeOver; while a wait runs, ShowProgress refreshes the
 * bar each second and calls CheckMeal again at the end. GiveMeal branches by island: each branch
 * records the meal first, then starts Feed, which plays the effect, shows the gold after a delay
 * and returns to CheckMeal. At home the wait is a stored finish time, which the decoration can
 * move; at a friend's it depends on the recorded action.
 */
#include "cats/meals/CatMealManager.h"

#include <algorithm>

#include "cats/events/CatEventMoveManager.h"
#include "cats/meals/CatMealCollider.h"
#include "core/admin/Admin.h"
#include "core/network/NetworkManager.h"
#include "foundation/catalogue/FriendActionType.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/catalogue/RewardBoxData.h"
#include "foundation/player/PlayData.h"
#include "platform/base/Format.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Runtime.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/Widget.h"
#include "social/SNGManager.h"
#include "social_screens/visit/MainSNGUI.h"
#include "ui/sound/SoundManager.h"
#include "ui/widgets/CooldownTimer.h"
#include "world/decorations/DecoManager.h"
#include "world/drops/DropRewardUI.h"
#include "world/drops/GoldPayment.h"
#include "world/environment/Markers.h"
#include "world/facilities/FacilityManager.h"

namespace pt {
namespace {

constexpr float AdminCooldownMinute = 0.3f;
// The gold of a meal at home, as seconds of income.
constexpr double MealGoldSeconds = 300;
constexpr float BarFadeSeconds = 0.5f;
constexpr float BarShowSeconds = 3;

// Moves the finish of the current wait by the share of a full wait that the decoration saves,
// however much is left. With a wait of 240 minutes and a factor of 0.75 that is 240 * 0.25 = 60
// minutes, earlier or later. The saved flag keeps the same shift from being applied twice.
void SetShortened(bool shortened) {
  SaveData& save = PlayData::MyData();
  if (save.IsCatMealTimeReduced() == shortened) return;
  save.SetIsCatMealTimeReduced(shortened);
  const float minutes =
      CatMealManager::MealCooldownMinute() * (1 - GameData::Instance().CatMealWaitReduceTimeMod);
  const std::int64_t shift = TimeSpan::FromMinutes(minutes).Ticks() * (shortened ? -1 : 1);
  // The shift is also applied to a finish that has passed, so the stored ticks are kept from going
  // below zero.
  PlayData::SetCooldown(GameData::CatMeal,
                        std::max<std::int64_t>(0, PlayData::GetCooldown(GameData::CatMeal) + shift));
}

// A friend's cats may be fed again from local midnight on.
TimeSpan RemainTimeAtFriends() {
  const DateTime now = NetworkManager::GetCurrentTime().ToLocalTime();
  // A date that can't be parsed counts as today, so the time left runs to the coming midnight: at
  // 18:00 that is 6 hours.
  const DateTime fedOn = DateTime::TryParse(PlayData::MyData().SngNonQuestlastDate()).value_or(now.Date());
  return std::max(fedOn.AddDays(1) - now, TimeSpan());
}

}  // namespace

REGISTER_COMPONENT(CatMealManager);

// Both a new wait and the decoration's shift are worked out from this value. With Admin on, a full
// wait is 0.3 * 60 = 18 seconds.
float CatMealManager::MealCooldownMinute() {
  return Admin::IsOn() ? AdminCooldownMinute : GameData::MealCooldownMinute;
}
bool CatMealManager::IsDecoBonusReceived() { return DecoManager::IsReduceCatMealWaitTime(); }
void CatMealManager::ReduceWaitTimeByDeco() { SetShortened(true); }
void CatMealManager::RevertWaitTimeByDeco() { SetShortened(false); }

// A finish in the past gives zero, not a negative time, and so does a call before there is a
// NetworkManager.
TimeSpan CatMealManager::RemainTime() {
  return NetworkManager::Instance() ? std::max(PlayData::LeftCooldown(GameData::CatMeal), TimeSpan())
                                    : TimeSpan();
}

bool CatMealManager::IsTimeOver() {
  if (SNGManager::IsMyData()) return PlayData::IsCooldownFinished(GameData::CatMeal);
  return PlayData::MyData().AbleToGiveActionOnFriendIsland(SNGManager::FriendUid(), FriendActionType::CatMeal,
                                                           "");
}

void CatMealManager::OnStart() {
  transform().PlaceAt(*FindMarker("mealPlace"));
  giveMealUI->RequireComponent<Button>()->onClick.Add(GetComponentInChildren<CatMealCollider>().get(),
                                                      &CatMealCollider::OnClick);
  // Without a save there is no cooldown to read yet; Init does the check in that case.
  if (PlayData::HasMyData()) CheckMeal();
}

void CatMealManager::Init() {
  if (FacilityManager::Instance()->CatHouse()) CheckMeal();
}

void CatMealManager::CheckMeal() {
  // The tutorial holds the meal back only at home; at a friend's the place shows regardless.
  if (SNGManager::IsMyData() && !PlayData::IsTutorialCompleteAll()) return HideUI();
  const bool over = IsTimeOver();
  mealObject.SetActive(!over);
  giveMealUI.SetActive(over);
  if (over) return remainTimeBar.SetActive(false);
  StartRoutine(progress, ShowProgress());
}

void CatMealManager::HideUI() {
  // Left running, the loop would end in CheckMeal and bring the hidden marker back.
  progress.Stop();
  giveMealUI.SetActive(false);
  mealObject.SetActive(false);
  remainTimeBar.SetActive(false);
}

void CatMealManager::ShowProgressBar() {
  // While the food is still being poured, the bar has nothing to show yet.
  if (!progress) return;
  remainTimeBar.SetActive(true);
  // An earlier fade still under way would pull the bar out of sight while the new one brings it
  // in.
  barFade.Kill();
  barFade = Tween::Sequence(this)
                .Append(remainTimeBar->FadeTo(1, BarFadeSeconds))
                .Insert(BarShowSeconds, remainTimeBar->FadeTo(0, BarFadeSeconds));
}

Routine CatMealManager::ShowProgress() {
  ShowProgressBar();
  while (!IsTimeOver()) {
    // Read on every pass, because the two islands measure the wait differently: against the full
    // cooldown at home, against one day at a friend's. A home wait shortened from 240 to 180
    // minutes therefore starts at 0.75, not at a full bar, and 6 hours at a friend's show as 0.25.
    const bool atHome = SNGManager::IsMyData();
    const TimeSpan left = atHome ? RemainTime() : RemainTimeAtFriends();
    remainTimeProgress->SetFillAmount(
        static_cast<float>(atHome ? left.TotalMinutes() / MealCooldownMinute() : left.TotalDays()));
    remainTimeText->SetText(CooldownTimer::FormatLeftTime(left, CooldownTimeFormat::Hours));
    co_await Seconds(1);
  }
  CheckMeal();
}

void CatMealManager::ResetRemainTime() {
  PlayData::SetCooldown(GameData::CatMeal, NetworkManager::GetCurrentTime().Ticks());
  // Switches to the marker now instead of at the next one-second pass of ShowProgress.
  CheckMeal();
}

void CatMealManager::GiveMeal() {
  if (!SNGManager::IsMyData()) return GiveMealAtFriends();
  NetworkManager::Instance()->SyncAction({this, &CatMealManager::GiveMealAtHome});
}

void CatMealManager::GiveMealAtHome() {
  // Checked again here, since a second call may arrive after the first has set the cooldown; it
  // then pays nothing.
  if (!IsTimeOver()) return;
  const double gold = FacilityManager::GetElapseTimeGoldEarning(MealGoldSeconds);
  PlayData::AddGold(gold, "meal");
  SetCatMealCooldown();
  // The gold is already in the save, so the delayed callback only displays it. It holds the amount
  // by value because it runs after this method has returned.
  StartRoutine(Feed({this, [gold](Vec3 bowl) { DropRewardUI::Instance()->DisplayDropReward(bowl, gold); }}));
  onGiveMeal();
}

void CatMealManager::GiveMealAtFriends() {
  if (!IsTimeOver()) return;
  const int goldTime = RewardBoxData::Find("Friend_CatFood")->goldSecond;
  const double gold = SNGManager::SavedFacility_EarningGoldPerSecond() * goldTime;
  // Recorded before the pour starts, so the meal is on record during the delay in Feed.
  PlayData::MyData().AddNonSngQuestData(SNGManager::FriendUid(), FriendActionType::CatMeal, "");
  MainSNGUI::ShowGoldTextAtFriendIsland(gold, static_cast<float>(goldTime));
  StartRoutine(Feed({GoldPayment::Promise(gold, "catmeal_sng").get(), &GoldPayment::FlyFrom}));
  SNGManager::GiveFriendCatMeal();
}

void CatMealManager::SetCatMealCooldown() {
  const DateTime now = NetworkManager::GetCurrentTime();
  const bool shortened = IsDecoBonusReceived();
  const DateTime finish =
      now.AddMinutes(MealCooldownMinute() * (shortened ? GameData::Instance().CatMealWaitReduceTimeMod : 1));
  PlayData::MyData().SetLastMealDate(now.ToString("yyyy-MM-dd HH:mm:ss"));
  // Must match the finish stored below, or SetShortened would later skip a shift that is due or
  // undo one that was never made.
  PlayData::MyData().SetIsCatMealTimeReduced(shortened);
  PlayData::SetCooldown(GameData::CatMeal, finish.Ticks());
  if (Runtime::IsDebugBuild()) {
    Log::Info(
        Format("SetCatMealCooldown now: {0}, cooldownFinishDate: {1}", now.ToString(), finish.ToString()));
  }
  PlayData::AutoSave();
}

Routine CatMealManager::Feed(Action<Vec3> showGold) {
  // The marker goes at once, but the food and the bar appear only with CheckMeal at the end, when
  // the effect has had its time.
  giveMealUI.SetActive(false);
  giveCatMealEffect->Play();
  SoundManager::PlaySfx(SfxClip::catMeal);
  CatEventMoveManager::Instance()->CallCatMealEvent();
  co_await Seconds(mealFxDelay);
  showGold(giveCatMealEffect->transform().position());
  CheckMeal();
}

}  // namespace pt
