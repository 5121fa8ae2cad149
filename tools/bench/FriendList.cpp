// The friend list of a well-liked player: 600 follows, 600 followers who all came by today, and a board of
// recommendations, each with a profile picture in both sizes in the file store. The list's opening against
// the screens' goal, the frames while its 600 pictures arrive as the player scrolls, and the scrolling once
// they are in, against panning the island in the same run. The lists come from the backend's documents as the
// game loads them.

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "backend/Service.h"
#include "bench/Bench.h"
#include "core/network/NetworkManager.h"
#include "foundation/save/FriendInfo.h"
#include "online/auth/AuthenticationManager.h"
#include "platform/base/Crypto.h"
#include "platform/base/Json.h"
#include "platform/base/Record.h"
#include "platform/services/EmbeddedBackend.h"
#include "platform/ui/Picture.h"
#include "social/SNGManager.h"
#include "social/SocialRecords.h"
#include "social/ThumbnailManager.h"
#include "ui/popups/PopupManager.h"

namespace pt::bench {
namespace {

using backend::Operation;

constexpr int Friends = 600;
// A board keeps this many players; the list shows the first few.
constexpr int Strangers = 100;
constexpr int OpenRounds = 3;

std::string FriendUid(int n) { return fmt::format("bench-friend-{:04}", n); }
std::string StrangerUid(int n) { return fmt::format("bench-stranger-{:04}", n); }
std::string CodeOf(int n) {
  return fmt::format("0000-{:04}-{:04}-{:04}", n / 9998, 1 + n % 9998, n % 10'000);
}

// The backend inside the game, opened beside the game's own for the operator's writes.
backend::Service& Operator() {
  static backend::Service service(EmbeddedBackend::Options());
  return service;
}

void Operate(Operation operation, backend::Path path, Json::Members body) {
  const backend::Response answer =
      Operator().HandleForOperator({operation, std::move(path), std::move(body)});
  if (answer.status != backend::Status::Ok)
    throw std::runtime_error("the backend refused: " + answer.message);
}

}  // namespace

Bytes ProfilePicture(int n, int size) {
  Picture picture{size, size, std::vector<uint8_t>(static_cast<size_t>(size * size * 4))};
  uint32_t grain = 2'654'435'761u * static_cast<uint32_t>(n + 1);
  const float hill = 0.3f + 0.4f * static_cast<float>(n % 17) / 17;
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      grain = grain * 1'664'525u + 1'013'904'223u;
      const float u = static_cast<float>(x) / static_cast<float>(size);
      const float v = static_cast<float>(y) / static_cast<float>(size);
      const float ground = 0.55f + 0.2f * std::sin(u * 6.3f * hill + static_cast<float>(n));
      float r = 0.55f + 0.3f * v;
      float g = 0.75f + 0.1f * v;
      float b = 0.95f;
      if (v > ground) {
        r = 0.35f + 0.2f * std::sin(u * 20 + static_cast<float>(n % 5));
        g = 0.65f;
        b = 0.3f;
      } else if (v > 0.7f) {
        r = 0.2f;
        g = 0.5f;
        b = 0.8f;
      }
      const float noise = static_cast<float>(grain >> 24) / 255.0f * 0.12f;
      uint8_t* pixel = &picture.rgba[static_cast<size_t>(y * size + x) * 4];
      pixel[0] = static_cast<uint8_t>(std::clamp(r + noise, 0.0f, 1.0f) * 255);
      pixel[1] = static_cast<uint8_t>(std::clamp(g + noise, 0.0f, 1.0f) * 255);
      pixel[2] = static_cast<uint8_t>(std::clamp(b + noise, 0.0f, 1.0f) * 255);
      pixel[3] = 255;
    }
  }
  return picture.EncodeJpeg(75);
}

