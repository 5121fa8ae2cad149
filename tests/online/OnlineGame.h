#pragma once

#include <gmock/gmock.h>

#include <optional>

#include "platform/base/Json.h"
#include "platform/scene/Runtime.h"
#include "support/Surroundings.h"
#include "ui/popups/PopupManager.h"

namespace pt {

// The online side of the game with the popups, but without an island, started and restarted on any number of
// devices that share one backend.
class OnlineGame : public testing::Test, public Object {
 public:
  // A remote setting, for the game's next fetch.
  static void Publish(const std::string& key, Json value);

 protected:
  OnlineGame();

  // A save that is past the tutorial, told apart from others by its gems.
  static std::string SaveText(int gems, double hoursPlayed, const Json::Members& changes = {});
  static int GemsIn(const std::string& saveText);

  // Quits if need be, signs in and loads the save. `deviceSave` is put on the device first.
  void Start(const std::string& deviceSave = "");
  void Quit() { runtime.reset(); }
  void Wait(double seconds) { runtime->RunFor(seconds); }

  // The topmost button with that name, as a finger would press it.
  void Tap(const std::string& name);
  void PressBack();
  static bool Shows(const std::string& name) { return static_cast<bool>(SceneObject::FindInScene(name)); }
  static std::string TextOf(const std::string& parent, const std::string& name);

  // The backend as its operator sees it.
  static Json Operate(backend::Operation operation, BackendPath path, Json::Members body = {});
  // Plays on another device until the cloud holds this text.
  void PutInCloud(const std::string& saveText);
  void OverwriteCloud(const std::string& saveText) const;
  std::string CloudSave() const;
  static std::string DeviceSave();

  // The parameters of each analytics event with that name.
  std::vector<std::string> Events(const std::string& name, AnalyticsSink sink = AnalyticsSink::Main) const;

  Surroundings surroundings;
  std::optional<Runtime> runtime;
  Ref<PopupManager> popups;
  // Of the account that signed in last.
  std::string uid;
  // The game has asked for the island to be built anew. The fixture holds that load back.
  bool reloading = false;

 private:
  std::vector<std::tuple<AnalyticsSink, std::string, std::string>> events;
};

}  // namespace pt
