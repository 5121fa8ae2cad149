// What the game has told the backend, looked at as its operator: past the access rules, and with the line cut
// too.

#include <fmt/format.h>

#include "platform/scene/Jobs.h"
#include "platform/services/Auth.h"
#include "platform/services/EmbeddedBackend.h"
#include "platform/services/GameService.h"
#include "platform/services/Reporting.h"
#include "platform/storage/Files.h"
#include "playtest/Playtest.h"
#include "playtest/Registry.h"

namespace pt {
namespace {

using backend::Operation;

class Operator {
 public:
  // What the game has already sent must have arrived.
  Operator() { Jobs::WaitUntilIdle(); }

  Json Ask(const backend::Request& request) {
    backend::Response response = service.HandleForOperator(request);
    if (response.status != backend::Status::Ok)
      throw std::runtime_error("the backend refuses: " + response.message);
    return std::move(response.body);
  }

  // The player of this device, whether or not the game has signed in yet.
  std::string PlayerUid() {
    if (!GameService::IsSupported()) {
      if (!Auth::CurrentUser()) throw std::runtime_error("nobody has signed in on this device");
      return Auth::CurrentUser()->uid;
    }
    const Json::Members credential{{"provider", std::string(GameService::Provider())},
                                   {"proof", EmbeddedBackend::AccountName()}};
    const Json grant = Ask({Operation::SignInWithCredential, {}, credential});
    Ask({.operation = Operation::SignOut, .token = grant["token"].AsString()});
    return grant["account"]["uid"].AsString();
  }

 private:
  backend::Service service{EmbeddedBackend::Options()};
};

std::vector<std::string> eventLines;

void PutCloudSave(Playtest& playtest, const std::string& file) {
  if (!playtest.isFirstStart()) return;
  const auto text = Files::ReadText(file);
  if (!text) throw std::invalid_argument("there is no file " + file);
  Operator backend;
  backend.Ask({Operation::MergeDocument,
               {"users", backend.PlayerUid()},
               Json::Members{{"fields", Json::Members{{"save_data", *text}}}}});
}

void PrintCloudSave(Playtest&, const ScriptLine&) {
  Operator backend;
  const Json save =
      backend.Ask({Operation::GetDocument, {"users", backend.PlayerUid()}})["fields"]["save_data"];
  try {
    fmt::print("{}\n", Json::Parse(save.AsString()).Dump());
  } catch (const JsonError&) {
    // No save prints as null, and a text that is no JSON as a JSON string.
    fmt::print("{}\n", save.Dump());
  }
}

void PrintAudit(Playtest&, const ScriptLine&) {
  Operator backend;
  const std::string uid = backend.PlayerUid();
  const Json log = backend.Ask({Operation::ReadTree, {"log", "log"}})["value"];
  if (log.isNull()) return;
  for (const auto& [month, players] : log.members()) {
    if (players[uid].isNull()) continue;
    for (const auto& [key, parameters] : players[uid].members()) {
      Json::Members line = parameters.members();
      line.emplace(line.begin(), "key", key);
      fmt::print("{}\n", Json(line).Dump());
    }
  }
}

void PrintEvents(Playtest&, const ScriptLine&) {
  for (const std::string& line : eventLines) fmt::print("{}\n", line);
}

const Preparation watchEvents([](Playtest&) {
  eventLines.clear();
  Analytics::SetObserver([](AnalyticsSink sink, const std::string& event, const Json& parameters) {
    if (sink == AnalyticsSink::Main)
      eventLines.push_back(Json(Json::Members{{"name", event}, {"params", parameters}}).Dump());
  });
});

const Option cloudSave("--cloud-save", "FILE", "a save text to put in the account's cloud document",
                       PutCloudSave);
const Command printCloudSave("print cloud-save", "", "the account's cloud save, or null", PrintCloudSave);
const Command printEvents("print events", "", "each analytics event so far", PrintEvents);
const Command printAudit("print audit", "", "each entry of the account's audit log: key, p0, p1...",
                         PrintAudit);

}  // namespace
}  // namespace pt
