// Visits: a trip to a friend's island of the same size, from the tap that confirms it to the first frame that
// answers a tap there, and the trip home, each against the own island's start to its first such frame; the
// peak memory that twenty round trips leave; and the fetch of a friend-action document at its cap, credited
// and cleared, against parsing its text once, with the slowest drawn frame meanwhile.

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <sys/resource.h>

#include "backend/Service.h"
#include "bench/Bench.h"
#include "core/GameManager.h"
#include "core/network/NetworkManager.h"
#include "foundation/save/FriendActionOptimized.h"
#include "online/auth/AuthenticationManager.h"
#include "platform/base/Json.h"
#include "platform/base/Record.h"
#include "platform/scene/Jobs.h"
#include "platform/services/Backend.h"
#include "platform/services/EmbeddedBackend.h"
#include "platform/storage/PreferenceStore.h"
#include "social/SNGManager.h"

namespace pt::bench {
namespace {

using backend::Operation;

constexpr int TimedTrips = 3;
constexpr int RoundTrips = 20;
// Fetches of each document, each beside two reads of its text.
constexpr int FetchTurns = 3;
// What a document may hold, in characters, in each form.
constexpr size_t PlainCap = 819'200;
constexpr size_t CompactCap = 921'600;
// What the server lets one sender's entry hold, with room to spare.
constexpr size_t SenderEntry = 60'000;
constexpr char FriendUid[] = "bench-friend";

void Operate(Operation operation, backend::Path path, Json::Members body) {
  const backend::Response answer = backend::Service(EmbeddedBackend::Options())
                                       .HandleForOperator({operation, std::move(path), std::move(body)});
  if (answer.status != backend::Status::Ok)
    throw std::runtime_error("the backend refused: " + answer.message);
}

SNGManager& Social() {
  const Ref<SNGManager> manager = SNGManager::Instance();
  if (!manager) throw std::runtime_error("the social side is off");
  return *manager;
}

// The island shown answers taps.
bool Interactive() {
  const Ref<GameManager> game = GameManager::Find();
  const Ref<SNGManager> social = SNGManager::Instance();
  return Scenes::current() == "main" && game && game->enableUIButtons &&
         !(social && social->loadScenePending);
}

void StepUntil(Game& game, const std::function<bool()>& ready, bool draw, const char* what) {
  for (int frame = 0; !ready(); ++frame) {
    if (frame > 20 * SettleFrames) throw std::runtime_error(std::string("waited too long for ") + what);
    game.Step(draw);
  }
}

// From the request to the first frame of the other island that answers a tap.
double Trip(Game& game, const std::function<void()>& go, bool toFriend) {
  const auto begin = Clockwork::now();
  go();
  bool left = false;
  StepUntil(
      game,
      [&] {
        left = left || Scenes::current() != "main";
        return left && Interactive() && SNGManager::IsMyData() != toFriend;
      },
      true, toFriend ? "the friend's island" : "the own island");
  return MillisecondsSince(begin);
}

double Out(Game& game, const FriendInfo& owner) {
  return Trip(game, [&] { Social().VisitWithBanCheck(owner); }, true);
}

double Home(Game& game) {
  return Trip(game, [] { Social().ComebackHome(); }, false);
}

double PeakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024;
}

// Chat lines from one sender after another, for the island's cats by turns, until the document's text
// reaches its cap: each entry as the sender's game writes it, in that form.
Json::Members FullDocument(bool compact, const std::vector<std::string>& cats, const std::string& today) {
  Json::Members fields;
  size_t total = 0;
  int line = 0;
  for (int sender = 0; total < (compact ? CompactCap : PlainCap); ++sender) {
    const std::string uid = fmt::format("bench-sender-{}", sender);
    const std::string code = fmt::format("0000-0000-{:04}-{:04}", sender + 1, sender + 1);
    FriendActionList plain;
    FriendActionListOptimized folded(uid, code, "Sender");
    std::string text;
    while (text.size() < SenderEntry && total + text.size() < (compact ? CompactCap : PlainCap)) {
      FriendAction chat{FriendActionType::ChatOnIslandCat,
                        uid,
                        code,
                        "Sender",
                        fmt::format("A little something for you, number {}", ++line),
                        today,
                        cats[static_cast<size_t>(line) % cats.size()]};
      chat.guid = fmt::format("{}-{}", uid, line);
      if (compact) {
        folded.Add(chat);
      } else {
        plain.actions.push_back(std::make_shared<FriendAction>(chat));
      }
      // Written out every so often: the record's text grows about as each line does.
      if (line % 50 == 0) text = compact ? ToJsonText(folded) : ToJsonText(plain);
    }
    text = compact ? ToJsonText(folded) : ToJsonText(plain);
    total += text.size();
    fields.emplace_back(code, text);
  }
  return fields;
}

}  // namespace

