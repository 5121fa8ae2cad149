// Two small backend scenes. The document-store scene reads the shared test document users/info and writes a
// small player record into it twice, the second time with one more field; the store of that record is a
// stub that keeps nothing. The remote-configuration scene lists the defaults that the game would set and
// checks that the online services start; its refresh button does nothing.

#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/base/Record.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Routine.h"
#include "platform/services/Device.h"
#include "platform/services/Documents.h"
#include "platform/services/OnlineServices.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace pt {

struct PlayerColor {
  float r = 0, g = 0, b = 0, a = 0;
  RECORD_FIELDS(r, g, b, a)
  bool operator==(const PlayerColor&) const = default;
};

// The defaulted comparison covers every field, the colour's four parts included, so a field added
// here counts in UpdatePlayer's check for changes at once.
struct PlayerDataStoreTest {
  std::string Name;
  PlayerColor Color;
  int32_t Resource = 0;
  RECORD_FIELDS(Name, Color, Resource)
  bool operator==(const PlayerDataStoreTest&) const = default;
};

namespace {

// Two separate tests share this component: a button that asks whether a save exists, and a chain
// of one read and two writes that starts by itself once the online services have answered.
class DocumentStoreTest : public Component {
 public:
  const PlayerDataStoreTest& PlayerData() const { return player; }
  const std::string& Name() const { return player.Name; }
  const PlayerColor& Color() const { return player.Color; }
  int32_t Resource() const { return player.Resource; }

  void SetResource(int32_t resource) {
    // Setting the value it already has is not a change, so the listeners are not called.
    if (resource == player.Resource) return;
    player.Resource = resource;
    OnPlayerUpdated();
  }
  void UpdatePlayer(const PlayerDataStoreTest& record) {
    if (record == player) return;
    // Stored before the call, so that listeners reading PlayerData see the new record.
    player = record;
    OnPlayerUpdated();
  }

  // The record's store keeps nothing: loading finds no record and there is never a save.
  static void LoadPlayer(Action<const PlayerDataStoreTest*> onDone) { onDone(nullptr); }
  static void SaveExists(Action<bool> onDone) { onDone(false); }
  static void SavePlayer(const PlayerDataStoreTest&) {}
  static void EraseSave() {}
  void HandlePlayerUpdated() {}

  Action<> OnPlayerUpdated;

 protected:
  void OnCreate() override {
    Bind<Button>("saveExistsButton")->onClick.Add(this, [this] { StartRoutine(saveCheck, CheckSave()); });
    OnlineServices::Initialize("development", {this, [this](const std::string& error) {
                                                 // A start-up error is only logged. The document test
                                                 // runs either way and reports what the backend then
                                                 // answers.
                                                 if (!error.empty()) Log::Error(error);
                                                 RunDocumentTest();
                                               }});
  }
  void OnStart() override { StartRoutine(Starting()); }

 private:
  // The co_return is what makes this a coroutine; it finishes without waiting for anything.
  static Routine Starting() { co_return; }

  // Asks the store whether a save exists, waits for the answer, and says which.
  Routine CheckSave() {
    // Empty means not answered yet, which a plain bool could not tell from "no save". It is shared
    // because both the callback and the waiting routine hold it, and neither has to outlive the
    // other.
    auto answered = std::make_shared<std::optional<bool>>();
    SaveExists(Unowned{[answered](bool exists) { *answered = exists; }});
    // SaveExists answers within the call, so the condition already holds here. The wait matters
    // for a store that answers later.
    co_await Until([answered] { return answered->has_value(); });
    // The first star reaches through the shared pointer and the second through the optional. With
    // this store the answer is always "No Save".
    Say(**answered ? "SaveExist" : "No Save");
    // Kept as the last step, so that nothing in the routine runs after its handle is cleared.
    saveCheck = {};
  }

  void Say(const std::string& text) {
    Log::Info(text);
    outputString->SetText(text);
  }

  // A refusal ends the test, as the backend gives it; nothing more is said.
  void RunDocumentTest() {
    // Assigned directly and not through UpdatePlayer, so OnPlayerUpdated is not called for the
    // test record.
    player = {"Heheheab", {1, 0, 0, 1}, 3346};
    Documents::Get({"users", "info"}, {this, [this](const Answer<Document>& answer) {
                                         if (!answer.ok()) return Log::Info("read: " + answer.ToString());
                                         Log::Info("fields: " + answer.value.fields.Dump());
                                         Documents::Fields fields{{"userInfo", ToJsonText(player)}};
                                         // The fields are copied into the callback, because this
                                         // function has returned by the time the second write
                                         // needs them. That write starts only after the first has
                                         // succeeded, which fixes their order.
                                         Documents::Set({"users", "info"}, fields,
                                                        {this, [this, fields](const Outcome& first) {
                                                           if (!first.ok())
                                                             return Log::Info(first.ToString());
                                                           WriteAgain(fields);
                                                         }});
                                       }});
  }

  void WriteAgain(Documents::Fields fields) {
    // Added to this function's own copy, so the second write carries two fields, userInfo and
    // test.
    fields.emplace_back("test", "ttt");
    Documents::Set({"users", "info"}, fields, {this, [this](const Outcome& second) {
                                                 if (!second.ok()) return Log::Info(second.ToString());
                                                 // The path appears on the screen only when the read
                                                 // and both writes went through; a refusal along the
                                                 // way shows up in the log alone.
                                                 Say("users/info");
                                               }});
  }

  PlayerDataStoreTest player;
  RoutineHandle saveCheck;
  Bound<Text> outputString{this, "outputString"};
};

REGISTER_COMPONENT(DocumentStoreTest);

class RemoteConfigTest2 : public Component {
 public:
  static constexpr char InstallationDataLog[] = "log_installation_data";

  Json::Members defaults;

 protected:
  void OnCreate() override {
    Bind<Button>("refreshButton")->onClick.Add(this, [] {});
  }
  void OnStart() override {
    // These values are only listed; this scene hands them to no service. The review version is the
    // running app's own, and the rest are fixed.
    defaults = {{"ios_review_version", Device::AppVersion()},
                {"game_version_new", "1.0.0"},
                {"force_update_game_version_new", "1.0.0"},
                {"db_log_level", 2},
                {"use_number_format_alphabet", false},
                {"draw_lots_on", false},
                {"always_show_suggestion", false},
                {InstallationDataLog, false},
                {"dev_db_version", "1.0.0"},
                {"sng_on_5", true},
                {"attendance7_on", true},
                {"use_gpg_login", true}};
    std::string shown;
    // One line for each setting, such as "db_log_level = 2".
    for (const auto& [key, value] : defaults) shown += key + " = " + value.Dump() + "\n";
    outputString->SetText(shown);
    // Started after the list is on the screen, so the defaults can be read even when the services
    // fail. An empty error means success, which is not reported.
    OnlineServices::Initialize("development", {this, [](const std::string& error) {
                                                 if (!error.empty())
                                                   Log::Error("the online services did not start: " + error);
                                               }});
  }

 private:
  Bound<Text> outputString{this, "outputString"};
};

REGISTER_COMPONENT(RemoteConfigTest2);

}  // namespace
}  // namespace pt
