/*
 * Follows reminders from the loss of focus, which schedules them, to the return, which clears
 * them, or to the moment they fall due. The clock stands at 15:00 on 4 March 2031 in UTC, so fire
 * times can be compared as exact strings. The notification service is shared by the tests, so the
 * fixture empties its schedule before it creates the manager.
 */
#include <gmock/gmock.h>

#include "foundation/catalogue/GameData.h"
#include "foundation/player/PlayData.h"
#include "platform/base/Clock.h"
#include "platform/services/NotificationService.h"
#include "quests/notifications/NotificationManager2.h"
#include "support/PlayerTest.h"
#include "ui/localization/Locale.h"

namespace pt {
namespace {

class NotificationTest : public PlayerTest {
 protected:
  NotificationTest() {
    Clock::SetZone("UTC");
    Clock::Simulate(DateTime(2031, 3, 4, 15, 0, 0, DateTimeKind::Utc));
    GameData::Instance().RemindDays = {1, 3};
    NotificationService::Instance().CancelAll();
    manager = AddManager<NotificationManager2>();
    manager->Init();
  }

  static std::vector<std::string> FireTimes() {
    std::vector<std::string> times;
    for (const auto& entry : NotificationService::Instance().scheduled())
      times.push_back(entry.notification.fireTime.ToString());
    return times;
  }

  Ref<NotificationManager2> manager;
};

// A new player, before the tutorial ends, is only reminded to come back.
TEST_F(NotificationTest, ThePassedRemindersAreDroppedAndAPauseThenAQuitScheduleOnce) {
  manager->OnGameFocusChanged(false);
  // Day 1 is today and day 3 is 6 March, each with a reminder at 12:30 and 19:30. Today's 12:30
  // has passed by 15:00, which leaves three of the four.
  const std::vector<std::string> expected = {"2031-03-04 19:30:00", "2031-03-06 12:30:00",
                                             "2031-03-06 19:30:00"};
  EXPECT_EQ(FireTimes(), expected);

  // A second loss of focus must replace the schedule, not add to it, or each reminder would come
  // twice.
  manager->OnGameFocusChanged(false);
  EXPECT_EQ(FireTimes(), expected);

  manager->OnGameFocusChanged(true);
  EXPECT_TRUE(FireTimes().empty());
}

TEST_F(NotificationTest, OneThatFallsDueWhileAwayGoesToTheDesktop) {
  // The list of shown notifications can hold entries from before this test, so only its growth is
  // compared.
  const size_t shownBefore = NotificationService::Instance().shown().size();
  std::vector<std::string> desktop;
  NotificationService::desktop() = [&](const Notification& shown) { desktop.push_back(shown.title); };
  manager->OnGameFocusChanged(false);
  // By midnight only the 19:30 reminder of 4 March is due; the two for 6 March stay scheduled.
  NotificationService::Instance().ShowDue(DateTime(2031, 3, 5, 0, 0, 0));
  // The handler refers to a local vector, so it has to be removed before the test returns.
  NotificationService::desktop() = nullptr;

  EXPECT_EQ(desktop, std::vector<std::string>{Locale::Get("notification.remind.title")});
  EXPECT_EQ(NotificationService::Instance().shown().size(), shownBefore + 1);
  EXPECT_EQ(FireTimes().size(), 2u);
}

// On a quit the island and its meal manager are gone before the reminders are scheduled: the meal's reminder
// comes from the save all the same.
TEST_F(NotificationTest, TheMealReminderIsScheduledWithoutTheIslandsMealManager) {
  // Until the tutorial is complete only the reminders to come back are scheduled, so the meal's
  // would be missing without this.
  PlayData::SetTutorialComplete(TutorialProgress::Complete);
  PlayData::SetCooldown(GameData::CatMeal, Clock::UtcNow().AddMinutes(40).Ticks());
  manager->OnGameFocusChanged(false);
  std::vector<std::string> titles;
  for (const auto& entry : NotificationService::Instance().scheduled())
    titles.push_back(entry.notification.title);
  EXPECT_THAT(titles, testing::Contains(Locale::Get("notification.meal.title")));
}

}  // namespace
}  // namespace pt
