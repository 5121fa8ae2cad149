#pragma once

#include "foundation/singletons/PersistentSingleton.h"
#include "online/remote_config/GameRemoteConfig.h"

namespace pt {

struct CatBaseData;
struct CostumePartData;

// The public chat.
// TODO(social_screens/chat): the channels, and posting these announcements to them.
class UserChatManager : public PersistentSingleton<UserChatManager> {
 public:
  void AnnounceInviteCat(const CatBaseData& cat) {}
  static bool UserChatOn() { return GameRemoteConfig::RemoteConfiguserChatOn(); }

  void AnnounceAchieveMate(const CatBaseData& cat) {}
  void AnnounceGetCostume(const std::string& key, const CostumePartData& costumeData) {}
};

}  // namespace pt