int BenchVisits(bool fetchOnly) {
  const std::string island = ReadFile(Island);
  Game game;
  game.Start(island);
  // Signed in, with a friend code and the report status known, as a visit needs.
  StepUntil(
      game,
      [] {
        const Ref<SNGManager> social = SNGManager::Instance();
        const Ref<AuthenticationManager> auth = AuthenticationManager::Instance();
        return social && auth && auth->HaveSNSId() && social->reportChecked;
      },
      false, "a friend code and the report status");
  Note("signed in");
  const std::string me = AuthenticationManager::Instance()->UserId();
  // A friend on an island of the same size.
  Operate(Operation::MergeDocument, {"users", FriendUid}, {{"fields", Json::Members{{"save_data", island}}}});
  FriendInfo owner;
  owner.uid = FriendUid;
  owner.snsId = "0000-0000-0001-0002";
  owner.nickname = "Friend";

  std::vector<double> starts, outs, homes;
  for (int i = 0; i < (fetchOnly ? 0 : TimedTrips); ++i) {
    starts.push_back(game.Restart(island, Interactive));
    StepUntil(
        game, [] { return SNGManager::Instance() && SNGManager::Instance()->reportChecked; }, false,
        "the report status");
    outs.push_back(Out(game, owner));
    homes.push_back(Home(game));
  }
  Note(fmt::format("own start {:.0f} ms, to the friend's {:.0f} ms, home {:.0f} ms", Median(starts),
                   Median(outs), Median(homes)));

  if (!fetchOnly) {
    Out(game, owner);
    Home(game);
  }
  const double afterFirst = PeakMegabytes();
  for (int i = 1; i < (fetchOnly ? 0 : RoundTrips); ++i) {
    Out(game, owner);
    Home(game);
  }
  const double afterAll = PeakMegabytes();
  Note(fmt::format("peak memory after the first round trip {:.0f} MB, after {} {:.0f} MB", afterFirst,
                   RoundTrips, afterAll));

  std::vector<std::string> cats;
  for (const auto& cat : PlayData::MyData().ResidentCatDatas())
    if (cat) cats.push_back(cat->key);
  const std::string today = NetworkManager::GetCurrentTime().ToLocalTime().ToString(DateTime::DayPattern);
  std::vector<std::pair<const char*, double>> figures;
  for (const bool compact : {false, true}) {
    const char* collection = compact ? "friendActionOpt" : "friendAction";
    const Json::Members fields = FullDocument(compact, cats, today);
    // The floor: the document's text and each entry's read once, in processor time, as the fetch is.
    const std::string text = Json(Json::Members{{"fields", Json(fields)}}).Dump();
    const auto parse = [&] {
      const double before = ThreadMilliseconds();
      const Json read = Json::Parse(text);
      for (const auto& [code, entry] : read["fields"].members())
        static_cast<void>(Json::Parse(entry.AsString()));
      return ThreadMilliseconds() - before;
    };
    // Not drawn, for the work: the processor time of the game thread, the worker and the device store's
    // writer above idle frames', but not what the backend inside the game spends serving the requests,
    // which a server does in its own process. Each frame waits for the worker, so the fetch's steps come as
    // they would one after another.
    const auto work = [] {
      return ThreadMilliseconds() + Jobs::WorkedMilliseconds() + PreferenceStore::WrittenMilliseconds() -
             Backend::ServedMilliseconds();
    };
    // Each fetch starts from the same save: what an earlier one credited has been taken, as the events
    // screen takes it, so that one document at its cap is what is measured.
    const auto fill = [&] {
      PlayData::MyData().FriendActions_Clear();
      PlayData::SetSaveData();
      Operate(Operation::SetDocument, {collection, me}, {{"fields", Json(fields)}});
    };
    // The fetches and the reads take turns, so that both meet the machine in the same moments: a single
    // fetch against the reads' median swung by half between runs.
    std::vector<double> parses;
    std::vector<double> fetches;
    int frames = 0;
    double wall = 0;
    double served = 0;
    for (int turn = 0; turn < FetchTurns; ++turn) {
      parses.push_back(parse());
      fill();
      const double idleBegan = work();
      game.Frames(60, false);
      const double idle = (work() - idleBegan) / 60;
      parses.push_back(parse());
      const double began = work(), servedBefore = Backend::ServedMilliseconds();
      const auto wallBegan = Clockwork::now();
      Social().RefreshFriendAction();
      for (frames = 0; Social().IsFetchingFriendActions(); ++frames) {
        if (frames > 20 * SettleFrames) throw std::runtime_error("the fetch never ended");
        game.Step(false);
      }
      fetches.push_back(work() - began - idle * frames);
      wall = MillisecondsSince(wallBegan);
      served = Backend::ServedMilliseconds() - servedBefore;
    }
    const double spent = Median(fetches);
    // Drawn, for the frames, which do not wait for the worker, as a player's do not.
    fill();
    Jobs::SetFramesWait(false);
    // The same frames without a fetch, for what the machine's load makes of a frame by itself.
    const std::vector<double> idleFrames = game.Frames(60, true);
    double slowest = 0;
    Social().RefreshFriendAction();
    for (int frame = 0; Social().IsFetchingFriendActions(); ++frame) {
      if (frame > 20 * SettleFrames) throw std::runtime_error("the fetch never ended");
      slowest = std::max(slowest, game.Step(true));
    }
    Jobs::SetFramesWait(true);
    Jobs::WaitUntilIdle();
    Note(fmt::format(
        "{} document of {} characters: fetched, credited and cleared in {:.1f} ms of the game's processor "
        "time at the median of {} fetches ({}), the last over {} frames ({:.1f} ms from the request to the "
        "end, {:.1f} ms of it the backend's serving), "
        "its text read in {:.1f} ms; the slowest drawn frame meanwhile {:.1f} ms, where 60 drawn frames "
        "before it took {:.1f} ms at the median and {:.1f} ms at the slowest",
        compact ? "compact" : "plain", text.size(), spent, FetchTurns,
        fmt::format("{:.1f}", fmt::join(fetches, ", ")), frames, wall, served, Median(parses), slowest,
        Median(idleFrames), std::ranges::max(idleFrames)));
    figures.emplace_back(compact ? "friend_actions_compact_vs_parse" : "friend_actions_vs_parse",
                         spent / Median(parses));
    figures.emplace_back(compact ? "friend_actions_compact_frame_ms" : "friend_actions_frame_ms", slowest);
  }
  game.Stop();

  if (!fetchOnly) {
    Print("visit_vs_start", Median(outs) / Median(starts));
    Print("home_vs_start", Median(homes) / Median(starts));
    Print("round_trips_mb", afterAll - afterFirst);
  }
  for (const auto& [name, value] : figures) Print(name, value);
  return 0;
}

}  // namespace pt::bench
