#include <gtest/gtest.h>

#include <thread>

#include "backend/StandInProof.h"
#include "platform/base/Strings.h"
#include "platform/services/RemoteBackend.h"
#include "server/Committer.h"
#include "server/Front.h"
#include "server/Push.h"
#include "server/ServerProcess.h"
#include "support/ScratchDatabase.h"
#include "support/TempFolder.h"

namespace pt {
namespace {

using backend::Operation;
using backend::Status;

constexpr char Key[] = "a key for the listeners' test";

// Everything that the listeners hear within the time, or until `enough` says so.
std::vector<RemoteBackend::Heard> HearUntil(
    RemoteBackend::Pushes& pushes,
    const std::function<bool(const std::vector<RemoteBackend::Heard>&)>& enough, double seconds = 10) {
  std::vector<RemoteBackend::Heard> heard;
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (std::chrono::steady_clock::now() < end && !enough(heard)) {
    for (auto& news : pushes.Take()) heard.push_back(std::move(news));
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return heard;
}

std::string ValueOf(const RemoteBackend::Heard& heard) { return heard.response.body["value"].Dump(); }

TEST(ServerPush, ListenersHearEachWriteAsItHappensWithinTheirRights) {
  static const backend::AccessRule rules[] = {
      {backend::Store::Trees, "chat/**", backend::Who::SignedIn, backend::Read | backend::Write}};
  TempFolder folder;
  server::Push push;
  backend::ServiceOptions options{.folder = folder.path(),
                                  .checkCredential = backend::StandInProof::Check(Key)};
  options.rules = rules;
  options.onTreeChanged = [&push](const std::string& path) { push.Changed(path); };
  server::Committer committer(options, 1, 1);
  push.Attach(committer);
  server::Front front(committer, push, {.port = 0, .threads = 2});
  const std::string address = "http://127.0.0.1:" + std::to_string(front.port());

  RemoteBackend::Requests line(address);
  const Json proof = Json::Members{{"provider", "games"}, {"proof", backend::StandInProof::Sign(Key, "ann")}};
  const std::string token =
      line.Handle({Operation::SignInWithCredential, {}, proof}).body["token"].AsString();
  const auto write = [&](backend::Path path, std::string_view children) {
    const Json body = Json::Members{{"children", Json::Parse(children)}};
    ASSERT_EQ(line.Handle({Operation::UpdateTree, std::move(path), body, token}).status, Status::Ok);
  };

  {
    RemoteBackend::Pushes pushes(address);
    pushes.Listen(1, {"chat", "room"}, token);
    pushes.Listen(2, {"chat", "room"}, "");
    auto heard = HearUntil(pushes, [](const auto& heard) { return heard.size() >= 2; });
    ASSERT_EQ(heard.size(), 2u);
    for (const auto& news : heard) {
      EXPECT_EQ(news.response.status, news.listener == 1 ? Status::Ok : Status::PermissionDenied);
    }

    // A listener hears the state of its node after a write, not each step: writes that come faster than
    // its reads are heard together. So each write here waits for what it makes heard.
    write({"chat", "room"}, R"({"a":"hi"})");
    heard = HearUntil(pushes, [](const auto& heard) { return !heard.empty(); });
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(ValueOf(heard[0]), R"({"a":"hi"})");
    write({"chat", "elsewhere"}, R"({"a":"hi"})");
    write({"chat"}, R"({"room":{"a":"hi","b":"there"}})");
    heard = HearUntil(pushes, [](const auto& heard) { return !heard.empty(); });
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].listener, 1);
    EXPECT_EQ(ValueOf(heard[0]), R"({"a":"hi","b":"there"})");

    pushes.StopListening(1);
    pushes.Listen(3, {"chat", "room", "a"}, token);
    HearUntil(pushes, [](const auto& heard) { return !heard.empty(); });
    write({"chat", "room"}, R"({"a":"bye"})");
    heard = HearUntil(pushes, [](const auto& heard) { return !heard.empty(); });
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].listener, 3);
    EXPECT_EQ(ValueOf(heard[0]), R"("bye")");
  }
  front.StopTaking();
  committer.Stop();
  front.Finish(5);
}

// Servers on one database hear one another's writes: here the test itself writes as the operator.
TEST(ServerPush, ListenersHearWritesMadeThroughAnotherServer) {
  const ScratchDatabase scratch;
  if (scratch.address().empty()) GTEST_SKIP() << "No PostgreSQL server: run ./check";
  TempFolder folder;
  ServerProcess::Prepare(folder.path());
  const ServerProcess server(folder.path(), scratch.address());
  backend::Service other({.folder = folder.path(), .database = scratch.address()});

  RemoteBackend::Pushes pushes(server.address());
  pushes.Listen(1, {"main", "config", "halloween"}, "");
  ASSERT_EQ(HearUntil(pushes, [](const auto& heard) { return !heard.empty(); }).size(), 1u);
  other.HandleForOperator(
      {Operation::UpdateTree, {"main", "config"}, Json::Parse(R"({"children":{"halloween":{"start":1}}})")});
  const auto heard = HearUntil(pushes, [](const auto& heard) { return !heard.empty(); });
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_EQ(ValueOf(heard[0]), R"({"start":1})");
}

}  // namespace
}  // namespace pt
