// Blocks, chat mutes and the player's own report status.

#include <algorithm>

#include "foundation/player/PlayData.h"
#include "online/auth/AuthenticationManager.h"
#include "platform/base/Log.h"
#include "social/SNGManager.h"
#include "ui/localization/Locale.h"
#include "ui/popups/PopupManager.h"

namespace pt {
namespace {

// Answers block and chat-mute questions from the lists in PlayData, and fetches the player's own
// report status through AuthenticationManager. The two update methods drive the fetches: each
// waits on its cooldown, sends a request, and goes quiet once a reply or failure sets its checked
// flag.
constexpr float ReportPollInterval = 30;
// More than five reporters since the last block; the status counts them itself.
constexpr int ReportersForWarning = 6;

}  // namespace

bool SNGManager::IsBannedUser(const std::string& uid) {
  const auto& banned = PlayData::MyData().BannedUsers();
  return std::ranges::find(banned, uid) != banned.end();
}

bool SNGManager::IsChatBannedUser(const std::string& uid) {
  // Entries can be null, so each is tested before its uid is read; a null never matches.
  return std::ranges::any_of(PlayData::MyData().ChatBannedUsers(),
                             [&](const auto& entry) { return entry && entry->uid == uid; });
}

bool SNGManager::IsMaxBanCountReached() {
  // At or above the limit counts as full, so a list that already exceeds it still reports true.
  return static_cast<int>(PlayData::MyData().BannedUsers().size()) >= MaxBanCount;
}

bool SNGManager::IsMaxChatBanCountReached() {
  return static_cast<int>(PlayData::MyData().ChatBannedUsers().size()) >= MaxChatBanCount;
}

void SNGManager::RefreshReportInfo() {
  AuthenticationManager::Instance()->GetReportUserInfo(
      {this,
       [this](const ReportCheckInfo* info) {
         // Set on failure too, so one failed request also ends the polling in UpdateReport.
         reportChecked = true;
         // A null reply clears the stored status, whereas the failure callback leaves the previous
         // one in place.
         if (info)
           reportCheckInfo = *info;
         else
           reportCheckInfo.reset();
         // With 3 reporters at the block, 9 uids give 6 and pass, while 8 give 5 and stay silent.
         // At least one new report is needed as well.
         if (info &&
             static_cast<int>(info->checkedUid.size()) - info->reportCountAtBlock >= ReportersForWarning &&
             info->newReportCount >= 1)
           PopupManager::Instance()->Alert(Locale::Get("ui.popup.title.notice"),
                                           Locale::Get("ui.sng.BeReportedBadUser"));
       }},
      {this, [this] { reportChecked = true; }});
}

void SNGManager::RefreshReportChatInfo() {
  AuthenticationManager::Instance()->GetReportChat({this,
                                                    [this](const ReportCheckInfo* info) {
                                                      reportChatChecked = true;
                                                      // Same storage rule as RefreshReportInfo, but no
                                                      // popup follows.
                                                      if (info)
                                                        reportChatCheckInfo = *info;
                                                      else
                                                        reportChatCheckInfo.reset();
                                                    }},
                                                   {this, [this] { reportChatChecked = true; }});
}

void SNGManager::UpdateReport(float dt) {
  // The flag is tested first, so the cooldown is not advanced once an answer is in.
  if (reportChecked || !cooldownCheckerReportUserInfo.CheckTime(ReportPollInterval, dt)) return;
  RefreshReportInfo();
}

void SNGManager::UpdateReportChat(float dt) {
  if (reportChatChecked || !cooldownCheckerReportChatInfo.CheckTime(ReportPollInterval, dt)) return;
  RefreshReportChatInfo();
}

}  // namespace pt
