#include "quests/notifications/NotificationManager2.h"

#include "foundation/catalogue/GameData.h"
#include "foundation/numbers/Numbers.h"
#include "foundation/player/PlayData.h"
#include "foundation/save/MarinaSlotData.h"
#include "foundation/save/SaveData.h"
#include "platform/base/Clock.h"
#include "platform/base/Format.h"
#include "platform/base/Random.h"
#include "platform/scene/ComponentRegistry.h"
#include "quests/notifications/NotificationPlatformAndroid.h"
#include "social/SNGManager.h"
#include "ui/localization/Locale.h"
#include "world/facilities/FacilityManager.h"

namespace pt {
namespace {

// The offline reward's notice promises a little less than the full amount, which bonuses may change.
constexpr double OfflineGoldShare = 0.75;
constexpr int LastPlausibleYear = 9998;

DateTime AtTimeOfDay(DateTime day, const std::string& hhmmss) {
  const std::optional<DateTime> time = DateTime::TryParse(day.ToString(DateTime::DayPattern) + " " + hhmmss);
  return time.value_or(day.Date());
}

}  // namespace

REGISTER_COMPONENT(NotificationManager2);

void NotificationManager2::Init() {
  if (std::exchange(init, true)) return;
  platform = std::make_unique<NotificationPlatformAndroid>();
  StartRoutine(platform->RequestNotificationPermission());
}

void NotificationManager2::OnQuit() {
  OnGameFocusChanged(false);
  PersistentSingleton::OnQuit();
}

void NotificationManager2::OnGameFocusChanged(bool focus) {
  if (!init) return;
  // Whatever was scheduled before goes first, so that nothing is ever scheduled twice.
  platform->CancelAllScheduledNotifications();
  if (!focus) RegisterAllNotification();
}

void NotificationManager2::RegisterAllNotification() {
  // Very early, or when the device could keep no save, there is nothing to remind the player of.
  if (!PlayData::HasMyData()) return;
  RegisterRemindNotification();
  RegisterOfflineRewardNotification();
  RegisterMealNotification();
  RegisterMarinaNotification();
}

std::string NotificationManager2::RemindTitle() const { return Locale::Get("notification.remind.title"); }

std::string NotificationManager2::RemindMessage() const {
  // Which words a reminder uses never changes the game, so it draws from the stream that nothing else
  // follows.
  const int number = Random::Visual().Range(1, GameData::Instance().MaxRemindMessageNum + 1);
  return Locale::Get(Format("notification.remind.msg{0:00}", number));
}

bool NotificationManager2::IsDebug() const { return GameData::Instance().debugNotification; }

void NotificationManager2::RegisterRemindNotification() {
  if (!PlayData::MyData().UseNotification()) return;
  const GameData& data = GameData::Instance();
  const DateTime now = Clock::Now();
  for (const int day : data.RemindDays) {
    const DateTime date = now.AddDays(day - 1);
    Schedule(RemindTitle(), RemindMessage(), AtTimeOfDay(date, data.NotificationTimeLunch));
    Schedule(RemindTitle(), RemindMessage(), AtTimeOfDay(date, data.NotificationTimeEvening));
  }
}

void NotificationManager2::RegisterOfflineRewardNotification() {
  if (!PlayData::IsTutorialCompleteAll() || !PlayData::MyData().UseNotification()) return;
  const DateTime fire = Clock::Now().AddMinutes(GameData::RewardFullTimeMinutes());
  double gold = 0;
  if (SNGManager::IsMyData()) {
    const auto seconds = static_cast<int>(GameData::RewardFullTimeSeconds() * OfflineGoldShare);
    gold = FacilityManager::GetElapseTimeGoldEarningWithoutBonus(seconds);
  } else {
    gold = SNGManager::away().savedFacilityEarningGold;
  }
  Schedule(Locale::Get("notification.offlinerewardfull.title"),
           Locale::Get("notification.offlinerewardfull.message", Numbers::NumberFormat(gold)), fire);
}

void NotificationManager2::RegisterMealNotification() {
  if (!PlayData::IsTutorialCompleteAll() || !PlayData::MyData().MealNotification()) return;
  TimeSpan wait;
  // Away, the wait is the own island's, as it was when the player left it; at home it comes from the save,
  // which a quit still holds after the island's meal manager has gone.
  if (!SNGManager::IsMyData())
    wait = SNGManager::savedRemainCatMealTime();
  else
    wait = std::max(PlayData::LeftCooldown(GameData::CatMeal), TimeSpan());
  if (wait <= TimeSpan::Zero()) return;
  const DateTime now = Clock::Now();
  const DateTime fire = now + wait;
  if (fire < now) return;
  Schedule(Locale::Get("notification.meal.title"), Locale::Get("notification.meal.message"), fire);
}

void NotificationManager2::RegisterMarinaNotification() {
  if (!PlayData::IsTutorialCompleteAll() || !PlayData::MyData().MarinaNotification()) return;
  const DateTime utcNow = Clock::UtcNow();
  for (const auto& slot : PlayData::MyData().CatVisits()) {
    // A berth without a boat out keeps a finish far in the future; it brings nobody back.
    if (slot->phase != CatVisitPhase::OnGoing) continue;
    const DateTime finish = slot->GetFinishDate();
    if (finish < utcNow || finish.Year() > LastPlausibleYear) continue;
    Schedule(Locale::Get("notification.marina.title"), Locale::Get("notification.marina.message"),
             Clock::Now() + (finish - utcNow));
  }
}

void NotificationManager2::Schedule(const std::string& title, const std::string& text, DateTime fireTime) {
  platform->ScheduleNotification(title, text, fireTime);
}

}  // namespace pt
