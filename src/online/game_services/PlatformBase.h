#pragma once

// A platform's game service as the game uses it. This base is also the editor's: it never signs in, and keeps
// its saved game in a file of the data folder.

#include <filesystem>
#include <string>

#include "platform/base/Action.h"
#include "platform/base/Bytes.h"

namespace pt {

class PlatformBase : public Object {
 public:
  // Whether it succeeded, and the error.
  using OnAuthenticated = Action<bool, const std::string&>;
  // Empty when there is no saved game.
  using OnLoad = Action<const Bytes&>;

  virtual bool IsAuthenticated() const { return false; }
  virtual void Authenticate(OnAuthenticated callback) {}
  virtual void SignOut();

  // Saves after asking the player, where that is the platform's way.
  virtual void CheckSave();
  virtual void Save();
  virtual void LoadCloudData(OnLoad onLoad);
  const Bytes& GetBytes() const { return loadedData; }
  // Makes the saved game that was read last the player's save.
  void LoadFromCloud();

  virtual void ShowLeaderboard() {}
  virtual void ShowAchievements() {}

 protected:
  static void Alert(const std::string& message, const Action<>& onClose = {});
  static void OnSave(bool success);
  // A request made while another runs is dropped without an answer.
  void SignInToGameService(OnAuthenticated callback, Action<const std::string&> logFailure);

  bool isOnAuthenticating = false;
  Bytes loadedData;
  OnLoad onDataLoaded;

 private:
  static std::filesystem::path savefilePath();
};

}  // namespace pt