namespace {

// Another player as the server keeps them: a directory entry and the two pictures of their profile.
FriendInfo MakePlayer(const std::string& uid, int n, const std::string& today) {
  FriendInfo info{uid, CodeOf(n), fmt::format("Player {}", n), "Come and see my cats!", today, ""};
  Operate(Operation::SetDocument, {"uid_to_sns_id", uid},
          {{"fields", Json::Members{{"sns_id", info.snsId},
                                    {"nickname", info.nickname},
                                    {"message", info.message},
                                    {"attendanceDate", today}}}});
  for (const auto& [suffix, size] :
       {std::pair{std::string(), ThumbnailManager::BigSize},
        std::pair{std::string(ThumbnailManager::SmallSuffix), ThumbnailManager::SmallSize}})
    Operate(Operation::PutFile, ThumbnailManager::PathOf(uid, suffix),
            {{"content", Crypto::ToBase64(ProfilePicture(n, size))}});
  return info;
}

SNGManager& Social() {
  const Ref<SNGManager> manager = SNGManager::Instance();
  if (!manager) throw std::runtime_error("the social side is off");
  return *manager;
}

void StepUntil(Game& game, const std::function<bool()>& ready, const char* what) {
  for (int frame = 0; !ready(); ++frame) {
    if (frame > 20 * SettleFrames) throw std::runtime_error(std::string("waited too long for ") + what);
    game.Step(false);
  }
}

// The player, signed in with a friend code and a nickname, follows them all, is followed by them all, and
// was visited by them all today; the board of the player's language lists the strangers.
void MakeFriends(Game& game) {
  StepUntil(
      game,
      [] {
        const Ref<AuthenticationManager> auth = AuthenticationManager::Instance();
        return SNGManager::Instance() && auth && auth->HaveSNSId();
      },
      "a friend code");
  const Ref<AuthenticationManager> auth = AuthenticationManager::Instance();
  int named = 0;
  if (!auth->ChangeNickname("Bench", false, Unowned{[&named] { named = 1; }},
                            Unowned{[&named] { named = -1; }}))
    throw std::runtime_error("the nickname was not sent");
  StepUntil(game, [&] { return named != 0; }, "the nickname");
  if (named < 0) throw std::runtime_error("the nickname was refused");
  const std::string me = auth->UserId();
  const std::string mine =
      ToJsonText(FriendInfo{me, auth->snsId, auth->snsNickname, auth->snsMessage, "", ""});
  const DateTime now = NetworkManager::GetCurrentTime();
  const std::string today = now.ToLocalTime().ToString("yyyy-MM-dd");
  Json::Members follows;
  Json::Members followers;
  for (int n = 0; n < Friends; ++n) {
    const FriendInfo info = MakePlayer(FriendUid(n), n, today);
    follows.emplace_back(info.uid, ToJsonText(info));
    followers.emplace_back(info.uid, ToJsonText(info));
    // Their side of it, as their games wrote it.
    Operate(Operation::MergeDocument, {"follow", info.uid}, {{"fields", Json::Members{{me, mine}}}});
    Operate(Operation::MergeDocument, {"follower", info.uid}, {{"fields", Json::Members{{me, mine}}}});
    PlayData::MyData().AddTodayComeVisit(info.uid, info.snsId, info.nickname);
  }
  Operate(Operation::SetDocument, {"follow", me}, {{"fields", Json(std::move(follows))}});
  Operate(Operation::SetDocument, {"follower", me}, {{"fields", Json(std::move(followers))}});
  Json::Members board;
  for (int n = 0; n < Strangers; ++n) {
    const FriendInfo info = MakePlayer(StrangerUid(n), Friends + n, today);
    board.emplace_back(info.snsId, ToJsonText(RecommandFriend{info.uid, info.snsId, info.nickname,
                                                              now.Ticks() - n, info.message, "English"}));
  }
  Operate(Operation::SetDocument, {"recommandFriend", "current_English"},
          {{"fields", Json(std::move(board))}});
  Social().RefreshFollowList(true);
  Social().RefreshFollowerList(true);
  StepUntil(
      game,
      [] {
        return Social().FollowListInited() && Social().FollowerListInited() &&
               !Social().isRequestingFollowerList && std::ssize(Social().followList) == Friends &&
               std::ssize(Social().followerList) == Friends;
      },
      "the lists");
}

int PicturesIn() {
  const Ref<ThumbnailManager> pictures = ThumbnailManager::Instance();
  int in = 0;
  for (int n = 0; n < Friends; ++n) in += pictures && pictures->GetLoadedThumbnail(FriendUid(n)) != nullptr;
  return in;
}

// Drawn frames while a finger drags the list up and down, and lets go with a little speed at each turn;
// with `processor`, what each took of this thread's time too.
std::vector<double> ScrollingFrames(Game& game, int count, const std::function<bool()>& until = {},
                                    std::vector<double>* processor = nullptr) {
  std::vector<double> times;
  const auto step = [&] {
    const double before = ThreadMilliseconds();
    times.push_back(game.Step(true));
    if (processor) processor->push_back(ThreadMilliseconds() - before);
  };
  const Vec2 middle(Screen::Width() / 2.0f, Screen::Height() * 0.55f);
  const float reach = Screen::Height() / 5.0f;
  constexpr int StrokeFrames = 20;
  for (int stroke = 0; std::ssize(times) < count && !(until && until()); ++stroke) {
    // Down the list for a while, then back up.
    const float sign = (stroke / 8) % 2 == 0 ? -1.0f : 1.0f;
    SendMouse(QEvent::MouseButtonPress, middle - Vec2(0, sign * reach));
    for (int i = 1; i <= StrokeFrames && std::ssize(times) < count; ++i) {
      const float along = static_cast<float>(i) / StrokeFrames;
      SendMouse(QEvent::MouseMove, middle - Vec2(0, sign * reach * (1 - 2 * along)));
      step();
    }
    SendMouse(QEvent::MouseButtonRelease, middle + Vec2(0, sign * reach));
    step();
  }
  return times;
}

// From the call to the end of the frame that shows it, as the other screens are timed; and the first
// drawn frame after it.
std::pair<double, double> OpenFriendList(Game& game) {
  const double before = ThreadMilliseconds();
  const double open = Time([&] {
    PopupManager::Instance()->OpenSNGFriendListPopup();
    game.Step(false);
  });
  if (!PopupManager::Instance()->CurrentSNGFriendListPopup)
    throw std::runtime_error("the friend list did not open");
  Note(fmt::format("friend list opened in {:.2f} ms, {:.2f} ms of it on the processor", open,
                   ThreadMilliseconds() - before));
  return {open, game.Step(true)};
}

// The slowest drawn frame while a screen that lists nothing opens: the frames of any window's opening, as a
// measure of what the machine gives them in this run.
double SlowestOpeningFrame(Game& game) {
  PopupManager::Instance()->OpenQuestPopup();
  double slowest = 0;
  for (int frame = 0; frame < 30; ++frame) slowest = std::max(slowest, game.Step(true));
  CloseScreens(game);
  return slowest;
}

}  // namespace

