/*
 * Chooses the database for the game's reads and gives them a common way to handle faults. DB()
 * decides afresh at each call, so a change of the remote configuration or of the signed-in user
 * takes effect at the next read.
 */
#include "online/database/DBManager.h"

#include "foundation/catalogue/GameData.h"
#include "online/auth/AuthenticationManager.h"
#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Runtime.h"
#include "platform/services/Device.h"

namespace pt {

REGISTER_COMPONENT(DBManager);

namespace {

bool IsTesterOfThisVersion() {
  const auto account = AuthenticationManager::Instance();
  // Both the version and the user must match, and the id is asked for only once an account exists
  // and has one.
  return GameData::RemoteConfigDevDBVersion() == Device::AppVersion() && account && account->HaveUserId() &&
         Strings::Contains(GameData::RemoteConfigDevUid(), account->UserId());
}

}  // namespace

RealtimeNode DBManager::DB() const {
  if (IsTesterOfThisVersion() || (Runtime::IsDebugBuild() && isDevMode)) return DevDB();
  return RealtimeNode::At(GameData::FirebaseURL());
}

RealtimeNode DBManager::DevDB() { return RealtimeNode::At(GameData::FirebaseDevDBURL()); }
RealtimeNode DBManager::LogDB() { return RealtimeNode::At(GameData::FirebaseLogDBURL()).Child("log"); }

void DBManager::Read(std::string key, std::string errorLine, Action<const Json&> onRead) {
  DB().Child(std::move(key)).Read({this, [errorLine, onRead](const Answer<Json>& answer) {
                                     if (answer.faulted()) Log::Error(errorLine);
                                     // An answer that is neither ok nor faulted ends without a log
                                     // line and without `onRead`.
                                     if (answer.ok()) onRead(answer.value);
                                   }});
}

}  // namespace pt
