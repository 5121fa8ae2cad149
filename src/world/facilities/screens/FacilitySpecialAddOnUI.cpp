/*
 * Shows a facility's two add-on items with the level and gold bonus the player has of each, and a
 * popup that lists the bonus per level. Init builds the two item keys from the facility's base
 * data and hands them to the list, whose rows look up the owned amount in UpdateUI. The rows and
 * the popup both word the bonus through BonusText, so they agree.
 */
#include "world/facilities/screens/FacilitySpecialAddOnUI.h"

#include "foundation/player/PlayData.h"
#include "platform/base/Format.h"
#include "platform/scene/ComponentRegistry.h"
#include "ui/localization/ImageData.h"
#include "ui/localization/Locale.h"
#include "ui/popups/PopupManager.h"
#include "world/facilities/Facility.h"

namespace pt {
namespace {

const Color NotFoundYet{0, 0, 0, 0.2f};

// The bonus grows in proportion to the level and is shown as a whole percentage. Were
// SpecialAddOnBonus 0.1, level 3 would read "+30%".
std::string BonusText(int level) {
  return Format("+{0:0}%", level * FacilityBaseData::SpecialAddOnBonus * 100);
}

// Explains add-ons, with what each of their levels gives.
class SpecialAddOnInfoPopup : public Popup {
 protected:
  void OnShow() override {
    int level = 0;
    // Levels follow the order of the children, the first being 1, and the layout decides how many
    // are listed.
    for (const Ref<SceneObject>& step : bonusTexts->children()) {
      step->FindDescendant("stepLevel")->RequireComponent<Text>()->SetText(Locale::Get("ui.level", ++level));
      step->FindDescendant("stepBonus")->RequireComponent<Text>()->SetText(BonusText(level));
    }
  }

 private:
  Bound<SceneObject> bonusTexts{this, "bonusTexts"};
};

}  // namespace

REGISTER_COMPONENT(SpecialAddOnItem);
REGISTER_COMPONENT(FacilitySpecialAddOnUI);
REGISTER_COMPONENT(SpecialAddOnInfoPopup);

void SpecialAddOnItem::UpdateUI() {
  const auto owned = PlayData::FindInvenItem(Data);
  // An item the player does not have counts as level 0, which dims the picture and hides the level
  // and the bonus.
  const int level = owned ? owned->value : 0;
  thumbnail->SetSprite(ImageData::Get("FacilityAddOn." + Data));
  thumbnail->SetColor(owned ? White : NotFoundYet);
  levelText.SetActive(level > 0);
  GoldBonus.SetActive(level > 0);
  levelText->SetText(Locale::Get("ui.level", level));
  goldBonusText->SetText(BonusText(level));
}

void FacilitySpecialAddOnUI::Init(const Facility& facility) {
  onClickItem = [] { PopupManager::Instance()->OpenPopup("facilities/SpecialAddOnInfoPopup"); };
  const FacilityBaseData& row = *facility.data->FacilityBaseData();
  ShowList({row.AddOnItemKey(1), row.AddOnItemKey(2)});
}

}  // namespace pt
