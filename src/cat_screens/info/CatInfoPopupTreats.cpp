// One button makes a resident grow: it feeds treats up to the level limit of the cat's grade, and then asks
// for the cat's favourite item to raise the grade.

#include <array>

#include "cat_screens/info/CatInfoPopup.h"
#include "cats/Cat.h"
#include "cats/ai/CatAI.h"
#include "cats/interaction/CatInteraction.h"
#include "foundation/numbers/Numbers.h"
#include "foundation/player/PlayData.h"
#include "quests/QuestManager.h"
#include "ui/hud/MainUI.h"
#include "ui/localization/ImageData.h"
#include "ui/localization/Locale.h"
#include "ui/widgets/ProgressGauge.h"
#include "ui/widgets/UpgradeButton.h"

namespace pt {
namespace {

constexpr std::array ChuruAmounts = {1, 5, 20};
constexpr float MessageSeconds = 2;

}  // namespace

// The press is tracked from raw down and up events, apart from the hold and click listeners that
// RefreshUpgradeButtons swaps while a finger may still be on the button.
void CatInfoPopup::InitChuruAmountSelector() {
  PointerHandler& finger = levelUpButton->button->pointer();
  finger.onDown.Add(this, [this] {
    isLevelUpButtonDown = true;
    // Only a press that began before the grade-up form appeared may be swallowed, so each new
    // press starts with the flag cleared. Lifting the finger leaves the flag alone, so that a
    // click from that same press still finds it set.
    isHeldIntoGradeUp = false;
  });
  finger.onUp.Add(this, [this] { isLevelUpButtonDown = false; });
  churuAmountSelectButtons = churuAmountSelectUI->GetComponentsInChildren<Button>(Search::All);
  // Buttons and amounts are paired by position, so the second button gives 5. With fewer buttons
  // than amounts, at() throws.
  for (int index = 0; index < std::ssize(ChuruAmounts); ++index) {
    churuAmountSelectButtons.at(index)->onClick.Add(
        this, [this, index] { ChangeChuruAmount(index, ChuruAmounts[index]); });
  }
  ChangeChuruAmount(0, ChuruAmounts[0]);
}

void CatInfoPopup::ChangeChuruAmount(int index, int amount) {
  for (int i = 0; i < std::ssize(churuAmountSelectButtons); ++i) {
    churuAmountSelectButtons[i]->widget().SetProperty("chosen", i == index);
  }
  LevelUpChuruAmount = amount;
}

Ref<UpgradeButton> CatInfoPopup::LevelUpButton() const { return levelUpButton.ref(); }

std::vector<Ref<Image>> CatInfoPopup::churuAmountSelectImages() const {
  std::vector<Ref<Image>> images;
  for (const Ref<Button>& button : churuAmountSelectButtons) images.push_back(button->targetGraphic());
  return images;
}

int CatInfoPopup::FavoriteItemCount() const {
  const auto held = PlayData::FindInvenItem(data->FavoriteCatItem());
  return held ? held->value : 0;
}

// Grades count from 1, so grade 1 reads the first cost. A grade beyond the table makes at() throw.
int CatInfoPopup::GradeUpCost() const { return data->catGradeStatData().gradeUpCosts.at(data->grade - 1); }

// Picks one of two forms: feeding while the cat can level up, grade-up once it cannot. Without a
// cat neither applies and the button is hidden.
void CatInfoPopup::RefreshUpgradeButtons() {
  churuCountText->SetText(ToText(PlayData::ChuruData()->value));
  favoriteItemCountText->SetText(ToText(FavoriteItemCount()));
  const bool feeds = cat && data->CanLevelUp();
  const bool gradesUp = cat && !feeds;
  levelUpButton.SetActive(feeds || gradesUp);
  churuAmountSelectUI.SetActive(feeds);
  lockFavoriteItem.SetActive(feeds);
  lockChuru.SetActive(gradesUp);
  upGradeCostumeBonusDesc.SetActive(gradesUp);
  ShowNextGradeInfo(gradesUp);

  // The forms below add their listener anew at each refresh. Without this, listeners would pile up
  // and the feeding one would stay on in the grade-up form.
  levelUpButton->RemoveAllListeners();
  // The exchange yields false only on the first refresh that offers the grade-up, so the finger is
  // sampled just at that switch. Later refreshes in the same form leave isHeldIntoGradeUp as it
  // is.
  if (gradesUp && !std::exchange(offersGradeUp, true)) isHeldIntoGradeUp = isLevelUpButtonDown;
  if (!gradesUp) offersGradeUp = false;
  if (feeds) ShowFeedingForm();
  if (gradesUp) ShowGradeUpForm();
}

void CatInfoPopup::ShowFeedingForm() {
  levelGauge->SetIcon(ImageData::Get("Resource.churu"));
  levelUpButton->AddOnHoldListener({this, &CatInfoPopup::AddXp});
  levelUpButtonText->SetKey("catInfoPopup.upGradeBtn.churu");
}

void CatInfoPopup::ShowGradeUpForm() {
  levelGauge->SetIcon(ImageData::Get("CatItem." + data->FavoriteCatItem()));
  levelGauge->UpdateText(ToText(GradeUpCost()));
  levelUpButton->AddOnClickListener({this, [this] {
                                       // The finger that fed the cat this far is lifted, and asks nothing.
                                       if (!std::exchange(isHeldIntoGradeUp, false)) GradeUp();
                                     }});
  levelGoldBonusDelta->SetText(Numbers::Percent(data->GradeUpBonusDelta(), "P1"));
  levelUpButtonText->SetKey("catInfoPopup.upGradeBtn.item");
}

void CatInfoPopup::ShowNextGradeInfo(bool visible) {
  nextGradeInfo.SetActive(visible);
  if (!visible) return;
  ShowGrade(*currentGradeImage, *currentGradeText, data->grade);
  ShowGrade(*nextGradeImage, *nextGradeText, data->grade + 1);
}

// Runs repeatedly while the button is held, so each call checks again that the cat is there and
// may still grow.
void CatInfoPopup::AddXp() {
  if (!cat || !data->CanLevelUp()) return;
  // The whole chosen amount must be there, even when less would finish the level.
  if (!PlayData::HaveChuru(LevelUpChuruAmount)) {
    return ShowNotEnoughItemMessage(Locale::Get("ui.popup.catinfo.notenoughchuru.msg"));
  }
  // One treat gives one XP, and no more are taken than the level needs. With 47 of 50 XP and 5
  // chosen, step is 3 and the player keeps the other two; with 10 of 50 and 20 chosen, it is 20.
  const int step = std::clamp(data->NextXP() - data->xp, 0, LevelUpChuruAmount);
  PlayData::AddChuru(-step, "default");
  cat->AddXp(step);
  // Quests hear of each treat and not of each press: a step of 3 raises the event three times.
  for (int treat = 0; treat < step; ++treat) QuestManager::Instance()->onGiveChuru();
  cat->ai->catInteraction->TryGiveChuruAction();
  UpdateDisplay();
}

// Only checks the stock and asks; nothing is spent here. The cost is read once and handed on, so
// the price in the question is the price taken.
void CatInfoPopup::GradeUp() {
  const std::string itemName = Locale::Get("CatItem." + data->FavoriteCatItem());
  const int cost = GradeUpCost();
  if (FavoriteItemCount() < cost) {
    return ShowNotEnoughItemMessage(
        Locale::Get("ui.popup.catinfo.notenoughitem.msg", itemName, FavoriteItemCount(), cost));
  }
  Ask(Locale::Get("ui.popup.catinfo.gradeup", itemName, cost),
      {this, [this, cost] { ConfirmGradeUp(cost); }});
}

void CatInfoPopup::ConfirmGradeUp(int cost) {
  MainUI::PreventTouchUntil();
  // The answer comes later than the question, and the cat may be gone by then. Returning here
  // leaves the player's items untouched.
  if (!cat) return;
  PlayData::AddInvenItem(data->FavoriteCatItem(), -cost, "default");
  cat->GradeUp();
  UpdateDisplay();
}

void CatInfoPopup::ShowNotEnoughItemMessage(const std::string& message) {
  // While a message is up, further ones are dropped, whatever their text. Holding the button
  // without enough treats would otherwise start a new hiding routine at each call.
  if (hideMessagePopupRoutine) return;
  notEnoughItemText->SetText(message);
  notEnoughItemMessagePopup.SetActive(true);
  hideMessagePopupRoutine =
      DelayedAction([this] { notEnoughItemMessagePopup.SetActive(false); }, MessageSeconds);
}

RoutineHandle CatInfoPopup::DelayedAction(const std::function<void()>& action, float delay) {
  return After(delay, action);
}

}  // namespace pt
