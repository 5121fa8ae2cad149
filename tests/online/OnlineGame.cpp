/*
 * Runs the game's managers inside one Runtime and acts on them as a player, as a second device and
 * as the backend's operator. Start builds a fresh runtime, and the taps and waits then act on it
 * until Quit destroys it. The uid and the recorded events belong to the fixture and outlive a
 * restart. Start, or a runtime made by hand, has to come before Wait, which dereferences the
 * runtime unchecked.
 */
#include "online/OnlineGame.h"

#include "core/analytics/AnalyticsManager.h"
#include "core/auto_save/AutoSaveManager.h"
#include "core/network/NetworkManager.h"
#include "core/network/NetworkTimeSynchronizer.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/player/PlayData.h"
#include "online/ads/AdManager.h"
#include "online/auth/AuthenticationManager.h"
#include "online/database/DBManager.h"
#include "online/game_services/GameServiceManager.h"
#include "platform/input/Input.h"
#include "platform/scene/Scenes.h"
#include "platform/services/EmbeddedBackend.h"
#include "platform/storage/Preferences.h"
#include "ui/localization/Locale.h"

namespace pt {

using backend::Operation;

OnlineGame::OnlineGame() {
  Analytics::SetObserver([this](AnalyticsSink sink, const std::string& name, const Json& parameters) {
    // Parameters are kept as dumped text, so tests compare plain strings. Nothing here empties the
    // list, so it spans restarts within a test.
    events.emplace_back(sink, name, parameters.Dump());
  });
}

std::string OnlineGame::SaveText(int gems, double hoursPlayed, const Json::Members& changes) {
  Json save = Json::Load("tests/fixtures/saves/island1.json");
  save.Set("gems", gems);
  save.Set("playingTime", TimeSpan::FromHours(hoursPlayed).TotalMilliseconds());
  // Applied last, so a change named "gems" or "playingTime" wins over the two arguments.
  for (const auto& [key, value] : changes) save.Set(key, value);
  return save.Dump();
}

int OnlineGame::GemsIn(const std::string& saveText) {
  // -1 tells "no save at all" from a save that holds 0 gems.
  return saveText.empty() ? -1 : Json::Parse(saveText)["gems"].AsInt();
}

void OnlineGame::Start(const std::string& deviceSave) {
  Quit();
  runtime.emplace();
  reloading = false;
  Runtime::On(Phase::Destruction).Add(this, [this] {
    // The exchange returns the old flag while setting it, so only the first pass that sees
    // progress below 1 starts the held load; later passes find the flag set.
    if (Scenes::progress() < 1 && !std::exchange(reloading, true)) Scenes::LoadHeld("main");
  });
  // Has to be stored before PlayData::Load below. An empty argument leaves the device's own save
  // as it is.
  if (!deviceSave.empty()) Preferences::SetString(PlayData::SaveFileName, deviceSave);
  GameData::Instance().Initialize();
  Locale::Init();

  const Ref<SceneObject> container = SceneObject::Create("ManagerContainer");
  DBManager::CreateWithoutTemplate(container);
  GameServiceManager::CreateWithoutTemplate(container);
  AuthenticationManager::CreateWithoutTemplate(container);
  AnalyticsManager::CreateWithoutTemplate(container);
  Wait(0.5);
  // Asked only after half a second of frames. Without a user id the previous uid stays.
  if (AuthenticationManager::Instance()->HaveUserId()) uid = AuthenticationManager::Instance()->UserId();

  NetworkTimeSynchronizer::CreateWithoutTemplate(container);
  AdManager::CreateWithoutTemplate(container);
  NetworkManager::CreateWithoutTemplate(container);
  container->AddComponent<AutoSaveManager>();
  popups = Templates::Instantiate<PopupManager>("ui/PopupLayers");
  PlayData::Load();
  Wait(0.5);
}

void OnlineGame::Tap(const std::string& name) {
  Ref<Button> topmost;
  for (const Ref<Button>& button : FindAllOfType<Button>()) {
    // No break here: the last match wins, and that one counts as topmost.
    if (button->name() == name) topmost = button;
  }
  // A failed assertion leaves only Tap; the calling test runs on.
  ASSERT_TRUE(topmost) << name << " is not on the screen";
  InputFeed::Press(0, topmost->widget().ScreenPosition());
  InputFeed::Release(0, topmost->widget().ScreenPosition());
  Wait(0.5);
}

void OnlineGame::PressBack() {
  InputFeed::SetKey(Key::Escape, true);
  InputFeed::SetKey(Key::Escape, false);
  Wait(0.5);
}

std::string OnlineGame::TextOf(const std::string& parent, const std::string& name) {
  return SceneObject::FindInScene(parent)
      ->FindDescendant(name, Search::ActiveOnly)
      ->GetComponent<Text>()
      ->text();
}

Json OnlineGame::Operate(Operation operation, BackendPath path, Json::Members body) {
  const backend::Response response = backend::Service(EmbeddedBackend::Options())
                                         .HandleForOperator({operation, std::move(path), std::move(body)});
  EXPECT_EQ(response.message, "");
  return response.body;
}

void OnlineGame::Publish(const std::string& key, Json value) {
  Operate(Operation::MergeDocument, backend::RemoteConfigPath(),
          {{"fields", Json::Members{{key, std::move(value)}}}});
}

void OnlineGame::PutInCloud(const std::string& saveText) {
  // The start on the tablet sets the uid that OverwriteCloud writes under. Afterwards no runtime
  // exists, so the test has to call Start on the phone itself.
  surroundings.UseDevice("tablet");
  Start();
  OverwriteCloud(saveText);
  Quit();
  surroundings.UseDevice("phone");
}

void OnlineGame::OverwriteCloud(const std::string& saveText) const {
  Operate(Operation::MergeDocument, {"users", uid}, {{"fields", Json::Members{{"save_data", saveText}}}});
}

std::string OnlineGame::CloudSave() const {
  const Json save = Operate(Operation::GetDocument, {"users", uid})["fields"]["save_data"];
  return save.isNull() ? "" : save.AsString();
}

std::string OnlineGame::DeviceSave() { return PlayData::GetRawJsonString(); }

std::vector<std::string> OnlineGame::Events(const std::string& name, AnalyticsSink sink) const {
  std::vector<std::string> found;
  for (const auto& [heardBy, heardName, parameters] : events) {
    if (heardBy == sink && heardName == name) found.push_back(parameters);
  }
  return found;
}

}  // namespace pt
