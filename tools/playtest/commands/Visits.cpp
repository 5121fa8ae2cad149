// Visits from the driver: off to the island of the player who owns a friend code, as a friend row's visit
// button asks, and home again, as the friend-island HUD's home button asks. Also the fetch of what friends
// left, started as the poll and the screens start it, and a tally of what the island holds from them.

#include <fmt/format.h>

#include "cats/Cat.h"
#include "cats/CatManager.h"
#include "cats/hairballs/HairBall.h"
#include "foundation/player/PlayData.h"
#include "foundation/save/FriendActionOptimized.h"
#include "foundation/save/SocialSaveRecords.h"
#include "online/auth/AuthenticationManager.h"
#include "platform/base/Record.h"
#include "playtest/Playtest.h"
#include "playtest/Registry.h"
#include "playtest/Sight.h"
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

// Each chat line that friends left, one a line: "saved" for those in the save, "waiting" for those still in
// the island's documents.
void Tally(Playtest& playtest, AuthenticationManager& auth) {
  for (const auto& action : PlayData::MyData().GetFriendActions())
    if (action && action->actionType == FriendActionType::ChatOnIslandCat)
      fmt::print("saved\t{}\t{}\n", action->uid, action->value1);
  struct Listener : Object {
  } listener;
  bool answered = false;
  FriendActions waiting;
  auth.GetFriendActionDataUnified(true, auth.UserId(),
                                  {&listener,
                                   [&](const FieldTexts* plain, const FieldTexts* compact) {
                                     answered = true;
                                     for (const auto& [code, text] : plain ? *plain : FieldTexts{})
                                       if (const auto list = FromJsonText<FriendActionList>(text))
                                         for (const auto& action : list->actions)
                                           if (action) waiting.push_back(action);
                                     for (const auto& [code, text] : compact ? *compact : FieldTexts{})
                                       if (const auto list = FromJsonText<FriendActionListOptimized>(text))
                                         list->ToFriendActions(waiting);
                                   }},
                                  {&listener, [&] { answered = true; }});
  if (!playtest.WaitUntil(AnswerSeconds, [&] { return answered; }))
    throw std::runtime_error("reading the friend actions: no answer came");
  for (const auto& action : waiting)
    if (action->actionType == FriendActionType::ChatOnIslandCat)
      fmt::print("waiting\t{}\t{}\n", action->uid, action->value1);
  std::fflush(stdout);
}

