#pragma once

#include "foundation/singletons/PersistentSingleton.h"

namespace pt {

// TODO(online/auth): sign-in and the cloud save.
class AuthenticationManager : public PersistentSingleton<AuthenticationManager> {
 public:
  std::string UserId() const { return ""; }
  void ServerDataUseChecked() {}
  void OnPlayDataLoaded() { loadedData.clear(); }
  void SaveData(const std::string& json, Action<> onSuccess = {}) {}

  std::string loadedData;
};

}  // namespace pt
