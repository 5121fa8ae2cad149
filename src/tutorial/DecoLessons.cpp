// The lessons on the decorations: buying the first recipe at the atelier, sending cats for materials, and
// placing a decoration.

#include <algorithm>

#include "foundation/catalogue/GameData.h"
#include "foundation/player/PlayData.h"
#include "foundation/save/SaveData.h"
#include "inventory/atelier/DecoItemCountPopup.h"
#include "inventory/atelier/DecoItemCraftPopup.h"
#include "inventory/atelier/DecoSetPopup.h"
#include "inventory/search/CatSearchThumbnail.h"
#include "inventory/search/DecoResourceSearchPopup.h"
#include "inventory/search/ResourceSearchCatSelectPopup.h"
#include "platform/base/Log.h"
#include "quests/QuestManager.h"
#include "tutorial/Highlighter.h"
#include "tutorial/TutorialManager.h"
#include "ui/hud/MainUI.h"
#include "ui/lists/UIScroll.h"
#include "ui/localization/Locale.h"
#include "ui/popups/PopupManager.h"
#include "world/camera/CameraController.h"
#include "world/decorations/DecoItemList.h"
#include "world/decorations/DecoManager.h"
#include "world/decorations/DecoSetList.h"
#include "world/decorations/EditModePopup.h"
#include "world/decorations/FloatingEditPopup.h"
#include "world/facilities/FacilityManager.h"