void Visit(Playtest& playtest, const ScriptLine& line) {
  const auto auth = AuthenticationManager::Instance();
  if (!auth || !playtest.WaitUntil(AnswerSeconds, [&] { return auth->HaveUserId(); }))
    throw std::runtime_error("the device has not signed in");
  if (line.arguments[0] == "home") return Manager().ComebackHome();
  if (line.arguments[0] == "fetch") return Manager().RefreshFriendAction();
  if (line.arguments[0] == "settle") {
    if (!playtest.WaitUntil(AnswerSeconds, [] { return !Manager().IsFetchingFriendActions(); }))
      throw std::runtime_error("the fetch of what friends left has not ended");
    return;
  }
  if (line.arguments[0] == "tally") return Tally(playtest, *auth);
  // The two screens that the profile opens.
  if (line.arguments[0] == "events") return PopupManager::Instance()->OpenSNGEventPopupOnMyIsland();
  if (line.arguments[0] == "visitors")
    return static_cast<void>(PopupManager::Instance()->OpenTodayVisitlistPopup());
  // As the marina opens it for a travel that has ended.
  if (line.arguments[0] == "travel-report") return PopupManager::Instance()->OpenSNGCatTravelResultPopup();
  // As a player pans to the meal bowl, or to a facility's offer of help.
  if (line.arguments[0] == "meal" || line.arguments[0] == "help") {
    const bool meal = line.arguments[0] == "meal";
    Ref<SceneObject> target;
    if (!playtest.WaitUntil(AnswerSeconds, [&] {
          return static_cast<bool>(target = SceneObject::FindInScene(meal ? "giveMealUI" : "helpButton"));
        }))
      throw std::runtime_error(meal ? "the island has no meal bowl" : "no facility offers help");
    CameraController::Instance()->MoveTo(target, LookDistance);
    return playtest.Wait(CameraController::moveDuration * 2);
  }
  // As a player looks for a cat with a request balloon, of that kind if one is named, and taps it at once, as
  // it may walk away; or pans to the cat of that key. The cat and its request are printed.
  if (line.arguments[0] == "request" || line.arguments[0] == "cat") {
    const bool anyRequest = line.arguments[0] == "request";
    if (!anyRequest && line.arguments.size() < 2) throw std::invalid_argument("visit cat KEY");
    const Ref<CatManager> cats = CatManager::Find();
    const auto residents = cats ? cats->ResidentCats() : std::vector<Ref<Cat>>{};
    const auto asks = [](const Cat& cat) { return cat.sngQuest && !cat.sngQuest->completed; };
    for (const Ref<Cat>& cat : residents) {
      if (!cat || !cat->data) continue;
      if (anyRequest ? !asks(*cat) || (line.arguments.size() > 1 &&
                                       EnumName(cat->sngQuest->sngQuestType) != line.arguments[1])
                     : cat->data->key != line.arguments[1])
        continue;
      fmt::print("request\t{}\t{}\n", cat->data->key,
                 asks(*cat) ? EnumName(cat->sngQuest->sngQuestType) : "none");
      std::fflush(stdout);
      CameraController::Instance()->MoveTo(&cat->object(), LookDistance);
      playtest.Wait(CameraController::moveDuration * 2);
      if (!anyRequest) return;
      const ScriptLine tap{
          .number = line.number, .text = "tap", .command = "tap", .arguments = {cat->data->key}};
      return Command::All().at("tap")->run(playtest, tap);
    }
    if (!anyRequest) throw std::runtime_error("no such cat lives here");
    std::vector<std::string> asking;
    for (const Ref<Cat>& cat : residents)
      if (cat && cat->data && asks(*cat))
        asking.push_back(cat->data->key + " " + EnumName(cat->sngQuest->sngQuestType));
    throw std::runtime_error(fmt::format("no cat asks for that; these ask: {}", fmt::join(asking, ", ")));
  }
  // As a player pans to a hairball that lies on the island, one that no button covers, and taps it.
  if (line.arguments[0] == "hairball") {
    std::vector<Ref<HairBall>> lying;
    if (!playtest.WaitUntil(AnswerSeconds, [&] { return !(lying = FindAllOfType<HairBall>()).empty(); }))
      throw std::runtime_error("no hairball lies on the island");
    for (const Ref<HairBall>& hairball : lying) {
      // One may have been picked up or have vanished while the camera flew to another.
      if (!hairball) continue;
      CameraController::Instance()->MoveTo(&hairball->object(), LookDistance);
      playtest.Wait(CameraController::moveDuration * 2);
      if (!hairball) continue;
      // Tapped where it lies, as the name is that of every hairball.
      if (const auto point = Sight::AimAt(hairball->object()).point) return playtest.Tap(*point);
    }
    throw std::runtime_error("every hairball lies under a button");
  }
  FriendInfo found;
  bool answered = false;
  std::string failure;
  struct Listener : Object {
  } listener;
  auth->FindUserBySnsId(AuthenticationManager::MakeSnsID(line.arguments[0]),
                        {&listener,
                         [&](const std::string& uid, const std::map<std::string, std::string>& profile) {
                           found = SNGManager::GetFriendInfo(uid, profile);
                           answered = true;
                         }},
                        {&listener, [&](const std::string& why) { answered = true, failure = why; }});
  if (!playtest.WaitUntil(AnswerSeconds, [&] { return answered; }) || found.uid.empty())
    throw std::runtime_error("nobody owns the code " + line.arguments[0] +
                             (failure.empty() ? "" : " (" + failure + ")"));
  Manager().VisitWithBanCheck(found);
}

const Command visit(
    "visit",
    "CODE|home|events|visitors|travel-report|hairball|meal|help|request|cat|fetch|settle|tally [KEY]",
    "flies to the island of the player who owns that friend code, or home, as the screens ask; opens the "
    "screens of what friends did, of today's visitors and of a travel's end; moves the top view to a "
    "hairball and taps it, to the meal bowl, to a facility's offer of help, to a cat that asks for "
    "something (of the kind KEY if given) and taps it, or to the cat KEY; starts a fetch of what friends "
    "left, waits until none runs, or prints each line that friends left, saved or waiting",
    Visit);

}  // namespace
}  // namespace pt
