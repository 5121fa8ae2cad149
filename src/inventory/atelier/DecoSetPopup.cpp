/*
 * Lists the decoration sets, super-special ones apart from the rest, and opens the craft screen of
 * the set tapped. UpdateDisplay rebuilds both lists and the bonus from current data, and
 * AtelierWork::RefreshScreens calls it when this is the current facility popup.
 */
#include "inventory/atelier/DecoSetPopup.h"

#include <algorithm>

#include "foundation/catalogue/GameData.h"
#include "foundation/player/PlayData.h"
#include "platform/base/Format.h"
#include "platform/scene/ComponentRegistry.h"
#include "ui/hud/MainUI.h"
#include "ui/popups/PopupManager.h"
#include "world/decorations/DecoManager.h"
#include "world/decorations/DecoSetList.h"

namespace pt {
namespace {

constexpr int BonusPercentPerSet = 50;
constexpr char TutorialSet[] = "cherryBlossom";

}  // namespace

REGISTER_COMPONENT(DecoSetPopup);

void DecoSetPopup::OnCreate() {
  FacilityBasePopup::OnCreate();
  for (const Ref<DecoSetList>& list : {setListLong.ref(), setListShort.ref()})
    list->onClickItem.Add(
        this, [this](Ref<DecoSetListItem> row) { tutorialMode ? OnClickSetTutorial(row) : OnClickSet(row); });
  searchButton->onClick.Add(this, &DecoSetPopup::OnSearchButton);
}

void DecoSetPopup::UpdateDisplay() {
  FacilityBasePopup::UpdateDisplay();
  std::vector<DecoSetData*> special, newSets, others;
  for (DecoSetData* set : GameData::Instance().AllDecoSetDatas()) {
    if (set->IsSSDecoSet()) {
      special.push_back(set);
    } else {
      (set->isNew ? newSets : others).push_back(set);
    }
  }
  // New sets lead and the others follow, each group in catalogue order.
  newSets.insert(newSets.end(), others.begin(), others.end());
  setListLong->ShowList(special);
  setListShort->ShowList(newSets);
  const int completed = DecoManager::GetCompletedSetCount(PlayData::MyData());
  completedSetCountText->SetText(Format("{0}", completed));
  // Each completed set adds the same share: 3 sets show 150%.
  totalSetBonusText->SetText(Format("{0}%", completed * BonusPercentPerSet));
}

void DecoSetPopup::SetTutorialMode(bool on) { tutorialMode = on; }

void DecoSetPopup::OnClickSet(Ref<DecoSetListItem> row) {
  PopupManager::Instance()->OpenDecoItemCraftPopup(*row->Data);
}

void DecoSetPopup::OnClickSetTutorial(Ref<DecoSetListItem> row) {
  // During the lesson, taps on other sets do nothing.
  if (row->Data->setName == TutorialSet) OnClickSet(row);
}

void DecoSetPopup::OnSearchButton() {
  MainUI::PreventTouchUntil();
  PopupManager::Instance()->OpenDecoResourceSearchPopup();
}

}  // namespace pt
