// What the game has told the backend, looked at as its operator: past the access rules, and with the line cut
// too. And the world around the game that a player cannot reach: other devices, a failing backend, the ads.

#include <fmt/format.h>

#include "backend/StandInProof.h"
#include "foundation/player/PlayData.h"
#include "platform/base/Strings.h"
#include "platform/scene/Jobs.h"
#include "platform/services/Auth.h"
#include "platform/services/EmbeddedBackend.h"
#include "platform/services/GameService.h"
#include "platform/services/Reporting.h"
#include "platform/services/StandInAds.h"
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
                                   {"proof", backend::StandInProof::Sign(EmbeddedBackend::GameServiceKey(),
                                                                         EmbeddedBackend::AccountName())}};
    const Json grant = Ask({Operation::SignInWithCredential, {}, credential});
    Ask({.operation = Operation::SignOut, .token = grant["token"].AsString()});
    return grant["account"]["uid"].AsString();
  }

 private:
  // The driver's own look goes where the game's requests go: the game's own backend, or the file of the
  // server that the driver started, or that server's database.
  static backend::ServiceOptions Options() {
    backend::ServiceOptions options = EmbeddedBackend::Options();
    options.database = ServerDatabase();
    if (!options.database.empty()) options.prepare = false;
    return options;
  }

  backend::Service service{Options()};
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

// A gift box as operators write it into the account's document: the file's text, whole.
void PutGiftBox(Playtest&, const ScriptLine& line) {
  const auto text = Files::ReadText(line.arguments[0]);
  if (!text) throw std::invalid_argument("there is no file " + line.arguments[0]);
  Operator backend;
  backend.Ask({Operation::MergeDocument,
               {"users", backend.PlayerUid()},
               Json::Members{{"fields", Json::Members{{"gift_data", *text}}}}});
}

// Operators' data, in the form of the backend's published trees: each member of the file's object is a node
// path and its new value, null to remove it. The players' database and its development copy both change.
void PutTreeNodes(Playtest&, const ScriptLine& line) {
  const auto text = Files::ReadText(line.arguments[0]);
  if (!text) throw std::invalid_argument("there is no file " + line.arguments[0]);
  const Json nodes = Json::Parse(*text);
  if (!nodes.isObject()) throw std::invalid_argument("the file holds no object of node paths");
  Operator backend;
  for (const auto& [path, value] : nodes.members()) {
    std::vector<std::string> steps = Strings::Split(path, '/');
    const std::string leaf = steps.back();
    steps.pop_back();
    // The chat's tree is an instance of its own; the other nodes go into both of the game's.
    const bool chat = !steps.empty() && steps.front() == "chat";
    for (const char* instance : {"main", "dev"}) {
      if (chat && std::string_view(instance) == "dev") break;
      backend::Path parent = chat ? backend::Path{} : backend::Path{instance};
      parent.insert(parent.end(), steps.begin(), steps.end());
      backend.Ask({Operation::UpdateTree, parent, Json::Members{{"children", Json::Members{{leaf, value}}}}});
    }
  }
}

// The save text of a file, as another device or an operator would have put it in the cloud.
void PutCloudSaveNow(Playtest&, const ScriptLine& line) {
  const auto text = Files::ReadText(line.arguments[0]);
  if (!text) throw std::invalid_argument("there is no file " + line.arguments[0]);
  Json save = Json::Parse(*text);
  if (line.arguments.size() > 1) {
    const std::string& flag = line.arguments[1];
    if (flag != "forceDownloadCloudData" && flag != "requireDownloadCloudData")
      throw std::invalid_argument("the flag is forceDownloadCloudData or requireDownloadCloudData");
    save.Set(flag, true);
  }
  Operator backend;
  backend.Ask({Operation::MergeDocument,
               {"users", backend.PlayerUid()},
               Json::Members{{"fields", Json::Members{{"save_data", save.Dump()}}}}});
}

// What each kind of request meets on its way, from now on and across restarts.
std::map<Operation, Backend::Mishap>& Mishaps() {
  static std::map<Operation, Backend::Mishap> mishaps;
  return mishaps;
}

void SetMishap(Operation operation, Backend::Mishap mishap) {
  Mishaps()[operation] = mishap;
  Backend::SetMishaps([](const backend::Request& request) {
    const auto found = Mishaps().find(request.operation);
    return found == Mishaps().end() ? Backend::Mishap{} : found->second;
  });
}

Operation OperationNamed(const std::string& name) {
  const auto operation = ParseEnum<Operation>(name);
  if (!operation) throw std::invalid_argument("the backend has no operation " + name);
  return *operation;
}

void FailRequests(Playtest&, const ScriptLine& line) {
  const auto status =
      ParseEnum<backend::Status>(line.arguments.size() > 1 ? line.arguments[1] : "Unavailable");
  if (!status || *status == backend::Status::Ok) throw std::invalid_argument("that is no failure");
  SetMishap(OperationNamed(line.arguments[0]), {.status = *status});
}

void SlowRequests(Playtest&, const ScriptLine& line) {
  SetMishap(OperationNamed(line.arguments[0]), {.delaySeconds = line.Seconds(1)});
}

