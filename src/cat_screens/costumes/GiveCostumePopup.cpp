/*
 * Builds the confirm dialog for moving costume parts between the chest and a cat, and works out
 * how the move would change the cat's costume bonus. Show stores the cat, the parts and the
 * direction first, because the item list and the estimate both read those fields. Estimated works
 * on copied counts and leaves the cat as it was. MoveToCat is the step that writes, and nothing in
 * Show calls it.
 */
#include "cat_screens/costumes/GiveCostumePopup.h"

#include "cat_screens/costumes/CostumeItemList.h"
#include "foundation/catalogue/CostumeData.h"
#include "foundation/player/PlayData.h"
#include "foundation/save/CatData.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/scene/ComponentRegistry.h"
#include "social/SNGManager.h"
#include "ui/localization/Locale.h"
#include "ui/popups/PopupManager.h"

namespace pt {
namespace {

// The field order matters: Estimated fills this struct by position, and Percent hands the counts
// on in the same order.
struct Counts {
  int superSpecial = 0;
  int special = 0;
  int rare = 0;
  int normal = 0;
  int underGrade = 0;

  // The bonus comes back as a fraction, so 0.12 turns into 12 and the label reads "12%".
  float Percent() const {
    return 100.0f * CatData::GetCostumeBonus(superSpecial, special, rare, normal, underGrade);
  }
};

}  // namespace

REGISTER_COMPONENT(GiveCostumePopup);

Ref<GiveCostumePopup> PopupManager::OpenGiveCostumePopup(std::shared_ptr<CatData> data,
                                                         std::vector<CostumePartData*> parts,
                                                         bool isReturnCostume) {
  // Callers must expect null: no dialog is made for another player's island or without a cat.
  if (!SNGManager::IsMyData() || !data) return nullptr;
  const auto popup = Create<GiveCostumePopup>("cat_screens/GiveCostumePopup");
  popup->Show(std::move(data), std::move(parts), isReturnCostume);
  Track(CurrentGiveCostumePopup, popup);
  return popup;
}

void GiveCostumePopup::Show(std::shared_ptr<CatData> cat, std::vector<CostumePartData*> costumes,
                            bool isReturn) {
  data = std::move(cat);
  selectedItemDatas = std::move(costumes);
  isReturnCostume = isReturn;
  const std::string title =
      Locale::Get(isReturn ? "ui.popup.givecostume.return.title" : "ui.popup.givecostume.title");
  const std::string message =
      Locale::Get(isReturn ? "ui.popup.givecostume.return.msg" : "ui.popup.givecostume.giveto", data->Name());
  giveUnderGradeText.SetActive(false);
  InitCostumeItems();
  ShowEstimatedBonus(*data);
  DialogPopup::Show(title, message);
}

void GiveCostumePopup::MoveToCat(CatData& cat, const std::vector<CostumePartData*>& parts) {
  for (const CostumePartData* part : parts) {
    // One piece goes per entry, so a part listed twice is taken twice.
    PlayData::AddCostumeItem(part->name, -1, cat.key);
    cat.AddCostume(part->name);
  }
}

void GiveCostumePopup::InitCostumeItems() {
  costumeItemList->SetCatData(data);
  costumeItemList->SetDisplayMode(isReturnCostume ? DisplayMode::ReturnCostume : DisplayMode::Inven);
  costumeItemList->ShowList(selectedItemDatas);
}

GiveCostumePopup::Estimate GiveCostumePopup::Estimated(const CatData& cat,
                                                       const std::vector<CostumePartData*>& parts,
                                                       bool isReturn) {
  const Counts before{cat.costumeSuperSpecialCount, cat.costumeSpecialCount, cat.costumeRareCount,
                      cat.costumeNormalCount, cat.costumeUnderGradeCount};
  Counts after = before;
  Estimate estimate;
  // The direction is folded into the sign, so giving and taking back share the same counting
  // below.
  const int step = isReturn ? -1 : 1;
  for (const CostumePartData* selected : parts) {
    // The part is looked up again by name. An empty entry or an unknown name is logged and leaves
    // the estimate unchanged.
    const CostumePartData* part = selected ? CostumeData::Instance().Find(selected->name) : nullptr;
    if (!part) {
      Log::Error("no costume data found: " + (selected ? selected->name : std::string()));
      continue;
    }
    // A part above the cat's grade counts as under grade whatever its own costume grade. With a
    // cat of grade 2 and a part that needs 3, giving adds 1 to underGrade and raises the warning,
    // while taking it back subtracts 1 and raises none.
    if (cat.grade < part->intimacyGrade) {
      after.underGrade += step;
      estimate.underGrade = estimate.underGrade || !isReturn;
      continue;
    }
    switch (part->costumeGrade) {
      case Grade::Normal: after.normal += step; break;
      case Grade::Rare: after.rare += step; break;
      case Grade::Special: after.special += step; break;
      case Grade::SuperSpecial: after.superSpecial += step; break;
      case Grade::None: Log::Error("no such grade: " + part->name); break;
    }
  }
  estimate.before = before.Percent();
  estimate.after = after.Percent();
  return estimate;
}

void GiveCostumePopup::ShowEstimatedBonus(const CatData& cat) {
  estimatedResultText->SetText(Locale::Get("ui.popup.givecostume.estimateresult"));
  const Estimate estimate = Estimated(cat, selectedItemDatas, isReturnCostume);
  giveUnderGradeText.SetActive(estimate.underGrade);
  bonusBeforeText->SetText(Format("{0:0}%", estimate.before));
  bonusAfterText->SetText(Format("{0:0}%", estimate.after));
}

void GiveCostumePopup::EnableCloseButton(bool enabled) {
  if (closeButton) closeButton->SetInteractable(enabled);
}

void GiveCostumePopup::EnableCancelButton(bool enabled) {
  if (cancelButton) cancelButton->SetInteractable(enabled);
}

}  // namespace pt
