/*
 * Tests sign-in, documents, realtime nodes and remote config against the backend that runs inside
 * the game. Requests are made through the client classes, and their answers arrive while the
 * runtime steps, where callbacks collect them in heard for comparison in order. Restart stands for
 * quitting and launching again, so what is found afterwards was kept outside the runtime. Operate
 * changes backend data directly, without passing through the client under test.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "backend/StandInProof.h"
#include "platform/scene/Runtime.h"
#include "platform/services/Auth.h"
#include "platform/services/Documents.h"
#include "platform/services/EmbeddedBackend.h"
#include "platform/services/RealtimeNode.h"
#include "platform/services/RemoteConfig.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Settings.h"
#include "support/Surroundings.h"

namespace pt {
namespace {

using backend::Operation;
using testing::ElementsAre;

// Derives from Object so that a test can name itself as the owner of the callbacks it hands to the
// client.
class BackendClient : public testing::Test, public Object {
 protected:
  // Replaces the runtime alone: the old one is torn down completely before the new one starts,
  // while surroundings and heard carry over.
  void Restart() {
    runtime.reset();
    runtime.emplace();
  }

  // The step delivers the sign-in answer; before it there may be no current user to take the uid
  // from. The uid is element 1 of the returned path, which tests compare later.
  BackendPath SignIn() {
    Auth::SignInAnonymously({});
    runtime->Step();
    return {"users", Auth::CurrentUser()->uid};
  }

  // Opens its own service on the same options as the embedded backend, so it works even while the
  // device is set offline. ASSERT_EQ returns from this function only, so the calling test goes on
  // after a failure.
  static void Operate(Operation operation, BackendPath path, std::string_view body) {
    backend::Service service(EmbeddedBackend::Options());
    ASSERT_EQ(service.HandleForOperator({operation, std::move(path), Json::Parse(body)}).message, "");
  }

  // Declared before runtime, so it is set up first and outlives it.
  Surroundings surroundings;
  std::optional<Runtime> runtime{std::in_place};
  std::vector<std::string> heard;
};

TEST_F(BackendClient, EveryRequestGetsOneAnswerInALaterFrame) {
  Backend::SetMishaps([](const backend::Request& request) -> Backend::Mishap {
    if (request.path[1] == "slow") return {.delaySeconds = 2};
    return {request.path[1] == "cancelled" ? BackendStatus::Cancelled : BackendStatus::Ok};
  });
  for (const std::string node : {"slow", "config", "cancelled", "notice_text"}) {
    // Goes offline just before the last request. The earlier ones are still unanswered then, yet
    // keep their own outcomes.
    Device::SetNetworkReachable(node != "notice_text");
    RealtimeNode("main").Child(node).Read(
        {this, [this](const Answer<Json>& answer) { heard.push_back(EnumName(answer.status)); }});
  }
  EXPECT_THAT(heard, ElementsAre());
  runtime->RunFor(1);
  EXPECT_THAT(heard, ElementsAre("Ok", "Cancelled", "Unavailable"));
  runtime->RunFor(2);
  // The mishap only delayed the slow request, so once its two seconds are over it gets the answer
  // it would have had anyway, a refusal.
  EXPECT_THAT(heard, ElementsAre("Ok", "Cancelled", "Unavailable", "PermissionDenied"));
}

TEST_F(BackendClient, AWriteMadeJustBeforeQuittingLandsAndTheUserIsRemembered) {
  const BackendPath document = SignIn();
  Documents::Merge(document, {{"save_data", "last words"}});
  // No step runs between the merge and the restart, so the write has to survive the teardown of
  // the runtime.
  Restart();
  EXPECT_EQ(Auth::CurrentUser()->uid, document[1]);
  Documents::Get(document, {this, [this](const Answer<Document>& answer) {
                              heard.push_back(answer.value.fields.Dump());
                            }});
  runtime->Step();
  EXPECT_THAT(heard, ElementsAre(R"({"save_data":"last words"})"));

  using std::filesystem::perms;
  // Compared for equality, so any further permission bit on the session file fails the test.
  EXPECT_EQ(status(DataFolder::Path("session.json")).permissions(), perms::owner_read | perms::owner_write);
}

TEST_F(BackendClient, ASessionThatTheBackendDoesNotKnowIsForgotten) {
  const BackendPath document = SignIn();
  // The restarted game finds its saved session but a backend in a different folder, where this
  // user was never made.
  Settings::Override(Settings::BackendDir, DataFolder::Path("another backend"));
  Restart();
  Documents::Get(document, {});
  runtime->Step();
  EXPECT_FALSE(Auth::CurrentUser());
}

TEST_F(BackendClient, RacingTransactionsRunAgain) {
  const BackendPath document = SignIn();
  // A missing document counts as zero, so the first run writes 1. The function may run again with
  // a newer read, so its result depends on nothing but its argument.
  const auto increment = [](const Document& read) {
    return Documents::Fields{{"save_data", read.exists() ? read.fields["save_data"].AsInt() + 1 : 1}};
  };
  // All three start before any step, so they compete for one document. Had two of them both read 1
  // and been accepted, "2" would appear twice and "3" not at all.
  for (int i = 0; i < 3; ++i) {
    Documents::RunTransaction(document, increment, {this, [this](const Answer<Json>& answer) {
                                                      heard.push_back(answer.value["save_data"].Dump());
                                                    }});
  }
  runtime->RunFor(1);
  EXPECT_THAT(heard, ElementsAre("1", "2", "3"));
}

TEST_F(BackendClient, AListenerHearsEachChangeOnceAndOutlivesAFailure) {
  const int listener = RealtimeNode("main").Child("config").Child("news").Listen(
      {this, [this](const Answer<Json>& answer) {
         heard.push_back(answer.ok() ? answer.value.Dump() : "failed");
       }});
  runtime->RunFor(2);
  Device::SetNetworkReachable(false);
  // Written while the client is offline, so the listener can learn of it only after the network
  // returns.
  Operate(Operation::UpdateTree, {"main", "config"}, R"({"children":{"news":{"a":1}}})");
  runtime->RunFor(2);
  Device::SetNetworkReachable(true);
  runtime->RunFor(2);
  RealtimeNode::StopListening(listener);
  Operate(Operation::UpdateTree, {"main", "config"}, R"({"children":{"news":2}})");
  runtime->RunFor(2);
  // Two quiet seconds still give a single "null", the outage gives a single "failed", and the
  // value 2 is missing because listening had stopped by then.
  EXPECT_THAT(heard, ElementsAre("null", "failed", R"({"a":1})"));

  const std::string earlier = RealtimeNode::NewPushKey();
  EXPECT_LT(earlier, RealtimeNode::NewPushKey());
}

TEST_F(BackendClient, RemoteValuesCountOnceActivatedAndAreKept) {
  Operate(Operation::MergeDocument, backend::RemoteConfigPath(), R"({"fields":{"auto_save_min":"2.5"}})");
  RemoteConfig::SetDefaults({{"island5_open", false}, {"unpublished", 3}});
  RemoteConfig::Fetch({});
  runtime->Step();
  // The fetched values have arrived but are not activated, so the default still answers.
  EXPECT_FALSE(RemoteConfig::GetBool("island5_open"));
  RemoteConfig::Activate();
  EXPECT_EQ(RemoteConfig::GetLong("unpublished"), 3);

  Restart();
  RemoteConfig::SetDefaults({{"island5_open", false}});
  // Nothing is fetched after the restart, so true can come only from the values kept at
  // activation, which win over the default of false.
  EXPECT_TRUE(RemoteConfig::GetBool("island5_open"));
  EXPECT_EQ(RemoteConfig::GetDouble("auto_save_min"), 2.5);
  EXPECT_EQ(RemoteConfig::GetString("never_published"), "");
}

// The backend inside the game checks proofs as a server does: only what its key signed signs in. The key is
// the setting a server shares, or else one made once for the backend folder that only its owner can read.
TEST_F(BackendClient, OnlyAProofSignedWithTheBackendsKeySignsIn) {
  const std::string key = EmbeddedBackend::GameServiceKey();
  ASSERT_GE(key.size(), 32u);
  EXPECT_EQ(EmbeddedBackend::GameServiceKey(), key);
  const auto kept = std::filesystem::status(EmbeddedBackend::Folder() / "game_service.key").permissions();
  EXPECT_EQ(kept & (std::filesystem::perms::group_all | std::filesystem::perms::others_all),
            std::filesystem::perms::none);

  backend::Service service(EmbeddedBackend::Options());
  const auto signIn = [&service](const std::string& provider, const std::string& proof) {
    return service
        .Handle(
            {Operation::SignInWithCredential, {}, Json::Members{{"provider", provider}, {"proof", proof}}})
        .status;
  };
  // The last of these is a properly made proof for the same player, so only the differing key can
  // get it refused.
  for (const std::string& madeUp : {std::string("not-a-token"), std::string("player"),
                                    backend::StandInProof::Sign("another key", "player")})
    EXPECT_EQ(signIn("custom_token", madeUp), backend::Status::Unauthenticated) << madeUp;
  EXPECT_EQ(signIn("custom_token", backend::StandInProof::Sign(key, "player")), backend::Status::Ok);

  Settings::Override(Settings::GameServiceKey, "the key that a server shares");
  EXPECT_EQ(EmbeddedBackend::GameServiceKey(), "the key that a server shares");
}

}  // namespace
}  // namespace pt
