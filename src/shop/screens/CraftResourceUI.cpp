/*
 * Shows the gem count when it changes and reads the four materials again as frames pass. OnStart
 * fetches the material entries once, and OnUpdate relies on those shared pointers.
 */
#include "shop/screens/CraftResourceUI.h"

#include "foundation/player/PlayData.h"
#include "foundation/save/InvenItemData.h"
#include "platform/base/Format.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Time.h"

namespace pt {

REGISTER_COMPONENT(CraftResourceUI);

void CraftResourceUI::OnStart() {
  if (gemText && showGem) {
    PlayData::Gems().Subscribe(this, [this] { gemText->SetText(Format("{0}", PlayData::Gems().Value())); });
    // Written once here too, so the count does not depend on a later change.
    gemText->SetText(Format("{0}", PlayData::Gems().Value()));
  }
  wood = PlayData::WoodData();
  cloth = PlayData::ClothData();
  seed = PlayData::SeedData();
  star = PlayData::ShootingStarData();
}

void CraftResourceUI::OnUpdate() {
  timer += Time::Delta();
  if (timer <= 0) return;
  timer = 0;
  // A material without an entry reads as 0.
  for (const auto& [text, entry] : {std::pair{&woodText, &wood}, std::pair{&clothText, &cloth},
                                    std::pair{&seedText, &seed}, std::pair{&shootingStarText, &star}}) {
    (*text)->SetText(Format("{0}", *entry ? (*entry)->value : 0));
  }
}

}  // namespace pt