void BenchFriendList(Game& game, const std::vector<double>& island) {
  const double islandFrame = Median(island);
  const double openingFrame = SlowestOpeningFrame(game);
  MakeFriends(game);
  std::vector<double> opens;
  std::vector<double> drawn;
  // The first opening finds no picture cached; the 600 arrive while the player scrolls.
  const auto [open, first] = OpenFriendList(game);
  opens.push_back(open);
  drawn.push_back(first);
  const auto began = Clockwork::now();
  std::vector<double> arrivingProcessor;
  const std::vector<double> arriving =
      ScrollingFrames(game, 40 * SettleFrames, [] { return PicturesIn() == Friends; }, &arrivingProcessor);
  const double arrival = MillisecondsSince(began);
  const int in = PicturesIn();
  const std::vector<double> scrolling = ScrollingFrames(game, TimedDrawnFrames * 2);
  CloseScreens(game);
  for (int round = 1; round < OpenRounds; ++round) {
    const auto [again, firstAgain] = OpenFriendList(game);
    opens.push_back(again);
    drawn.push_back(firstAgain);
    game.Frames(60, true);
    CloseScreens(game);
  }
  const auto slowest = std::ranges::max_element(arriving);
  const double slowestArriving = arriving.empty() ? 0 : *slowest;
  const double slowestArrivingProcessor =
      arriving.empty() ? 0 : arrivingProcessor[static_cast<size_t>(slowest - arriving.begin())];
  Note(fmt::format(
      "friend list of {} follows, {} followers and {} visitors: opens in {:.2f} ms (first drawn frame "
      "{:.2f} ms); {} of {} pictures in over {} drawn frames ({:.0f} ms), the slowest {:.2f} ms ({:.2f} ms "
      "of "
      "it on the processor), p99 {:.2f} ms; scrolling {:.2f} ms a frame (p99 {:.2f} ms), the island panning "
      "{:.2f} ms (the slowest {:.2f} ms); the slowest frame of the quests' window opening {:.2f} ms",
      Social().followList.size(), Social().followerList.size(),
      PlayData::MyData().TodayComeVisitList().size(), Median(opens), Median(drawn), in, Friends,
      arriving.size(), arrival, slowestArriving, slowestArrivingProcessor, Percentile(arriving, 0.99),
      Median(scrolling), Percentile(scrolling, 0.99), islandFrame, *std::ranges::max_element(island),
      openingFrame));
  if (in < Friends) Note(fmt::format("only {} of the {} pictures arrived", in, Friends));
  Print("friend_list_popup_ms", Median(opens));
  Print("friend_list_scroll_vs_frame", Median(scrolling) / islandFrame);
  Print("friend_pictures_frame_max_ms", slowestArriving);
  Print("friend_pictures_in", in);
}

}  // namespace pt::bench
