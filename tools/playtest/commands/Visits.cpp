// Visits from the driver: off to the island of the player who owns a friend code, as a friend row's visit
// button asks, and home again, as the friend-island HUD's home button asks.

#include "online/auth/AuthenticationManager.h"
#include "playtest/Playtest.h"
#include "playtest/Registry.h"
#include "social/SNGManager.h"
#include "ui/popups/PopupManager.h"

namespace pt {
namespace {

constexpr float AnswerSeconds = 15;

SNGManager& Manager() {
  const Ref<SNGManager> manager = SNGManager::Instance();
  if (!manager) throw std::runtime_error("the social side is off");
  return *manager;
}

void Visit(Playtest& playtest, const ScriptLine& line) {
  const auto auth = AuthenticationManager::Instance();
  if (!auth || !playtest.WaitUntil(AnswerSeconds, [&] { return auth->HaveUserId(); }))
    throw std::runtime_error("the device has not signed in");
  if (line.arguments[0] == "home") return Manager().ComebackHome();
  // The two screens that the profile opens.
  if (line.arguments[0] == "events") return PopupManager::Instance()->OpenSNGEventPopupOnMyIsland();
  if (line.arguments[0] == "visitors")
    return static_cast<void>(PopupManager::Instance()->OpenTodayVisitlistPopup());
  FriendInfo found;
  bool answered = false;
  struct Listener : Object {
  } listener;
  auth->FindUserBySnsId(AuthenticationManager::MakeSnsID(line.arguments[0]),
                        {&listener,
                         [&](const std::string& uid, const std::map<std::string, std::string>& profile) {
                           found = SNGManager::GetFriendInfo(uid, profile);
                           answered = true;
                         }},
                        {&listener, [&](const std::string&) { answered = true; }});
  if (!playtest.WaitUntil(AnswerSeconds, [&] { return answered; }) || found.uid.empty())
    throw std::runtime_error("nobody owns the code " + line.arguments[0]);
  Manager().VisitWithBanCheck(found);
}

const Command visit(
    "visit", "CODE|home",
    "flies to the island of the player who owns that friend code, or home, as the screens ask", Visit);

}  // namespace
}  // namespace pt
