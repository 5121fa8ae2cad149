// The commands that look at the device's notifications, what is scheduled and what the desktop has shown, and
// the one that puts the operators' notices out of the way.

#include <fmt/format.h>

#include <algorithm>

#include "platform/services/NotificationService.h"
#include "playtest/Playtest.h"
#include "playtest/Registry.h"
#include "playtest/Sight.h"

namespace pt {
namespace {

using Entries = std::vector<NotificationService::Scheduled>;

void Print(const char* kind, const Entries& entries) {
  for (const auto& entry : entries) {
    const Notification& notification = entry.notification;
    fmt::print("{}\t{}\t{}\t{}\n", kind, notification.fireTime.ToString(), notification.title,
               notification.text);
  }
}

// Counts those whose title or text holds the text.
void ExpectCount(const Entries& entries, const ScriptLine& line) {
  const auto wanted = static_cast<long>(line.Number(0));
  const std::string text = line.arguments.size() > 1 ? line.arguments[1] : "";
  const long count = std::ranges::count_if(entries, [&](const auto& entry) {
    return entry.notification.title.find(text) != std::string::npos ||
           entry.notification.text.find(text) != std::string::npos;
  });
  if (count != wanted) throw std::runtime_error(fmt::format("there are {}", count));
}

constexpr int SettleFrames = 12;
constexpr float NoticePatience = 2;
// The text and the picture.
constexpr int NoticeKinds = 2;

// The notices open after the welcome back, over whatever a script goes on to; one about something else closes
// them with the back key, as a player would. None at all is fine too.
void DismissNotices(Playtest& playtest, const ScriptLine&) {
  const auto noticeOpen = [] { return static_cast<bool>(Sight::Find("NoticePopup")); };
  playtest.WaitUntil(NoticePatience, noticeOpen);
  for (int closed = 0; closed < NoticeKinds && noticeOpen(); ++closed) {
    playtest.Back();
    playtest.Step(SettleFrames);
  }
}

const Command dismissNotices("dismiss notices", "", "closes the notices that open within 2 s, if any",
                             DismissNotices);
const Command printNotifications(
    "print notifications", "", "each scheduled and each shown notification: kind, local time, title, text",
    [](Playtest&, const ScriptLine&) {
      Print("scheduled", NotificationService::Instance().scheduled());
      Print("shown", NotificationService::Instance().shown());
    },
    Command::Needs::Nothing);
const Command expectScheduled(
    "expect-scheduled", "COUNT [TEXT]",
    "so many notifications are scheduled, of those whose title or text holds TEXT",
    [](Playtest&, const ScriptLine& line) { ExpectCount(NotificationService::Instance().scheduled(), line); },
    Command::Needs::Nothing);
const Command expectShown(
    "expect-shown", "COUNT [TEXT]", "so many have been shown while the game was away",
    [](Playtest&, const ScriptLine& line) { ExpectCount(NotificationService::Instance().shown(), line); },
    Command::Needs::Nothing);

}  // namespace
}  // namespace pt
