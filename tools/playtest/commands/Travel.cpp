// Travelling cats through the social manager's own road, as the marina's screens take it: a cat sent off with
// a message, others' travelling cats fetched and brought to the island, the owner's copy brought up to date,
// and a finished travel collected. Each command waits for the game's answer.

#include <fmt/format.h>

#include "cats/Cat.h"
#include "cats/CatManager.h"
#include "cats/visits/VisitManager.h"
#include "foundation/player/PlayData.h"
#include "foundation/save/CatData.h"
#include "foundation/save/MessengerCatData.h"
#include "foundation/save/SaveData.h"
#include "online/auth/AuthenticationManager.h"
#include "playtest/Playtest.h"
#include "playtest/Registry.h"
#include "playtest/Reply.h"
#include "social/SNGManager.h"

namespace pt {
namespace {

constexpr float AnswerSeconds = Reply::AnswerSeconds;

SNGManager& Manager() {
  const Ref<SNGManager> manager = SNGManager::Instance();
  if (!manager) throw std::runtime_error("the social side is off");
  return *manager;
}

std::shared_ptr<CatData> Resident(const std::string& key) {
  for (const auto& resident : PlayData::MyData().ResidentCatDatas())
    if (resident && resident->key == key) return resident;
  throw std::invalid_argument("no " + key + " lives on this island");
}

void Send(Playtest& playtest, const ScriptLine& line) {
  Reply answer;
  Manager().AddTravelCatData(Resident(line.arguments[0]), line.arguments[1], answer.Succeed(), answer.Fail());
  answer.Await(playtest, "sending " + line.arguments[0] + " travelling");
  // The board's entry follows the document's answer.
  playtest.Wait(1);
}

void Fetch(Playtest& playtest, const ScriptLine& line) {
  SNGManager& social = Manager();
  social.RefreshTravelCatDataOfFriend();
  // The directory's answer starts the walk, so a frame or two pass before the flag is up.
  playtest.Wait(1);
  if (!playtest.WaitUntil(AnswerSeconds, [&social] { return !social.fetchingTravelCatDataOfFriend; }))
    throw std::runtime_error("the fetch of travelling cats did not end");
  const int count = social.GetAbleToInviteTravelCatCount();
  fmt::print("travelling cats\t{}\n", count);
  if (line.arguments.empty()) return;
  if (count != std::stoi(line.arguments[0]))
    throw std::runtime_error(fmt::format("{} travelling cats were fetched", count));
}

void Invite(Playtest& playtest, const ScriptLine& line) {
  SNGManager& social = Manager();
  if (!social.AbleToInviteTravelCat()) throw std::runtime_error("no travelling cat is waiting to come");
  const Ref<VisitManager> visits = VisitManager::Instance();
  if (!visits) throw std::runtime_error("the island has no visits");
  const int before = visits->VisitCatCount();
  social.InviteTravelCat();
  if (!playtest.WaitUntil(AnswerSeconds, [&] { return visits->VisitCatCount() > before; }))
    throw std::runtime_error("no travelling cat sailed in");
  const Ref<Cat> guest = visits->VisitCats().back();
  fmt::print("visitor\t{}\t{}\n", guest->data->key, guest->data->messengerCatData.ownerInfo.nickname);
}

// The travelling cat of another player that is on the island now.
std::shared_ptr<CatData> Visitor() {
  const Ref<VisitManager> visits = VisitManager::Instance();
  if (visits) {
    for (const Ref<Cat>& cat : visits->VisitCats())
      if (cat->data->type == CatType::messenger) return cat->data;
  }
  throw std::runtime_error("no travelling cat is on the island");
}

// A heart or a line for the travelling cat on the island, as its screen leaves them.
void Leave(Playtest& playtest, const ScriptLine& line) {
  const auto auth = AuthenticationManager::Instance();
  const bool heart = line.command == "travel heart";
  FriendMessage message{auth->snsId, auth->UserId(), auth->snsNickname, heart ? "" : line.arguments[0],
                        heart};
  Reply answer;
  Manager().AddChat(Visitor(), message, answer.Succeed(), answer.Fail());
  answer.Await(playtest,
               heart ? "giving the travelling cat a heart" : "leaving a line with the travelling cat");
}

void Refresh(Playtest& playtest, const ScriptLine&) {
  Reply answer;
  Manager().RefreshFriendActionStatic(answer.Succeed(), answer.Fail());
  answer.Await(playtest, "reading the own travelling cat");
}

// The server keeps the true time, so a day away is played by moving the travel's start back instead.
void Age(Playtest&, const ScriptLine& line) {
  const Ref<Cat> cat = CatManager::Instance()->GetTravelCat();
  if (!cat) throw std::runtime_error("no cat of this island travels");
  cat->data->messengerCatData.travelStartTimeTick -=
      TimeSpan::FromHours(std::stod(line.arguments[0])).Ticks();
}

void Collect(Playtest& playtest, const ScriptLine&) {
  const Ref<Cat> cat = CatManager::Instance()->GetTravelCat();
  if (!cat) throw std::runtime_error("no cat of this island travels");
  Manager().EndTravelCat(cat);
  playtest.Wait(1);
}

// away: travelling and its time not up; back: travelling with its time up; resting: home, not yet free to
// leave again; free: may travel.
std::string StateOf(const MessengerCatData& travel) {
  if (travel.travelCat) return travel.IsFinishTravel() ? "back" : "away";
  return travel.AbleToTravel() ? "free" : "resting";
}

void Expect(Playtest&, const ScriptLine& line) {
  const std::shared_ptr<CatData> cat = Resident(line.arguments[0]);
  const MessengerCatData& travel = cat->messengerCatData;
  const std::string state = StateOf(travel);
  fmt::print("travel\t{}\t{}\t{} messages\t{} hearts\t{} replies\n", cat->key, state, travel.chatList.size(),
             cat->heartCount, cat->replyChatCount);
  if (state != line.arguments[1]) throw std::runtime_error(cat->key + " is " + state);
}

const Command send("travel send", "CAT MESSAGE", "sends that resident travelling with the message", Send);
const Command fetch(
    "travel fetch", "[COUNT]",
    "fetches other players' travelling cats, and prints how many wait to come, failing unless "
    "they are COUNT",
    Fetch);
const Command invite("travel invite", "", "brings one of the fetched travelling cats to the island at once",
                     Invite);
const Command heart("travel heart", "", "gives the travelling cat on the island a heart", Leave);
const Command reply("travel reply", "TEXT", "leaves a line with the travelling cat on the island", Leave);
const Command refresh("travel refresh", "",
                      "copies what others left on the own travelling cat onto it from the player's document",
                      Refresh);
const Command age("travel age", "HOURS", "moves the start of the own cat's travel that many hours back", Age);
const Command collect("travel collect", "",
                      "ends the own cat's travel: the replies go into its diary, the hearts onto the cat",
                      Collect);
const Command expect("travel expect", "CAT away|back|resting|free",
                     "prints that resident's travel and fails unless it is in that state", Expect);

}  // namespace
}  // namespace pt