namespace pt {
namespace {

constexpr char LessonSet[] = "cherryBlossom";
constexpr char LessonRecipe[] = "[cherryBlossom]cushion";
// Looked for as a substring, so a name counts as a default decoration wherever this text stands in
// it.
constexpr char DefaultDecoSet[] = "defaultDeco";
constexpr char EditButton[] = "Button (edit)";
constexpr char SearchButton[] = "Button (searchDecoResource)";
// A floor, not a gift on top: a balance of 150 is raised to 400, while one of 900 stays at 900.
constexpr int LessonCloth = 400;
constexpr float ScrollSeconds = 0.5f;
constexpr float MessageGuardSeconds = 0.5f;

// Either proof is enough: the recipe can be made now, or at least one cushion is already counted
// among the player's decorations. If the catalogue has no such item, only the first proof can
// hold.
bool HasLessonRecipe() {
  if (DecoManager::CanMakeDeco(LessonRecipe)) return true;
  const DecoItem* cushion = GameData::FindDecoItem(LessonRecipe);
  return cushion && PlayData::MyData().DecoData().GetTotalCount(*cushion) > 0;
}

bool IsPlaceable(DecoItemType type) {
  return type == DecoItemType::noneCollision || type == DecoItemType::collision ||
         type == DecoItemType::onWater;
}

const DecoData& Decorations() { return PlayData::MyData().DecoData(); }

// A placed decoration of the player's own choosing, not one that came with the island.
bool HasPlacedOwnDeco(bool bySetName) {
  // The two modes treat an entry with no catalogue item differently. By name, only the entry's own
  // name is read, so it can still count; by set name, the item is needed to find the set, so it
  // doesn't. With nothing placed, both give false.
  return std::ranges::any_of(Decorations().installedDecos, [bySetName](const DecoData::Entry& placed) {
    if (!bySetName) return placed->name.find(DefaultDecoSet) == std::string::npos;
    const DecoItem* item = placed->decoItem();
    return item && item->setName.find(DefaultDecoSet) == std::string::npos;
  });
}

bool HasPlaceableInStore() {
  // A stack that has run down to 0, or whose name the catalogue doesn't know, is passed over, so
  // neither can end the wait in InstallDecoItem.
  return std::ranges::any_of(Decorations().inventoryDecos, [](const DecoData::Stack& stack) {
    const DecoItem* item = GameData::FindDecoItem(stack->name);
    return stack->count > 0 && item && IsPlaceable(item->type);
  });
}

PopupManager& Popups() { return *PopupManager::Instance(); }

// The hook may be unset, so it is tested before the call. InstallDecoItem calls it on its
// shortcuts as well as after a real placement, so a listener must not assume that the lesson was
// played.
void InvokeInstallHook() {
  if (QuestManager::Instance()->onInstallDeco) QuestManager::Instance()->onInstallDeco();
}

}  // namespace

// Leads through three screens in turn: the sets, the recipes of one set, and the count to buy.
// Each screen is locked while the hand is on it and unlocked once the next one is open. The
// references are kept to the end, because the lesson modes of the first two are only switched off
// there.
Routine TutorialManager::MiniTutorialBuyRecipe() {
  // Tested before the completion flag, so that onGetDecoRecipe hears "skip" from a player who has
  // the recipe even if this lesson was completed earlier.
  if (HasLessonRecipe()) {
    Log::Warning("!!!already have items. skip tutorial");
    Clear();
    EndLesson(MiniTutorial::BuyRecipe);
    if (QuestManager::Instance()->onGetDecoRecipe) QuestManager::Instance()->onGetDecoRecipe("skip");
    co_return;
  }
  if (PlayData::IsMiniTutorialComplete(MiniTutorial::BuyRecipe)) co_return;
  BeginLesson(MiniTutorial::BuyRecipe);
  co_await LeadOutOfQuestScreen({});

  // The lesson pays for the recipe, so that the player learns the way before having to earn it.
  if (PlayData::ClothData()->value < LessonCloth) PlayData::ClothData()->value = LessonCloth;
  cam->MoveTo(HighlightFacility("atelier", true));
  // The cast keeps the wait going while some other facility's screen is the current one.
  co_await Until([] { return static_cast<bool>(CurrentFacilityPopup().As<DecoSetPopup>()); });

  const Ref<DecoSetPopup> sets = CurrentFacilityPopup().As<DecoSetPopup>();
  Lock(sets);
  sets->EnableChangeFacilityButton(false);
  // Without a row for the set the hand is left out, but the lesson still waits for the recipe
  // screen.
  if (const Ref<DecoSetListItem> row = sets->SetListShort()->FindSet(LessonSet)) PointAt(&row->object());
  sets->SetTutorialMode(true);
  co_await Until([] { return Popups().IsDecoItemCraftPopupOpen(); });

  Lock(sets, false);
  Clear();
  const Ref<DecoItemCraftPopup> craft = Popups().CurrentDecoItemCraftPopup;
  Lock(craft);
  const Ref<DecoRecipeItem> recipeRow = craft->RecipeItemList()->FindItem(
      [](const DecoRecipeItem& row) { return row.Data->name == LessonRecipe; });
  co_await NextFrame();

  // Both the row and the scroll area are needed to bring the recipe into view. If either is
  // missing, the player has to find the recipe without the hand, and the steps below run
  // unchanged.
  if (recipeRow && craft->ScrollRect()) {
    UIScroll::SnapTo(*craft->ScrollRect(), recipeRow->rect(), UIScrollMode::Vertical, ScrollSeconds);
    PointAt(&recipeRow->object());
  }
  craft->SetTutorialMode(true);
  co_await Until([] { return Popups().IsDecoItemCountPopupOpen(); });

  Clear();
  Lock(craft, false);
  const Ref<DecoItemCountPopup> count = Popups().CurrentDecoItemCountPopup;
  Lock(count);
  co_await HighlightUIByName(count, "confirmButton", true);
  // The wait ends when the recipe can be made, not when the button is tapped, so a tap that buys
  // nothing leaves the lesson here.
  co_await Until([] { return DecoManager::CanMakeDeco(LessonRecipe); });

  Clear();
  // Any of these screens may have gone during the waits, so each is tested first. The lock comes
  // off before Close, since a locked screen refuses to close.
  if (count) {
    Lock(count, false);
    count->Close();
  }
  if (craft) craft->SetTutorialMode(false);
  if (sets) sets->SetTutorialMode(false);
  EndLesson(MiniTutorial::BuyRecipe);
}

// Has two shortcuts for players who have already placed something, then leads from the edit button
// through choosing an item and moving it to the OK button. The floating screen can vanish during
// any wait, so it is fetched again from the popup manager after each one instead of being trusted
// to last.
Routine TutorialManager::InstallDecoItem() {
  if (HasPlacedOwnDeco(false)) {
    PlayData::MyData().SetCanInstallDeco(true);
    PlayData::SetMiniTutorialComplete(MiniTutorial::InstallDecoItem);
    InvokeInstallHook();
    co_return;
  }
  if (PlayData::IsMiniTutorialComplete(MiniTutorial::InstallDecoItem)) co_return;
  co_await LeadOutOfQuestScreen({});

  PlayData::MyData().SetCanInstallDeco(true);
  // Every placed name contained "defaultDeco" at the first test, or the routine would have
  // returned there. This one looks at the sets instead, and so also accepts a piece with such a
  // name whose set is not a default one, or anything placed since.
  if (HasPlacedOwnDeco(true)) {
    InvokeInstallHook();
    PlayData::SetMiniTutorialComplete(MiniTutorial::InstallDecoItem);
    co_return;
  }
  // Can last as long as the player has nothing to place. The lesson is not begun until the edit
  // button has been found and circled further down.
  co_await Until(HasPlaceableInStore);

  Clear();
  const auto editButton = [] { return FindActive(&MainUI::Instance()->object(), EditButton); };
  // The button is looked up anew on every check, because it is only found while it is active.
  co_await Until([&editButton] { return static_cast<bool>(editButton()); });
  highlighter->CircleScreenPointTransform(editButton());
  BeginLesson(MiniTutorial::InstallDecoItem);
  co_await Until([] { return Popups().IsEditModePopupOpen(); });

  Clear();
  const Ref<EditModePopup> edit = Popups().CurrentEditModePopup;
  edit->SetTutorialMode(true);
  if (const Ref<DecoSetListItem> setIcon = edit->GetCherryBlossomSetIcon())
    highlighter->CircleScreenPointTransform(&setIcon->object());
  // Closing counts as an outcome too; otherwise a player who backs out would leave the routine
  // waiting for a mode that never comes.
  co_await Until([&edit] {
    return !edit || edit->isClosing() || edit->editModeType == EditModePopup::EditModeType::SelectItemInstall;
  });

  Clear();
  const Ref<DecoItemListItem> firstItem =
      edit && !edit->isClosing() ? edit->GetFirstNormalDecoItem() : nullptr;
  if (!firstItem) {
    // A screen left in its lesson mode could no longer be closed.
    if (edit) edit->SetTutorialMode(false);
    // Dropped rather than ended: the current lesson is cleared without a call to EndLesson.
    currentMiniTutorial = MiniTutorial::None;
    co_return;
  }
  highlighter->CircleScreenPointTransform(&firstItem->object());
  co_await Until([] { return Popups().IsFloatingEditPopupOpen(); });

  Clear();
  Ref<FloatingEditPopup> floating = Popups().CurrentFloatingEditPopup;
  // The handles are all disabled while the message is up; the step mode set after it brings in the
  // part that the hand then shows.
  floating->SetTutorialModeAllDisable();
  co_await OpenMessageAndWaitForClick(Locale::Get("ui.InstallDeco.moveDeco"), &floating->object(),
                                      MessageGuardSeconds, 0);
  floating = Popups().CurrentFloatingEditPopup;
  if (floating) {
    floating->SetTutorialModeStep1();
    CircleOnFloatingScreen(floating, floating->GetMoveButton());
  }
  // The open test comes first, so the button's state is read only while a floating screen exists.
  co_await Until(
      [] { return Popups().IsFloatingEditPopupOpen() && FloatingEditPopup::progress->isMoveXZButtonDown; });

  Clear();
  // The circle was moved under the floating screen, so it has to be taken back before that screen
  // goes or the next step places it again.
  highlighter->RevertCircleParent();
  floating = Popups().CurrentFloatingEditPopup;
  if (!floating || floating->isClosing()) {
    if (Popups().CurrentEditModePopup) Popups().CurrentEditModePopup->SetTutorialMode(false);
    currentMiniTutorial = MiniTutorial::None;
    co_return;
  }
  floating->SetTutorialModeAllDisable();
  co_await OpenMessageAndWaitForClick(Locale::Get("ui.InstallDeco.installDecoOK"), &floating->object(),
                                      MessageGuardSeconds, 0);
  floating = Popups().CurrentFloatingEditPopup;
  if (floating) {
    CircleOnFloatingScreen(floating, floating->GetOKButton());
    floating->SetTutorialModeStep2();
  }
  // Released before the last wait, so that the edit screen can be closed whichever way that wait
  // ends.
  if (Popups().CurrentEditModePopup) Popups().CurrentEditModePopup->SetTutorialMode(false);
  // The tests run in this order because the current popup may only be dereferenced once it is
  // known to be open.
  co_await Until([] {
    return !Popups().IsFloatingEditPopupOpen() || Popups().CurrentFloatingEditPopup->isClosing() ||
           FloatingEditPopup::progress->isOkButtonDown;
  });

  // Only the OK button reports a placement to the quest; leaving the floating screen another way
  // ends the lesson without the hook.
  if (FloatingEditPopup::progress->isOkButtonDown) InvokeInstallHook();
  if (Popups().CurrentFloatingEditPopup) Popups().CurrentFloatingEditPopup->EndTutorialMode();
  Clear();
  highlighter->RevertCircleParent();
  EndLesson(MiniTutorial::InstallDecoItem);
}

Routine TutorialManager::MiniTutorialResourceSearch() {
  if (PlayData::IsMiniTutorialComplete(MiniTutorial::ResourceSearch)) co_return;
  BeginLesson(MiniTutorial::ResourceSearch);
  // Held off until the quest screen has been left, then switched on just before the search button
  // is waited for.
  PlayData::MyData().SetCanResourceSearch(false);
  co_await LeadOutOfQuestScreen({});

  PlayData::MyData().SetCanResourceSearch(true);
  const auto searchButton = [] { return FindActive(&MainUI::Instance()->object(), SearchButton); };
  co_await Until([&searchButton] { return static_cast<bool>(searchButton()); });
  highlighter->CircleScreenPointTransform(searchButton());
  co_await Until([] { return static_cast<bool>(Popups().CurrentDecoResourceSearchPopup); });

  Clear();
  const Ref<DecoResourceSearchPopup> search = Popups().CurrentDecoResourceSearchPopup;
  Lock(search);
  highlighter->CircleScreenPointTransform(search->StartButton());
  co_await Until([] { return static_cast<bool>(Popups().CurrentResourceSearchCatSelectPopup); });

  Clear();
  Lock(search, false);
  Ref<ResourceSearchCatSelectPopup> picker = Popups().CurrentResourceSearchCatSelectPopup;
  Lock(picker);
  std::vector<Ref<CatSearchThumbnail>> catList = picker->CandidateList()->GetList();
  // Each round looks at the picker afresh and puts the hand where it is needed, so the player may
  // pick, unpick or reopen at will. The number of cats picked is also the index of the next one
  // shown: with 0 picked the hand is on catList[0], with 1 on catList[1], and with 2 on the
  // confirm button. If the list holds a single cat, the confirm button follows after one pick.
  while (!Popups().IsDecoResourceSearchEventPopupOpen()) {
    Clear();
    // A picker closed without sending anyone is waited for until the player opens another.
    if (!picker || picker->isClosing()) {
      co_await Until([] {
        return Popups().IsDecoResourceSearchEventPopupOpen() || Popups().CurrentResourceSearchCatSelectPopup;
      });
      picker = Popups().CurrentResourceSearchCatSelectPopup;
      // A reopened picker has its own thumbnails, so the old list must not be used with it.
      if (picker) catList = picker->CandidateList()->GetList();
      continue;
    }
    const size_t picked = picker->SelectedCats().size();
    if (picked < 2 && picked < catList.size()) {
      if (catList[picked]) highlighter->CircleScreenPointTransform(&catList[picked]->object());
      co_await Until([&picker, picked] {
        // Any change in the number ends the wait, also a cat being taken out: going from 1 back to
        // 0 returns the hand to the first thumbnail.
        return !picker || picker->isClosing() || picker->SelectedCats().size() != picked;
      });
    } else {
      co_await HighlightUIByName(picker, "confirmButton", true);
      co_await Until([&picker] {
        // Falling below two cats sends the next round back to the thumbnails.
        return Popups().IsDecoResourceSearchEventPopupOpen() || !picker || picker->SelectedCats().size() < 2;
      });
    }
    // Gives up a frame even when the wait above was already satisfied, so that these rounds can't
    // spin within one frame.
    co_await NextFrame();
  }
  Clear();
  if (picker) {
    Lock(picker, false);
    picker->Close();
  }
  EndLesson(MiniTutorial::ResourceSearch);
}

// The circle rides on the floating screen, above its handles, and comes home as that screen starts to close,
// before the screen can take it down with it.
void TutorialManager::CircleOnFloatingScreen(Ref<FloatingEditPopup> screen, Ref<SceneObject> target) {
  highlighter->CircleScreenPointTransform(target);
  highlighter->ChangeCircleParent(&screen->object());
  // Covers a screen that closes between the steps; InstallDecoItem also takes the circle back
  // itself after each one. The callback holds its own copy of the highlighter reference and
  // doesn't reach through this manager.
  screen->onClose.Add(highlighter.get(), [highlighter = highlighter] { highlighter->RevertCircleParent(); });
}

}  // namespace pt
