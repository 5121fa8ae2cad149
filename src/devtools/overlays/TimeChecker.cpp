/*
 * Builds a block of status text from the clocks, the database, the remote settings and the
 * player's data, and keeps a label in step with it. Each update builds the whole text and compares
 * it with the last one handed over. The label is active in debug builds alone, but the text is
 * worked out in the others too.
 */
#include "devtools/overlays/TimeChecker.h"

#include "core/network/NetworkManager.h"
#include "core/network/NetworkTimeSynchronizer.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/player/PlayData.h"
#include "online/database/DBManager.h"
#include "platform/base/Clock.h"
#include "platform/base/EnumNames.h"
#include "platform/base/Format.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Runtime.h"
#include "platform/services/Device.h"

namespace pt {

REGISTER_COMPONENT(TimeChecker);

std::string TimeChecker::Describe() {
  std::string text = NetworkTimeSynchronizer::Synced()
                         ? Format("utc(network) - {0}\n", NetworkManager::GetCurrentTime().ToString()) +
                               Format("utc(local) - {0}", Clock::UtcNow().ToString())
                         : std::string("utc(network) - not synced\nutc(local) - not synced");
  const Ref<DBManager> database = DBManager::Instance();
  // With no database manager yet, this reads as False.
  const bool devDB = database && database->DB() == DBManager::DevDB();
  text += Format("\nis dev DB: {0}", devDB ? "True" : "False");
  const std::string version = Device::AppVersion();
  const std::string devVersion = GameData::RemoteConfigDevDBVersion();
  // The versions are compared as plain text, so "1.2" against "1.2.0" reads False.
  text += "\nforce dev db: " + devVersion + Format("({0})", devVersion == version ? "True" : "False");
  const std::string review = GameData::RemoteConfigIOSReview_version();
  text += "\niOS Review: " + review + Format("({0})", review == version ? "True" : "False");
  text += "\nDeco SS Effects: ";
  // The effects belong to the player's data, so before that is there the heading stands alone.
  if (PlayData::HasMyData()) {
    const auto& effects = PlayData::MyData().CurrentDecoEffects();
    // The separator goes before every effect but the first.
    for (size_t i = 0; i < effects.size(); ++i) text += (i ? ", \n" : "") + std::string(EnumName(effects[i]));
  }
  return text;
}

void TimeChecker::OnCreate() { timeText->SetActive(Runtime::IsDebugBuild()); }

// Written anew every frame, but handed to the label only when it reads differently: once a second.
void TimeChecker::OnUpdate() {
  std::string text = Describe();
  if (text == shown) return;
  timeText->SetText(text);
  // The move empties text, so it has to come after the label is set.
  shown = std::move(text);
}

}  // namespace pt
