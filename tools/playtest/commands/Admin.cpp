// The developer panel's commands, reached by taps, and the checks of what each did to the save.

#include <fmt/format.h>

#include <map>

#include "cats/Cat.h"
#include "cats/CatManager.h"
#include "cats/ai/CatAI.h"
#include "devtools/admin/AdminPopup.h"
#include "devtools/costume_tool/CostumeToolManager.h"
#include "devtools/costume_tool/ThumbnailCamera.h"
#include "foundation/catalogue/CostumeData.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/player/PlayData.h"
#include "foundation/save/FriendAction.h"
#include "online/auth/AuthenticationManager.h"
#include "platform/base/EnumNames.h"
#include "platform/base/Json.h"
#include "platform/base/Strings.h"
#include "platform/input/Input.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/Files.h"
#include "platform/ui/Picture.h"
#include "platform/ui/Stage.h"
#include "platform/ui/Text.h"
#include "playtest/Playtest.h"
#include "playtest/Registry.h"
#include "playtest/Sight.h"
#include "social/SNGManager.h"
#include "tutorial/TutorialManager.h"
#include "ui/hud/MainUI.h"
#include "world/drops/WorldDrop.h"

namespace pt {
namespace {

constexpr float OpenSeconds = 3;

// Filled by `save mark` and read by expect-change and `poses renewed`; a new mark replaces the
// whole of it.
Json markedSave;
// The count at the last `world mark`, by the name of what was counted.
std::map<std::string, int> markedWorld;

// The gift drops that lie on the island, which no save holds.
int WorldCount(const std::string& what) {
  if (what != "drops") throw std::invalid_argument("count drops");
  return static_cast<int>(FindAllOfType<WorldDrop>(Search::ActiveOnly).size());
}

// HOW: +N or -N from the marked count, or =N, within SECONDS.
void ExpectWorld(Playtest& playtest, const ScriptLine& line) {
  const std::string& what = line.arguments[0];
  const std::string& how = line.arguments[1];
  const auto marked = markedWorld.find(what);
  // The mark is looked up before HOW is read, so =N needs one too.
  if (marked == markedWorld.end()) throw std::invalid_argument("say world mark " + what + " first");
  // A leading = or + is cut off while a minus stays for the parser. With 5 marked, +2 wants 7, -1
  // wants 4 and =3 wants 3.
  const int number = Strings::ParseInt(how.substr(how.starts_with('=') || how.starts_with('+') ? 1 : 0));
  const int wanted = how.starts_with('=') ? number : marked->second + number;
  // Without SECONDS the limit is 0. The count has to be met exactly, not just reached or passed.
  if (!playtest.WaitUntil(line.Seconds(2), [&] { return WorldCount(what) == wanted; }))
    throw std::runtime_error(fmt::format("{} number {}, not {}", what, WorldCount(what), wanted));
}

// Runs another registered command from within one. It goes straight to the table, past Resolve, so
// the name has to be the full registered one and the caller has to give the right number of
// arguments. A name that is not registered makes at() throw.
void Run(Playtest& playtest, const std::string& command, std::vector<std::string> arguments) {
  ScriptLine line{.number = 0, .text = command, .command = command, .arguments = std::move(arguments)};
  Command::All().at(command)->run(playtest, line);
}

// The index of the panel page that holds the command, which TapCommand puts into the tab's name,
// or -1 if no page has it. Names that begin with "cat." are sent to page 1 without a look at the
// page lists.
int PageOf(const std::string& name) {
  if (name.starts_with("cat.")) return 1;
  const auto& pages = AdminPopup::Pages();
  for (size_t page = 0; page < pages.size(); ++page)
    for (const AdminPopup::Command& command : pages[page].commands)
      if (command.name == name) return static_cast<int>(page);
  return -1;
}

void TapCommand(Playtest& playtest, const ScriptLine& line) {
  const std::string& name = line.arguments[0];
  const int page = PageOf(name);
  if (page < 0) throw std::invalid_argument("the panel has no command " + name);
  // The panel may still be open from an earlier command, and then the button is not tapped again.
  if (!Sight::Find("AdminPopup")) {
    Run(playtest, "tap", {"adminButton"});
    if (!playtest.WaitUntil(OpenSeconds, [] { return static_cast<bool>(Sight::Find("AdminPopup")); }))
      throw std::runtime_error("the developer panel did not open");
  }
  // The tab is chosen each time, since an open panel may be showing another page.
  Run(playtest, "tap", {fmt::format("tab{}", page)});
  try {
    Run(playtest, "swipe-to", {name});
  } catch (const std::runtime_error&) {
    // The list may stand past the command already, so a failed search is repeated the other way.
    // Only a runtime_error leads here; an invalid_argument is no runtime_error and goes on to the
    // caller.
    Run(playtest, "swipe-to", {name, "up"});
  }
  Run(playtest, "tap", {name});
}

// Writes the live save out as text and parses it again, so the result is a snapshot that later
// play does not change.
Json OwnSave() {
  if (!PlayData::HasMyData()) throw std::runtime_error("there is no own save");
  return Json::Parse(PlayData::ToJson());
}

// Follows the path one step at a time and returns a pointer into `save`, which therefore has to
// outlive the result. A step is an index or "key=value" in an array and a member's name in an
// object. A step that leads nowhere gives null, as does any step below a plain value.
const Json* At(const Json& save, const std::string& path) {
  const Json* value = &save;
  for (const std::string& step : Strings::Split(path, "/")) {
    // Only an array reads the equals sign this way; in an object such a step is a member's name as
    // it stands.
    if (value->isArray() && step.find('=') != std::string::npos) {
      // "key=churu": the first entry whose member "key" reads "churu".
      const size_t equals = step.find('=');
      const std::string member = step.substr(0, equals), wanted = step.substr(equals + 1);
      const auto& items = value->items();
      const auto found = std::ranges::find_if(items, [&](const Json& item) {
        const Json* field = item.isObject() ? item.Find(member) : nullptr;
        // Only string members can match, so a number is not found by its digits.
        return field && field->isString() && field->AsString() == wanted;
      });
      value = found == items.end() ? nullptr : &*found;
    } else if (value->isArray()) {
      const std::optional<int> index = Strings::TryParseInt(step);
      // An index that is no number, is negative or is past the end finds nothing. For three
      // entries, 0 to 2 are valid.
      value = index && *index >= 0 && *index < std::ssize(value->items()) ? &value->items()[*index] : nullptr;
    } else {
      value = value->isObject() ? value->Find(step) : nullptr;
    }
    if (!value) return nullptr;
  }
  return value;
}

// Entries of an array or members of an object. A missing value and null count as 0 and any other
// plain value as 1, so "empty" also holds for a field that is not there.
size_t SizeOf(const Json* value) {
  if (!value) return 0;
  if (value->isArray()) return value->items().size();
  if (value->isObject()) return value->members().size();
  return value->isNull() ? 0 : 1;
}

// HOW: +N or -N for a number that moved by that much, <N or >N for one on that side of N, =JSON for a
// value, fell or rose for a number, or one of grew, shrank, as-many, empty, changed and same for a list.
void ExpectChange(Playtest&, const ScriptLine& line) {
  const std::string& path = line.arguments[0];
  const std::string& how = line.arguments[1];
  const Json now = OwnSave();
  const Json* before = At(markedSave, path);
  const Json* after = At(now, path);
  // A missing value gets a word of its own, so that a field which appears or vanishes counts as
  // changed and one missing both times as the same.
  const std::string was = before ? before->Dump() : "nothing";
  const std::string is = after ? after->Dump() : "nothing";
  // Shortens the values for the failure message only; the comparisons use the full text.
  const auto shortly = [](const std::string& text) {
    return text.size() > 160 ? text.substr(0, 160) + "..." : text;
  };
  bool holds = false;
  if (how.starts_with('+') || how.starts_with('-')) {
    const double delta = Strings::ParseDouble(how);
    // A field that was missing or no number at the mark counts from 0, so +5 holds for one that
    // first appears with 5.
    const double from = before && before->isNumber() ? before->AsDouble() : 0;
    // The island earns while the driver looks, so a number may stray by a hundredth.
    const double slack = 0.01 * std::max({1.0, std::abs(from), std::abs(delta)});
    holds = after && after->isNumber() && std::abs(after->AsDouble() - from - delta) <= slack;
  } else if (how.starts_with('<') || how.starts_with('>')) {
    const double bound = Strings::ParseDouble(how.substr(1));
    holds =
        after && after->isNumber() && (how[0] == '<' ? after->AsDouble() < bound : after->AsDouble() > bound);
  } else if (how.starts_with('=')) {
    // Compares text with text, so the value has to be spelled just as Dump writes it, without
    // spaces or digits that Dump would not write.
    holds = is == how.substr(1);
  } else if (how == "fell" || how == "rose") {
    // Unlike +N, this needs a number on both sides; a field that has only just appeared neither
    // fell nor rose.
    holds = before && after && before->isNumber() && after->isNumber() &&
            (how == "fell" ? after->AsDouble() < before->AsDouble() : after->AsDouble() > before->AsDouble());
  } else if (how == "grew") {
    holds = SizeOf(after) > SizeOf(before);
  } else if (how == "shrank") {
    holds = SizeOf(after) < SizeOf(before);
  } else if (how == "empty") {
    holds = SizeOf(after) == 0;
  } else if (how == "as-many") {
    holds = SizeOf(after) == SizeOf(before);
  } else if (how == "changed") {
    holds = is != was;
  } else if (how == "same") {
    holds = is == was;
  } else {
    // An unknown word is refused here, so a misspelt HOW does not look like a failed check.
    throw std::invalid_argument(
        "HOW is +N, -N, <N, >N, =VALUE, fell, rose, grew, shrank, as-many, empty, changed or same");
  }
  if (!holds)
    throw std::runtime_error(
        fmt::format("{} was {} and is {}, not {}", path, shortly(was), shortly(is), how));
}

// The visiting cats on the island at `visitors mark`, and which of them stood ashore, free to leave.
std::vector<Ref<Cat>> markedVisitors;
// A subset of markedVisitors, taken at the same moment; ExpectLeaving counts within it.
std::vector<Ref<Cat>> markedAshore;

// A marked cat that no longer exists has gone home already, so it counts as leaving and a late
// check still finds the full number.
bool IsLeaving(const Ref<Cat>& cat) { return !cat || cat->ai->currentAction == CatAI::CatAction::exitIsland; }
// A cat still on the boat is not ashore yet, and one on its way out is not ashore any more. The
// caller has to make sure that the cat exists.
bool IsAshore(const Cat& cat) {
  return cat.ai->currentAction != CatAI::CatAction::exitIsland && !cat.ai->IsRidingBoat();
}

// Entries without a cat or without data are left out, so callers may read `data` of each result
// without a test of their own.
std::vector<Ref<Cat>> Visitors() {
  std::vector<Ref<Cat>> visitors;
  for (const Ref<Cat>& cat : CatManager::Instance()->cats)
    if (cat && cat->data && cat->data->IsVisitor()) visitors.push_back(cat);
  return visitors;
}

void MarkVisitors(Playtest&, const ScriptLine&) {
  markedVisitors = Visitors();
  // Emptied first, or cats of an earlier mark would be counted again by ExpectLeaving.
  markedAshore.clear();
  for (const Ref<Cat>& cat : markedVisitors)
    if (IsAshore(*cat)) markedAshore.push_back(cat);
}

// A visitor of that kind that was not on the island at the mark has come ashore. Other visitors come and go
// meanwhile, so only a cat new since the mark counts.
void ExpectArrived(Playtest& playtest, const ScriptLine& line) {
  const std::string& key = line.arguments[0];
  const auto arrived = [&] {
    // The list is gathered anew at each look, because cats join and leave while the game runs on.
    return std::ranges::any_of(Visitors(), [&](const Ref<Cat>& cat) {
      // Four things have to hold for the same cat: the kind, being a guest, standing ashore, and
      // being absent from the mark. One that was marked on the boat and lands later is therefore
      // not new.
      return cat->data->key == key && cat->data->type == CatType::guest && IsAshore(*cat) &&
             std::ranges::find(markedVisitors, cat) == markedVisitors.end();
    });
  };
  // Without SECONDS it waits up to 40.
  if (!playtest.WaitUntil(line.Seconds(1, 40), arrived))
    throw std::runtime_error("no new guest " + key + " came ashore");
}

// Of the visitors ashore at the mark, so many (or all of them, and at least one) are on their way home.
void ExpectLeaving(Playtest&, const ScriptLine& line) {
  // Looks once and does not wait, so a script has to leave the cats time to set off beforehand.
  const auto leaving = std::ranges::count_if(markedAshore, IsLeaving);
  const bool all = line.arguments[0] == "all";
  const auto wanted = all ? std::ssize(markedAshore) : Strings::ParseInt(line.arguments[0]);
  // With nobody marked, "all" would compare 0 with 0 and pass without having checked a thing.
  if (all && markedAshore.empty()) throw std::runtime_error("no visitor stood ashore at the mark");
  if (leaving != wanted)
    throw std::runtime_error(fmt::format("{} of the {} visitors ashore are leaving, not {}", leaving,
                                         markedAshore.size(), all ? "all" : line.arguments[0]));
}

// Every facility of that island in the catalogue has a record of level 1 or more in the own save.
void ExpectUnlocked(Playtest&, const ScriptLine& line) {
  const std::string& island = line.arguments[0];
  // Collected rather than thrown at the first, so that one failure names each locked facility.
  std::vector<std::string> locked;
  for (const FacilityBaseData& row : GameData::Instance().facilityBaseDatas) {
    if (row.islandKey != island) continue;
    // Reads the live save and not a snapshot, so no `save mark` is needed.
    const auto& records = PlayData::MyData().FacilityDatas();
    const auto record = std::ranges::find_if(records, [&](const auto& each) { return each->key == row.key; });
    // A facility without a record counts as locked, just like one whose record is below level 1.
    if (record == records.end() || (*record)->level < 1) locked.push_back(row.key);
  }
  if (!locked.empty()) throw std::runtime_error("still locked: " + Strings::Join(locked, ", "));
}

// Every resident that had poses at `save mark` has the same slots, each holding another pose than then.
void ExpectNewPoses(Playtest&, const ScriptLine&) {
  const Json now = OwnSave();
  const Json* before = At(markedSave, "residentCatDatas");
  const Json* after = At(now, "residentCatDatas");
  if (!before || !after) throw std::runtime_error("the save has no residents");
  // Counts the residents that had poses at the mark, so that the check cannot pass on a save
  // without any.
  int renewed = 0;
  // Residents are paired by their place in the two lists, as far as the shorter one goes; one
  // added at the end since the mark is not looked at.
  for (size_t index = 0; index < before->items().size() && index < after->items().size(); ++index) {
    // Maps each slot's key to its animation, both as dumped JSON, so the order of the poses in the
    // save does not matter. A cat without a pose list gives an empty map.
    const auto posesOf = [](const Json& cat) {
      std::map<std::string, std::string> poses;
      if (const Json* list = cat.Find("poseDatas"))
        for (const Json& pose : list->items())
          poses[At(pose, "poseSlotInfo/key")->Dump()] = pose.Find("anim")->Dump();
      return poses;
    };
    const auto was = posesOf(before->items()[index]), is = posesOf(after->items()[index]);
    const std::string cat = before->items()[index].Find("key")->Dump();
    // Equal sizes, together with the search for each old slot below, mean that the slots are the
    // same ones: none can have been added without another being lost.
    if (was.size() != is.size())
      throw std::runtime_error(fmt::format("{} had {} poses and has {}", cat, was.size(), is.size()));
    for (const auto& [slot, anim] : was) {
      const auto now = is.find(slot);
      if (now == is.end()) throw std::runtime_error(fmt::format("{} lost its pose at {}", cat, slot));
      // One pose left as it was fails the whole check, even if the cat's other poses are new.
      if (now->second == anim)
        throw std::runtime_error(fmt::format("{} still has {} at {}", cat, anim, slot));
    }
    renewed += was.empty() ? 0 : 1;
  }
  if (renewed == 0) throw std::runtime_error("no resident had a pose to renew");
}

// As a player taps OK on screen after screen of rewards, until none comes for a while.
void TapThrough(Playtest& playtest, const ScriptLine& line) {
  constexpr float QuietSeconds = 2;
  const std::string& name = line.arguments[0];
  const float most = line.Seconds(1);
  float spent = 0;
  while (spent < most) {
    // It is not enough that the object exists: a tap has to reach it. While a closing screen still
    // covers it, the wait goes on.
    const bool found = playtest.WaitUntil(QuietSeconds, [&] {
      const Ref<SceneObject> target = Sight::Find(name);
      return target && Sight::AimAt(*target).point.has_value();
    });
    // Two quiet seconds are the way to succeed, also when the object never showed at all.
    if (!found) return;
    // Looked up again, since the object found inside the wait was local to it.
    const Ref<SceneObject> target = Sight::Find(name);
    playtest.Tap(*Sight::AimAt(*target).point);
    // Gives the game some frames to take the tap before the next look, or the same screen might be
    // tapped twice.
    playtest.Step(12);
    // Each tap is charged half a second, so 10 SECONDS allow 20 taps before this fails.
    spent += 0.5f;
  }
  throw std::runtime_error(fmt::format("{} still comes after {} s", name, most));
}

const Command tapThrough("tap-through", "NAME SECONDS",
                         "taps it each time it shows, until it has not shown for 2 s; fails after SECONDS",
                         TapThrough);
// The random player plays the game, not the developer tools: their buttons are put away while it plays.
void ShowTools(Playtest&, const ScriptLine& line) {
  const bool show = line.arguments[0] == "show";
  // Anything but the two words is refused, as it would otherwise count as hide.
  if (!show && line.arguments[0] != "hide") throw std::invalid_argument("devtools show or hide");
  const Ref<MainUI> hud = MainUI::Instance();
  if (!hud) throw std::runtime_error("there is no HUD");
  // The search includes inactive objects, or `show` could not find the buttons that `hide` has put
  // away. A button that this HUD lacks is passed over.
  for (const char* name : {"adminButton", "adminSNGButton", "balanceAdmin"})
    if (const Ref<SceneObject> found = hud->object().FindDescendant(name, Search::All))
      found->SetActive(show);
}

const Command devtools("devtools", "show|hide", "shows or puts away the developer build's buttons",
                       ShowTools);
// How many of the actions in the player's own friend-action document that sender left.
void ExpectForged(Playtest& playtest, const ScriptLine& line) {
  constexpr float AnswerSeconds = 10;
  // Kept from one call to the next, by sender. A sender that was not checked before starts at 0,
  // so its first +N means N in all.
  static std::map<std::string, int> lastCounts;
  const std::string& sender = line.arguments[0];
  // "+N": that many more than at this sender's last check.
  // "any": only notes how many there are.
  const bool any = line.arguments[1] == "any";
  const bool more = line.arguments[1].starts_with('+');
  // For "any" the word is not parsed, as it holds no number.
  const int wanted = any ? 0 : Strings::ParseInt(line.arguments[1]) + (more ? lastCounts[sender] : 0);
  struct Answer {
    bool answered = false;
    int count = 0;
  };
  // Shared with the callbacks, which may still run after the wait has given up and this function
  // has returned. They hold `answer` and `sender` by value for the same reason.
  const auto answer = std::make_shared<Answer>();
  const Ref<AuthenticationManager> account = AuthenticationManager::Instance();
  account->GetFriendActionData(account->UserId(), nullptr,
                               Unowned{[answer, sender](const FieldTexts* plain, const FieldTexts*) {
                                 answer->answered = true;
                                 // The document may be null, which reads as one without fields. A
                                 // field whose text yields no action list adds nothing to the
                                 // count.
                                 for (const auto& [code, text] : plain ? *plain : FieldTexts{})
                                   if (const auto list = FromJsonText<FriendActionList>(text))
                                     for (const auto& action : list->actions)
                                       if (action && action->uid == sender) ++answer->count;
                               }},
                               Unowned{[answer] { answer->answered = true; }});
  if (!playtest.WaitUntil(AnswerSeconds, [answer] { return answer->answered; }))
    throw std::runtime_error("the friend actions were not read");
  // Noted before the comparison, so the next +N counts from here even if this check fails.
  lastCounts[sender] = answer->count;
  if (!any && answer->count != wanted)
    throw std::runtime_error(fmt::format("{} left {} actions, not {}", sender, answer->count, wanted));
}

const Command forged(
    "forged", "SENDER COUNT",
    "the player's own friend-action document holds that many actions from that sender's uid, "
    "or with +N that many more than at the last check; any only notes the count",
    ExpectForged);
// The actions of that sender that the game has taken from its document into the save, waiting for the next
// friend-action poll up to SECONDS.
void ExpectTaken(Playtest& playtest, const ScriptLine& line) {
  const std::string& sender = line.arguments[0];
  const int wanted = Strings::ParseInt(line.arguments[1]);
  const float seconds = line.arguments.size() > 2 ? line.Number(2) : 10;
  // Counts anew in the live save at each call, both while waiting and for the message.
  const auto count = [&sender] {
    return std::ranges::count_if(PlayData::MyData().GetFriendActions(),
                                 [&](const auto& action) { return action && action->uid == sender; });
  };
  // More than the wanted number also passes, unlike in `forged`, which wants it exactly.
  if (!playtest.WaitUntil(seconds, [&] { return count() >= wanted; }))
    throw std::runtime_error(
        fmt::format("the game took {} of {}'s actions, not {}", count(), sender, wanted));
}

// Others' travelling cats that the game has fetched and may invite.
void ExpectFetched(Playtest& playtest, const ScriptLine& line) {
  const int wanted = Strings::ParseInt(line.arguments[0]);
  // Before the manager exists the count is 0, so the wait may begin early.
  const auto fetched = [] {
    const Ref<SNGManager> social = SNGManager::Instance();
    return social ? social->GetAbleToInviteTravelCatCount() : 0;
  };
  if (!playtest.WaitUntil(line.Number(1), [&] { return fetched() >= wanted; }))
    throw std::runtime_error(fmt::format("the game fetched {} travelling cats, not {}", fetched(), wanted));
}

// Log lines that hold a text, counted from `log watch` on, in front of whatever else hears the log.
struct LogWatch {
  // The count for each watched text since its watch or its last check.
  std::map<std::string, int> seen;
  // Whether the sink below is in place; it is put there once and stays.
  bool listening = false;
};
LogWatch logWatch;

void WatchLog(Playtest&, const ScriptLine& line) {
  const std::string& what = line.arguments[1];
  if (line.arguments[0] == "watch") {
    // Watching a text again starts its count over and leaves the other texts alone.
    logWatch.seen[what] = 0;
    // A second sink would sit on top of the first and count each line twice.
    if (std::exchange(logWatch.listening, true)) return;
    // SetSink returns the old sink only after the new one has been built, so the new one holds a
    // shared place that is filled in afterwards.
    auto previous = std::make_shared<Log::Sink>();
    *previous = Log::SetSink([previous](LogLevel level, std::string_view text) {
      // A line adds one to each text that it holds, however often the text stands in it.
      for (auto& [watched, count] : logWatch.seen)
        if (text.find(watched) != std::string_view::npos) ++count;
      // Passes the line on, so whatever heard the log before still hears it.
      if (*previous) (*previous)(level, text);
    });
    return;
  }
  const auto found = logWatch.seen.find(what);
  if (found == logWatch.seen.end()) throw std::invalid_argument("say log watch " + what + " first");
  // Reads the count and sets it back to 0 in one step, before either check can throw, so each
  // check covers only the lines since the one before.
  const int count = std::exchange(found->second, 0);
  if (line.arguments[0] == "seen" && count == 0) throw std::runtime_error("the log did not say " + what);
  if (line.arguments[0] == "unseen" && count > 0)
    throw std::runtime_error(fmt::format("the log said {} {} times", what, count));
}

const Command taken(
    "forged taken", "SENDER COUNT [SECONDS]",
    "the game has taken at least that many of that sender uid's actions into the save, within "
    "SECONDS (10)",
    ExpectTaken);
const Command fetched("forged travelling", "COUNT SECONDS",
                      "the game has fetched at least that many others' travelling cats within SECONDS",
                      ExpectFetched);
const Command logCommand(
    "log", "watch|seen|unseen TEXT",
    "starts counting the log lines that hold TEXT; seen and unseen check the count since "
    "then, and start it again",
    WatchLog);
// The lesson that the tutorial runs now, None for none.
void ExpectLesson(Playtest&, const ScriptLine& line) {
  const Ref<TutorialManager> tutorial = TutorialManager::Instance();
  // No tutorial manager reads the same as no lesson. Otherwise the argument has to be the enum's
  // name, letter for letter.
  const std::string running = tutorial ? EnumName(tutorial->currentMiniTutorial) : "None";
  if (running != line.arguments[0]) throw std::runtime_error("the lesson running is " + running);
}

// A text as it reads now, to compare with later: after `text keep NAME`, `text same NAME` or
// `text differs NAME`.
std::map<std::string, std::string> keptTexts;

// The object itself has to be findable, but the text inside it may be inactive, as the search
// below it covers everything.
std::string TextOf(const std::string& name) {
  const Ref<SceneObject> found = Sight::Find(name);
  const Ref<Text> text = found ? found->GetComponentInChildren<Text>(Search::All) : nullptr;
  if (!text) throw std::runtime_error("there is no text " + name);
  return text->text();
}

void CompareText(Playtest&, const ScriptLine& line) {
  const std::string& name = line.arguments[1];
  if (line.arguments[0] == "keep") {
    // Keeping a name again replaces its earlier text.
    keptTexts[name] = TextOf(name);
    return;
  }
  const auto kept = keptTexts.find(name);
  if (kept == keptTexts.end()) throw std::invalid_argument("say text keep " + name + " first");
  // Throws if the text is gone, so `differs` cannot pass just because the object vanished.
  const std::string now = TextOf(name);
  if (line.arguments[0] == "same" && now != kept->second)
    throw std::runtime_error(name + " reads " + now + ", not " + kept->second);
  if (line.arguments[0] == "differs" && now == kept->second)
    throw std::runtime_error(name + " still reads " + now);
}

const Command lesson("lesson", "NAME", "the tutorial runs that lesson now; None for none", ExpectLesson);
const Command textCommand("text", "keep|same|differs NAME",
                          "keeps how that text reads now, or compares it with what was kept", CompareText);
// The keys that the developer build's key tests read. "shift+NAME" and "ctrl+NAME" hold that modifier
// meanwhile; "second-button" presses the second mouse button with the pointer in the middle of the window.
void PressNamedKey(Playtest& playtest, const ScriptLine& line) {
  std::string name = line.arguments[0];
  std::optional<Key> modifier;
  // The prefix is cut off the name and its key remembered: "shift+f1" becomes "f1" with the left
  // shift key. Only one modifier is ever held.
  for (const auto& [prefix, held] : {std::pair{"shift+", Key::LeftShift}, std::pair{"ctrl+", Key::LeftCtrl}})
    if (name.starts_with(prefix)) {
      modifier = held;
      name = name.substr(std::string_view(prefix).size());
    }
  if (name == "second-button") {
    InputFeed::MoveMouse(Vec2(Stage::Get().window().width(), Stage::Get().window().height()) * 0.5f);
    // The press and the release each get a frame of their own, or the game could miss the click.
    for (const bool held : {true, false}) {
      InputFeed::SetSecondButton(held);
      playtest.Step();
    }
    return;
  }
  // The names are matched exactly and in lower case, after a modifier has been taken off.
  const std::pair<const char*, Key> keys[] = {{"left", Key::LeftArrow},
                                              {"right", Key::RightArrow},
                                              {"up", Key::UpArrow},
                                              {"down", Key::DownArrow},
                                              {"pageup", Key::PageUp},
                                              {"pagedown", Key::PageDown},
                                              {"home", Key::Home},
                                              {"end", Key::End},
                                              {"insert", Key::Insert},
                                              {"1", Key::Digit1},
                                              {"2", Key::Digit2},
                                              {"3", Key::Digit3},
                                              {"4", Key::Digit4},
                                              {"5", Key::Digit5},
                                              {"6", Key::Digit6},
                                              {"7", Key::Digit7},
                                              {"o", Key::O},
                                              {"b", Key::B},
                                              {"t", Key::T},
                                              {"f1", Key::F1},
                                              {"f2", Key::F2},
                                              {"f3", Key::F3},
                                              {"]", Key::RightBracket}};
  for (const auto& [named, key] : keys)
    if (name == named) {
      // The modifier goes down a frame before the key and comes up only after the key's release
      // has had its frame, so the game sees it held for the whole press.
      if (modifier) InputFeed::SetKey(*modifier, true);
      playtest.Step();
      // Down for one frame, then up for one.
      for (const bool held : {true, false}) {
        InputFeed::SetKey(key, held);
        playtest.Step();
      }
      if (modifier) InputFeed::SetKey(*modifier, false);
      playtest.Step();
      return;
    }
  throw std::invalid_argument(
      "the keys are left, right, up, down, pageup, pagedown, home, end, insert, the digits 1 to 7, o, b, t, "
      "f1 to f3 and ], each maybe after shift+ or ctrl+, and second-button");
}

const Command key(
    "key", "NAME",
    "presses that key: left, right, up, down, pageup, pagedown, home, end, insert, 1 to 7, o, b, t, f1 "
    "to f3, ]; "
    "shift+NAME or ctrl+NAME holds the modifier meanwhile; second-button clicks the second "
    "mouse button in the middle of the window",
    PressNamedKey);
// The costume tool writes the placements the game reads, and its camera presets; a run puts both files back
// as it found them.
struct KeptFile {
  std::string file;
  // Empty until the file has been read; the destructor then leaves the disk alone, so a run that
  // never used the command writes nothing.
  std::optional<std::string> text;
  // The two objects below live at namespace scope, so this runs when the program exits in the
  // normal way, and not after an abort. A destructor should not throw, so a failed write is only
  // reported.
  ~KeptFile() {
    if (text && !Files::WriteText(file, *text))
      std::fputs("a costume tool file could not be put back\n", stderr);
  }
};
KeptFile keptPlacements;
KeptFile keptPresets;

void KeepPlacements(Playtest&, const ScriptLine&) {
  for (const auto& [kept, file] : {std::pair{&keptPlacements, CostumeToolManager::PlacementFile()},
                                   std::pair{&keptPresets, CostumeToolManager::PresetFile()}}) {
    kept->file = file;
    // Keeps the text as it is at this moment. The command therefore has to come before the costume
    // tool writes, and a second call would keep the newer text instead.
    kept->text = Files::ReadText(file);
    if (!kept->text) throw std::runtime_error("there is no file " + file);
  }
}

// The icon is a picture of the tool's width, clear where nothing was drawn and not clear everywhere.
void ExpectIcon(Playtest&, const ScriptLine& line) {
  const auto file = ThumbnailCamera::ThumbnailFile(line.arguments[0]);
  const std::optional<Bytes> bytes = Files::Read(file);
  if (!bytes) throw std::runtime_error("there is no icon " + file.string());
  const std::optional<Picture> picture = Picture::Decode(*bytes);
  // Bytes that do not decode as a picture fail in the same way as a wrong width.
  if (!picture || picture->width != ThumbnailCamera::DefaultThumbnailWidth)
    throw std::runtime_error("the icon is not a picture of the tool's width");
  size_t clear = 0;
  // Four bytes make a pixel and the last is its alpha, so the walk starts at 3 and goes on with 7,
  // 11 and so on. Only an alpha of exactly 0 counts as clear.
  for (size_t alpha = 3; alpha < picture->rgba.size(); alpha += 4) clear += picture->rgba[alpha] == 0 ? 1 : 0;
  const size_t pixels = picture->rgba.size() / 4;
  // No clear pixel means that the background was filled in, and nothing but clear ones that no cat
  // or costume was drawn.
  if (clear == 0 || clear == pixels)
    throw std::runtime_error(fmt::format("{} of the icon's {} pixels are clear", clear, pixels));
}

void OpenScene(Playtest& playtest, const ScriptLine& line) {
  constexpr float LoadSeconds = 20;
  const std::string name = line.arguments[0];
  Scenes::Load(name);
  if (!playtest.WaitUntil(LoadSeconds, [&] { return Scenes::current() == name; }))
    throw std::runtime_error("the scene " + name + " did not open");
  // Gives the new scene two frames before the next command looks at it.
  playtest.Step(2);
}

// Where the part sits on the resident cat of that kind on the island, to a thousandth.
void ExpectPlaced(Playtest&, const ScriptLine& line) {
  const Ref<Cat> cat = CatManager::Instance()->FindResidentCat(line.arguments[0]);
  if (!cat) throw std::runtime_error("there is no " + line.arguments[0] + " on the island");
  // Finds the part even while it is inactive, so this checks where it sits and not whether it
  // shows.
  const Ref<SceneObject> part = cat->object().FindDescendant(line.arguments[1], Search::All);
  if (!part) throw std::runtime_error("the cat does not wear " + line.arguments[1]);
  // Relative to the part's parent, so the cat may walk about without changing the result.
  const Vec3 at = part->transform().localPosition();
  const Vec3 wanted(line.Number(2), line.Number(3), line.Number(4));
  // The straight distance between the two points, not a limit on each axis: 0.0008 off on both x
  // and y makes about 0.0011 and fails.
  if (glm::length(at - wanted) > 0.001f)
    throw std::runtime_error(fmt::format("the part sits at {} {} {}", at.x, at.y, at.z));
}

// Takes away every body's placement of the part at that bone, as a part new to the catalogue has none.
void ForgetPlacements(Playtest&, const ScriptLine& line) {
  CostumePartData* part = CostumeData::Instance().Find(line.arguments[0]);
  if (!part) throw std::runtime_error("there is no part " + line.arguments[0]);
  // Changes the catalogue in memory and writes no file here. Only the pairs at the named bone go;
  // the part's other bones keep theirs.
  part->GetTargetNameCatListPair(line.arguments[1]).catCostumeTransformPairs.clear();
}

// Marked as needing no running game, so a script can keep the files before the first start.
const Command keep(
    "costume keep-placements", "",
    "puts the costume tool's placement and camera preset files back as they are now when the run "
    "ends",
    KeepPlacements, Command::Needs::Nothing);
const Command icon(
    "costume icon", "SPRITE",
    "the costume tool wrote that icon (Cat.KEY or Costume.KEY): a picture with a clear background",
    ExpectIcon);
const Command forget("costume forget", "PART BONE",
                     "takes away every body's placement of the part at that bone, in the catalogue in memory",
                     ForgetPlacements);
const Command placed("costume placed", "CAT PART X Y Z",
                     "the resident of that kind wears the part at that local position on its bone",
                     ExpectPlaced);
const Command scene("scene", "NAME",
                    "opens that scene in place of the game's, as plovertide-dev --scene does", OpenScene);
const Command admin("admin", "COMMAND",
                    "opens the developer panel and its page, and taps that command (plovertide-dev only)",
                    TapCommand);
const Command worldMark("world mark", "drops", "counts the gift drops on the island, for world expect",
                        [](Playtest&, const ScriptLine& line) {
                          // The count is taken before the entry is made, so a name that WorldCount
                          // refuses leaves no mark behind.
                          markedWorld[line.arguments[0]] = WorldCount(line.arguments[0]);
                        });
const Command worldExpect("world expect", "drops +N|-N|=N [SECONDS]",
                          "so many more or fewer than at world mark, or so many, within SECONDS (0)",
                          ExpectWorld);
const Command visitorsMark("visitors mark", "",
                           "remembers the visiting cats on the island and which stand ashore, for visitors "
                           "arrived and visitors leaving",
                           MarkVisitors);
const Command visitorsArrived(
    "visitors arrived", "KEY [SECONDS]",
    "a guest of that kind, new since visitors mark, has come ashore within SECONDS (40)", ExpectArrived);
const Command visitorsLeaving("visitors leaving", "N|all",
                              "so many of the visitors ashore at visitors mark are on their way home, or all",
                              ExpectLeaving);
const Command facilitiesUnlocked(
    "facilities unlocked", "ISLAND",
    "every facility of that island key has a record of level 1 or more in the save", ExpectUnlocked);
const Command posesRenewed(
    "poses renewed", "",
    "each resident has the pose slots it had at save mark, each with another pose than then", ExpectNewPoses);
// If there is no own save this throws before the assignment, and the earlier mark stays.
const Command mark("save mark", "", "remembers the own save, for expect-change",
                   [](Playtest&, const ScriptLine&) { markedSave = OwnSave(); });
const Command expectChange("expect-change", "FIELD[/KEY|/INDEX...] HOW",
                           "how that member of the own save moved since `save mark`: +N, -N, <N, >N, =VALUE, "
                           "fell, rose, grew, shrank, as-many (entries), empty, changed or same",
                           ExpectChange);

}  // namespace
}  // namespace pt
