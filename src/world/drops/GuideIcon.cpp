/*
 * Checks every 0.3 seconds whether the current guide is one of this icon's two types, and shows
 * the icon accordingly. With a blank id that match is enough. Otherwise the id must also pass a
 * check of the free reward or of a numbered slot's phase.
 */
#include "world/drops/GuideIcon.h"

#include "foundation/player/PlayData.h"
#include "foundation/save/SaveRecords.h"
#include "platform/base/Strings.h"
#include "platform/scene/ComponentRegistry.h"

namespace pt {
namespace {

constexpr float RefreshSeconds = 0.3f;

// Whether the slot whose number follows the word in the id is in that phase.
template <class Slots, class Phase>
bool IsSlotIn(const Slots& slots, const std::string& id, std::string_view word, Phase phase) {
  // "marina2" leaves "2", which needs at least three slots. A missing number or one out of range
  // gives false.
  const std::optional<int> slot = Strings::TryParseInt(Strings::Replace(id, word, ""));
  return slot && *slot >= 0 && *slot < std::ssize(slots) && slots[*slot]->phase == phase;
}

}  // namespace

REGISTER_COMPONENT(GuideIcon);

void GuideIcon::OnEnable() {
  Refresh();
  // Stops an earlier timer, so enabling again doesn't leave two running.
  refreshing.Stop();
  refreshing = Every(RefreshSeconds, [this] { Refresh(); });
}

void GuideIcon::Refresh() {
  const Ref<GuideManager> guide = GuideManager::Find();
  icon.SetActive(guide && IsWanted(guide->currentGuideType));
}

bool GuideIcon::IsWanted(GuideType guide) const {
  if (guide == GuideType::none || (guide != guideType && guide != guideType2)) return false;
  if (Strings::IsBlank(id)) return true;
  if (id == "freechuru") return PlayData::CanGetFreeReward();

  SaveData& save = PlayData::MyData();
  if (id.find("marina") != std::string::npos) {
    if (guide == GuideType::catVisit) return IsSlotIn(save.CatVisits(), id, "marina", CatVisitPhase::Idle);
    return guide == GuideType::watchAd && IsSlotIn(save.CatVisits(), id, "marina", CatVisitPhase::OnGoing);
  }
  return id.find("resource") != std::string::npos &&
         IsSlotIn(save.ResourceSearchData(), id, "resource", SearchPhase::OnGoing);
}

}  // namespace pt
