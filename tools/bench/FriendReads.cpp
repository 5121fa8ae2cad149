// bench --server: what the friend list reads for a player who follows 600 players and is followed by the
// same 600, on a server that holds their documents and pictures as their games wrote them: the two lists and
// the board of recommendations at each opening, and the 600 small pictures one after another, as the list
// fetches them. The answers' p99 against the crowd's goal.

#include <fmt/format.h>

#include <thread>

#include "bench/Bench.h"
#include "foundation/save/FriendInfo.h"
#include "platform/base/Crypto.h"
#include "platform/base/Json.h"
#include "platform/base/Record.h"
#include "platform/services/RemoteBackend.h"
#include "social/SocialRecords.h"
#include "social/ThumbnailManager.h"

namespace pt::bench {
namespace {

using backend::Operation;
using backend::Status;

constexpr int Friends = 600;
// A board keeps a hundred players.
constexpr int OnTheBoard = 100;
constexpr int Openings = 30;
// A player who opens the list again and again, as fast as a thumb can.
constexpr double OpeningSeconds = 0.35;
// Within what the server allows one player a second.
constexpr double ReadsPerSecond = 45;
// Above every code that the rest of the bench draws, and below the counter.
constexpr int64_t FirstCode = 90'000'000;

struct Account {
  std::string uid;
  std::string token;
  FriendInfo info;
};

std::string CodeOf(int64_t n) {
  return fmt::format("{:04}-{:04}-{:04}-{:04}", n / 100'000'000, n / 10'000 % 10'000, 1 + n % 9998,
                     n % 10'000);
}

// A request, waited for again when the server asks the player to slow down.
backend::Response Ask(RemoteBackend::Requests& line, const Account& who, Operation operation,
                      backend::Path path, Json body = {}) {
  for (int attempt = 0;; ++attempt) {
    backend::Response answer = line.Handle({operation, path, body, who.token});
    if (answer.status != Status::Unavailable || attempt == 50) return answer;
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
  }
}

void Must(const backend::Response& answer, const char* what) {
  if (answer.status != Status::Ok)
    throw std::runtime_error(std::string(what) + " was refused: " + answer.message);
}

Json Fields(Json::Members fields) { return Json::Members{{"fields", Json(std::move(fields))}}; }

// A new player with a friend code, a nickname and a message in the directory, and both pictures uploaded.
Account Newcomer(RemoteBackend::Requests& line, int n, const std::string& today) {
  const backend::Response signedIn = line.Handle({Operation::SignInAnonymously});
  Must(signedIn, "a sign-in");
  Account account{signedIn.body["account"]["uid"].AsString(), signedIn.body["token"].AsString(), {}};
  account.info = {
      account.uid, CodeOf(FirstCode + n), fmt::format("Player {}", n), "Come and see my cats!", today, ""};
  Must(Ask(line, account, Operation::MergeDocument, {"uid_to_sns_id", account.uid},
           Fields({{"sns_id", account.info.snsId},
                   {"nickname", account.info.nickname},
                   {"message", account.info.message},
                   {"attendanceDate", today}})),
       "a directory entry");
  for (const auto& [suffix, size] :
       {std::pair{std::string(), ThumbnailManager::BigSize},
        std::pair{std::string(ThumbnailManager::SmallSuffix), ThumbnailManager::SmallSize}})
    Must(Ask(line, account, Operation::PutFile, ThumbnailManager::PathOf(account.uid, suffix),
             Json::Members{{"content", Crypto::ToBase64(ProfilePicture(n, size))}}),
         "a picture");
  return account;
}

class Paced {
 public:
  explicit Paced(double perSecond) : gap(1 / perSecond) {}
  double Time(const std::function<void()>& work) {
    std::this_thread::sleep_until(next);
    next = Clockwork::now() + std::chrono::duration_cast<Clockwork::duration>(gap);
    return bench::Time(work);
  }

 private:
  std::chrono::duration<double> gap;
  Clockwork::time_point next = Clockwork::now();
};

}  // namespace

void BenchFriendReads(const std::string& address, const std::string& prefix) {
  RemoteBackend::Requests line(address);
  const std::string today = Clock::UtcNow().ToString("yyyy-MM-dd");
  const Account me = Newcomer(line, 0, today);
  std::vector<Account> friends;
  Json::Members follows;
  for (int n = 1; n <= Friends; ++n) {
    const Account other = Newcomer(line, n, today);
    // They follow the player: their own list, and their entry in the player's followers.
    Must(Ask(line, other, Operation::MergeDocument, {"follow", other.uid},
             Fields({{me.uid, ToJsonText(me.info)}})),
         "a follow");
    Must(Ask(line, other, Operation::MergeDocument, {"follower", me.uid},
             Fields({{other.uid, ToJsonText(other.info)}})),
         "a follower entry");
    follows.emplace_back(other.uid, ToJsonText(other.info));
    friends.push_back(other);
  }
  // The player follows them back: one entry each in the own list, and the own entry in each of theirs.
  for (const auto& [uid, entry] : follows)
    Must(Ask(line, me, Operation::MergeDocument, {"follow", me.uid}, Fields({{uid, entry}})),
         "a follow back");
  for (const Account& other : friends)
    Must(Ask(line, me, Operation::MergeDocument, {"follower", other.uid},
             Fields({{me.uid, ToJsonText(me.info)}})),
         "a follower entry back");
  // The first hundred publish themselves on the board of their language, each rewriting it whole.
  const backend::Path board{"recommandFriend", "current_English"};
  for (int n = 0; n < OnTheBoard; ++n) {
    const Account& other = friends[static_cast<size_t>(n)];
    const backend::Response read = Ask(line, other, Operation::GetDocument, board);
    Json::Members kept;
    if (read.status == Status::Ok && read.body["fields"].isObject())
      for (const auto& [code, entry] : read.body["fields"].members()) kept.emplace_back(code, entry);
    kept.emplace_back(other.info.snsId,
                      ToJsonText(RecommandFriend{other.uid, other.info.snsId, other.info.nickname,
                                                 Clock::UtcNow().Ticks(), other.info.message, "English"}));
    Must(Ask(line, other, Operation::SetDocument, board, Fields(std::move(kept))), "a board rewrite");
  }

  // The reads, one player's, each timed from the request to its answer.
  std::vector<double> lists;
  std::vector<double> pictures;
  size_t listBytes = 0;
  int refused = 0;
  Paced openings(1 / OpeningSeconds);
  for (int opening = 0; opening < Openings; ++opening) {
    openings.Time([] {});
    for (const backend::Path& path :
         {backend::Path{"follow", me.uid}, backend::Path{"follower", me.uid}, board}) {
      backend::Response answer;
      lists.push_back(Time([&] { answer = line.Handle({Operation::GetDocument, path, {}, me.token}); }));
      if (answer.status != Status::Ok) ++refused;
      if (opening == 0) listBytes += answer.body.Dump().size();
    }
  }
  Paced walk(ReadsPerSecond);
  size_t pictureBytes = 0;
  for (const Account& other : friends) {
    backend::Response answer;
    pictures.push_back(walk.Time([&] {
      answer =
          line.Handle({Operation::GetFile, ThumbnailManager::PathOf(other.uid, ThumbnailManager::SmallSuffix),
                       Json::Members{{"maxBytes", ThumbnailManager::MaxDownloadBytes}}, me.token});
    }));
    if (answer.status != Status::Ok) ++refused;
    pictureBytes += answer.body["content"].AsString().size();
  }
  std::vector<double> all = lists;
  all.insert(all.end(), pictures.begin(), pictures.end());
  const std::string label = prefix.empty() ? "" : prefix.substr(0, prefix.size() - 1) + ": ";
  Note(fmt::format(
      "{}the friend list of {} follows and followers: {} list reads ({} bytes an opening), median {:.2f} ms, "
      "p99 {:.2f} ms; {} pictures ({} bytes in all), median {:.2f} ms, p99 {:.2f} ms; {} refused",
      label, Friends, lists.size(), listBytes, Median(lists), Percentile(lists, 0.99), pictures.size(),
      pictureBytes, Median(pictures), Percentile(pictures, 0.99), refused));
  Print((prefix + "friend_list_reads_p99_ms").c_str(), Percentile(all, 0.99));
  Print((prefix + "friend_list_reads_refused").c_str(), refused);
}

}  // namespace pt::bench