void MendBackend(Playtest&, const ScriptLine&) {
  Mishaps().clear();
  Backend::SetMishaps(nullptr);
}

void ScriptAdsAs(const std::string& how) {
  StandInAds& ads = StandInAds::Instance();
  if (how == "no-fill") {
    ads.fills = false;
  } else if (how == "fill") {
    ads.fills = true;
  } else if (how == "expire") {
    ads.expired = true;
  } else if (how == "fail") {
    ads.showing = StandInAds::Showing::Fail;
  } else if (how == "close-early") {
    ads.showing = StandInAds::Showing::CloseEarly;
  } else if (how == "card") {
    ads.fills = true;
    ads.expired = false;
    ads.showing = StandInAds::Showing::Card;
  } else {
    throw std::invalid_argument("ads are no-fill, fill, expire, fail, close-early or card");
  }
}

void ScriptAds(Playtest&, const ScriptLine& line) { ScriptAdsAs(line.arguments[0]); }

// The "save_data" field of the player's document: null when there is none.
Json CloudSaveField() {
  Operator backend;
  return backend.Ask({Operation::GetDocument, {"users", backend.PlayerUid()}})["fields"]["save_data"];
}

void PrintCloudSave(Playtest&, const ScriptLine&) {
  const Json save = CloudSaveField();
  try {
    fmt::print("{}\n", Json::Parse(save.AsString()).Dump());
  } catch (const JsonError&) {
    // No save prints as null, and a text that is no JSON as a JSON string.
    fmt::print("{}\n", save.Dump());
  }
}

std::string CloudSaveText() {
  const Json save = CloudSaveField();
  return save.isString() ? save.AsString() : "";
}

// Compares one member of a save, as JSON, so that numbers read as they are written.
void ExpectSaveField(Playtest&, const ScriptLine& line) {
  const std::string& where = line.arguments[0];
  std::string text;
  if (where == "own") {
    text = PlayData::HasMyData() ? PlayData::ToJson() : "";
  } else if (where == "device") {
    text = PlayData::GetRawJsonString();
  } else if (where == "cloud") {
    text = CloudSaveText();
  } else {
    throw std::invalid_argument("the save is own, device or cloud");
  }
  if (text.empty()) throw std::runtime_error("there is no " + where + " save");
  const Json save = Json::Parse(text);
  // A path goes into members and, by number, into lists: "eventLevels/0".
  const Json* value = &save;
  for (const std::string& step : Strings::Split(line.arguments[1], '/')) {
    if (value->isArray()) {
      const std::optional<int> index = Strings::TryParseInt(step);
      value = index && *index >= 0 && *index < std::ssize(value->items()) ? &value->items()[*index] : nullptr;
    } else {
      value = value->isObject() ? value->Find(step) : nullptr;
    }
    if (!value) break;
  }
  const std::string found = value ? value->Dump() : "nothing";
  if (found != line.arguments[2])
    throw std::runtime_error(fmt::format("the {} save holds {} there", where, found));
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
const Command putGiftBox("gift put", "FILE",
                         "a gift box text for the account's document, as operators write it", PutGiftBox);
const Command putTree("tree put", "FILE",
                      "writes the operators' nodes of the file, a JSON object of node paths and their values "
                      "(those of chat/ in the chat's tree)",
                      PutTreeNodes, Command::Needs::Nothing);
const Command printCloudSave("print cloud-save", "", "the account's cloud save, or null", PrintCloudSave);
const Command putCloudSave("cloud put", "FILE [FLAG]",
                           "puts that save in the account's cloud document, with FLAG set if given",
                           PutCloudSaveNow);
const Command device(
    "device", "NAME [SAVE]",
    "quits, and starts a new device with the same backend and account, and SAVE on it, or picks up the "
    "device of that name again",
    [](Playtest& playtest, const ScriptLine& line) {
      playtest.SwitchDevice(line.arguments[0], line.arguments.size() > 1 ? line.arguments[1] : "");
    },
    Command::Needs::Nothing);
const Command failBackend("backend fail", "OPERATION [STATUS]",
                          "that kind of request fails from now on (Unavailable, Cancelled, Internal...)",
                          FailRequests, Command::Needs::Nothing);
const Command slowBackend("backend slow", "OPERATION SECONDS", "that kind of request takes so long to answer",
                          SlowRequests, Command::Needs::Nothing);
const Command mendBackend("backend mend", "", "every request goes through again", MendBackend,
                          Command::Needs::Nothing);
const Option adsOption("--ads", "HOW", "the stand-in ads from each start on, as the command `ads` sets them",
                       [](Playtest&, const std::string& how) { ScriptAdsAs(how); });
const Command ads("ads", "HOW", "the stand-in ads: no-fill, fill, expire, fail, close-early or card",
                  ScriptAds, Command::Needs::Nothing);
const Command expectSave("expect-save", "own|device|cloud FIELD[/KEY|/INDEX...] VALUE",
                         "that member of the save reads VALUE, as JSON", ExpectSaveField);
const Command printEvents("print events", "", "each analytics event so far", PrintEvents);
const Command printAudit("print audit", "", "each entry of the account's audit log: key, p0, p1...",
                         PrintAudit);

}  // namespace
}  // namespace pt
