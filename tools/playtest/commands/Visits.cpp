// Visits from the driver: off to the island of the player who owns a friend code, as a friend row's visit
// button asks, and home again, as the friend-island HUD's home button asks.

#include "cats/hairballs/HairBall.h"
#include "online/auth/AuthenticationManager.h"
#include "playtest/Playtest.h"
#include "playtest/Registry.h"
#include "social/SNGManager.h"
#include "ui/popups/PopupManager.h"
#include "world/camera/CameraController.h"

namespace pt {
namespace {

constexpr float AnswerSeconds = 15;
constexpr float LookDistance = 28;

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
  // As a player pans to a hairball that lies on the island, before tapping it.
  if (line.arguments[0] == "hairball") {
    std::vector<Ref<HairBall>> lying;
    if (!playtest.WaitUntil(AnswerSeconds, [&] { return !(lying = FindAllOfType<HairBall>()).empty(); }))
      throw std::runtime_error("no hairball lies on the island");
    CameraController::Instance()->MoveTo(&lying.front()->object(), LookDistance);
    return playtest.Wait(CameraController::moveDuration * 2);
  }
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
    "visit", "CODE|home|events|visitors|hairball",
    "flies to the island of the player who owns that friend code, or home, as the screens ask; opens the "
    "screens of what friends did and of today's visitors; or moves the top view to a hairball",
    Visit);

}  // namespace
}  // namespace pt
