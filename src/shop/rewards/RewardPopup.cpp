/*
 * Presents rewards one after another and keeps the popup open until the presentation has ended.
 * Each Show overload hands a routine to Present, which runs it next to ReduceWaitTime. The
 * routines draw a prize, then wait in WaitForNext, sharing `moveNext` for taps and `waitTime` for
 * the countdown. FinishAfterPresentation waits for the routine, then restores the sound, lifts the
 * lock and closes.
 */
#include "shop/rewards/RewardPopup.h"

#include "cats/Cat.h"
#include "cats/CatManager.h"
#include "cats/animation/CatAnimator.h"
#include "cats/appearance/CatCostume.h"
#include "foundation/catalogue/CostumeData.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/collections/Lists.h"
#include "foundation/numbers/Numbers.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/base/Strings.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Templates.h"
#include "shop/ShopManager.h"
#include "shop/rewards/RewardBoxList.h"
#include "shop/rewards/RewardLooks.h"
#include "ui/hud/MainUI.h"
#include "ui/localization/ImageData.h"
#include "ui/localization/Locale.h"
#include "ui/popups/PopupManager.h"
#include "ui/sound/SoundManager.h"
#include "world/facilities/FacilityManager.h"

namespace pt {
namespace {

// The longest that the courier scene lasts; a tap ends it earlier.
constexpr float BoxOpeningSeconds = 6.3f;
constexpr float AnnouncementSeconds = 2;
constexpr float RevealSeconds = 0.35f;
constexpr float RevealHoldSeconds = 0.3f;
constexpr float SingleAmbienceVolume = 0.1f;

constexpr char DeliveryCap[] = "[deliverySet]cap";
constexpr char DeliveryFoot[] =
    "Bip001/Bip001 Pelvis/Bip001 L Thigh/Bip001 L Calf/Bip001 L HorseLink/Bip001 L Foot";
constexpr float DeliveryBoxScale = 0.7f;
// The courier has skidded to a stop by then.
constexpr float StopSmokeSeconds = 2;

constexpr std::array DecoResources = {"wood", "cloth", "seed", "shootingStar"};
constexpr std::array DescribedCounters = {"catnip", "skein", "churu"};

Ref<RewardPopup> CreateRewardPopup(PopupManager& popups, const Action<>& onClose) {
  const auto popup = popups.Create<RewardPopup>("rewards/RewardPopup", onClose);
  popups.CurrentRewardPopup = popup;
  // The caller's callback may have opened the next reward already.
  popup->onClose.Add(&popups, [&popups, popup] {
    if (popups.CurrentRewardPopup == popup) popups.CurrentRewardPopup = nullptr;
  });
  return popup;
}

// "goldSecond" counts seconds of earnings, so 3600 is shown as the gold that the facilities earn
// in an hour without bonus. Gems are written out in full, without the number format.
std::string AmountOf(const std::string& key, int count) {
  if (key == "gem") return ToText(count);
  return Numbers::NumberFormat(
      key == "goldSecond" ? FacilityManager::GetElapseTimeGoldEarningWithoutBonus(count) : count);
}

std::string OwnDescription(const std::string& key) { return Locale::Get("ui.popup.reward." + key + ".desc"); }

void RestoreIslandSound() {
  SoundManager::PlayLoopingSFx2D(SfxClip::waveEmbient, 1, SoundStartMode::Immediately);
  SoundManager::SetBGMVolume(SoundVolume::Normal);
}

// The scale is put back to 0.3 on each call, so an object that is already on grows again for the
// next prize. OutBack goes slightly past full size before it settles.
void PopIn(SceneObject& object) {
  object.SetActive(true);
  object.SetLocalScale(0.3f);
  object.ScaleTo(1, RevealSeconds).SetEase(Ease::OutBack);
}

}  // namespace

REGISTER_COMPONENT(RewardPopup);

void PopupManager::ShowRewards(const RewardRef& reward, const Action<>& onClose, bool) {
  CreateRewardPopup(*this, onClose)->Show(reward);
}

void PopupManager::ShowRewards(const std::vector<RewardRef>& rewards, const Action<>& onClose,
                               bool showResult, bool isGacha) {
  CreateRewardPopup(*this, onClose)->Show(rewards, showResult, isGacha);
}

void PopupManager::ShowRewards(const PoseData& pose, const Action<>& onClose) {
  CreateRewardPopup(*this, onClose)->Show(pose);
}

void PopupManager::ShowRewards(const DecoItem& decoItem, int amount, bool isRecipe, const Action<>& onClose) {
  CreateRewardPopup(*this, onClose)->Show(decoItem, amount, isRecipe);
}

void PopupManager::ShowRewards(double gold, const Action<>& onClose) {
  CreateRewardPopup(*this, onClose)->Show(gold);
}

void RewardPopup::OnCreate() {
  Popup::OnCreate();
  onClose.Add(this, &RewardPopup::OnClose);
  nextButton->onClick.Add(this, &RewardPopup::RenderNextRewardWrapper);
  exitButton->onClick.Add(this, &RewardPopup::RenderNextRewardWrapper);
  // The popup itself listens as well as its buttons, so a tap on its surface also moves on.
  PointerHandler::On(object()).onClick.Add(this, &RewardPopup::RenderNextRewardWrapper);
  // Close reads whether this button is active, so it has to start switched off.
  exitButton.SetActive(false);
}

void RewardPopup::OnShow() { MainUI::Instance()->ShowCanvasOverlay(false); }

// The counterpart of OnShow: the overlay that was hidden for the popup comes back.
void RewardPopup::OnClose() { MainUI::Instance()->ShowCanvasOverlay(true); }

void RewardPopup::Show(std::vector<RewardRef> rewardBoxes, bool showResult, bool fromLuckyBox) {
  // Stored before the presentation starts, because RenderReward reads it to decide on the exit
  // button and the result grid.
  isGacha = fromLuckyBox;
  Popup::Show();
  std::erase(rewardBoxes, nullptr);
  // RenderReward reads the first box straight away, so an empty list must not get there. The lock
  // is not set yet, and the popup closes at once.
  if (rewardBoxes.empty()) return Close();
  Present(RenderReward(std::move(rewardBoxes), showResult));
}

void RewardPopup::Show(const PoseData& pose) {
  Popup::Show();
  Present(RenderSingle(pose.Image(), 1, "ui.popup.reward.getpose", false));
}

void RewardPopup::Show(double gold) {
  Popup::Show();
  Present(RenderSingle(ImageData::Get("Price.Gold"), gold, "", false));
}

void RewardPopup::Show(const DecoItem& decoItem, int amount, bool isRecipe) {
  Popup::Show();
  // The flag is cleared on the catalogue's own row, since `decoItem` is const and may be a copy.
  if (DecoItem* row = GameData::FindDecoItem(decoItem.name)) row->isSSRecipe = false;
  Present(RenderSingle(decoItem.Thumbnail(), amount,
                       isRecipe ? "ui.popup.reward.getrecipe" : "ui.popup.reward.getdeco", isRecipe));
}

// While the lock is on and the exit button shows, a request to close counts as a tap: the
// presentation moves on and closes the popup through Finish. Any other request goes to the base
// class.
void RewardPopup::Close() {
  if (!preventClose || !exitButton->object().activeSelf()) return Popup::Close();
  MainUI::PreventTouchUntil();
  RenderNextRewardWrapper();
}

void RewardPopup::ShowResults(const std::vector<RewardRef>& rewardBoxes) {
  // Has to come first, because it hides the result group too.
  CloseAllRewardObject();
  SetFx();
  PopIn(*resultGroup);
  rewardBoxList->ShowList(rewardBoxes);
}

// Special and every grade above it count. Costume parts are looked up before items, and a key
// found in neither, such as a decoration, is not special.
bool RewardPopup::IsSpecial(const std::string& key) {
  if (const CostumePartData* part = CostumeData::Instance().Find(key))
    return part->costumeGrade >= Grade::Special;
  const InvenItemInfo* item = GameData::FindItem(key);
  return item && item->grade >= Grade::Special;
}

void RewardPopup::Present(Routine presentation) {
  preventClose = true;
  // Without this countdown the timed waits would never run out.
  StartRoutine(waitTimeRoutine, ReduceWaitTime());
  StartRoutine(renderRewardRoutine, std::move(presentation));
  if (renderRewardRoutine) {
    StartRoutine(FinishAfterPresentation());
  } else {
    // There is no routine to wait for, so the popup finishes here.
    Finish();
  }
}

// A routine of its own, so that a presentation which fails cannot leave the player locked in.
Routine RewardPopup::FinishAfterPresentation() {
  co_await renderRewardRoutine;
  Finish();
}

void RewardPopup::Finish() {
  RestoreIslandSound();
  // Cleared before Close. With the lock still on and the exit button showing, Close would take the
  // call for a tap and leave the popup open.
  preventClose = false;
  Close();
}

// Ends on a tap or when the time is up, whichever comes first. A tap that was raised before the
// call ends it immediately, which is why HoldTheReveal drops early taps. The flag is cleared on
// the way out, so one tap moves one step.
Routine RewardPopup::WaitForNext(float atMostSeconds) {
  waitTime = atMostSeconds;
  co_await Until([this] { return moveNext || waitTime < 0; });
  moveNext = false;
}

// A prize is in sight for a moment before a tap takes it away: a tap meant for what came before it, such as
// the announcement that ends by itself, or a second tap on the heels of the first, would otherwise carry it
// off unseen.
Routine RewardPopup::HoldTheReveal() {
  waitTime = RevealHoldSeconds;
  co_await Until([this] { return waitTime < 0; });
  moveNext = false;
}

Routine RewardPopup::ReduceWaitTime() {
  // Runs on below zero between waits, which does no harm: each wait sets its own time first.
  for (;; co_await NextFrame()) waitTime -= Time::Delta();
}

Routine RewardPopup::RenderReward(std::vector<RewardRef> rewardBoxes, bool showResult) {
  SoundManager::SetBGMVolume(SoundVolume::Off);
  // The first prize out of a box is held in sight as a special one is: the tap that cut the courier short,
  // or a second on its heels, would otherwise take it away unseen.
  bool holdNext = rewardBoxes.front()->boxOpen;
  if (holdNext) co_await RenderBoxOpening();
  // A tap may have cut the box scene short while its intro was still playing.
  SoundManager::StopSfx();
  SoundManager::PlayLoopingSFx2D(SfxClip::gachaEmbient_ongoing, 1, SoundStartMode::Immediately);

  for (const RewardRef& reward : rewardBoxes) {
    std::vector<KeyAndCount::value_type> items;
    // Counts of 0 or less are left out, so they get no screen of their own. The copy also gives a
    // last element to compare with below.
    std::ranges::copy_if(reward->AllItems(), std::back_inserter(items),
                         [](const auto& item) { return item.second > 0; });
    if (Runtime::IsDebugBuild()) Log::Warning(Format("rewardBox: {0},\n{1}", reward->ID, reward->ToString()));
    CloseAllRewardObject();
    if (reward->gold > 0) co_await RenderGold(reward->gold);
    for (const auto& item : items) {
      const bool isSpecial = IsSpecial(item.first);
      if (isSpecial) co_await AnnounceSpecialGrade();
      RenderItem(*reward, item.first, item.second);
      // The last prize of the last box swaps the next button for the exit button. Addresses are
      // compared, not values, because the same prize can turn up twice.
      if (isGacha && &reward == &rewardBoxes.back() && &item == &items.back()) ShowExitButton();
      // std::exchange clears the flag as it reads it, so it holds back one ordinary prize and no
      // more.
      if (isSpecial || std::exchange(holdNext, false)) co_await HoldTheReveal();
      co_await WaitForNext();
    }
  }

  // A single box was already shown in full, so the grid appears only from two boxes up.
  if (isGacha && showResult && rewardBoxes.size() > 1) {
    ShowResults(rewardBoxes);
    ShowExitButton();
    co_await WaitForNext();
  }
}

Routine RewardPopup::RenderBoxOpening() {
  CloseAllRewardObject();
  SoundManager::PlaySfx(SfxClip::gachaEmbient_Intro);
  boxOpenGroup.SetActive(true);
  const Ref<ShopManager> shop = ShopManager::Find();
  const Ref<Cat> courier = RenderDeliveryCat(shop ? shop->deliveryCatKey : "");
  ShowDescription(Locale::Get("luckyBox_common.boxDescription"));
  co_await WaitForNext(BoxOpeningSeconds);
  boxOpenGroup.SetActive(false);
  // The courier lives only for this scene. Its box is attached to it and goes with it.
  if (courier) courier->object().Destroy();
}

Ref<Cat> RewardPopup::RenderDeliveryCat(std::string catKey) {
  // Without a chosen courier, a random kind of cat delivers the box.
  if (Strings::IsBlank(catKey)) catKey = Random::Pick(GameData::Instance().AllCatBaseDatas())->key;
  const Ref<Cat> cat = CatManager::SpawnRenderOnlyCat(std::make_shared<CatData>(catKey), catPosition, true);
  // The box comes all the same when the courier's model is damaged.
  if (!cat) return nullptr;
  cat->catCostume->ApplyCostume(CostumeCategory::Hat, DeliveryCap);
  const Ref<SceneObject> foot = cat->object().FindNearest(DeliveryFoot);
  if (!foot) Log::Warning("the courier has no foot");
  // The smoke starts at the foot, or at the cat itself when the model has no such bone, and
  // removes itself after two seconds.
  Templates::Instantiate(stopSmokeTemplate, foot ? foot : &cat->object())->Destroy(StopSmokeSeconds);
  Templates::Instantiate(deliveryBoxTemplate, &cat->object())->SetLocalScale(DeliveryBoxScale);
  // Done after the smoke and the box are attached, so that they are moved to the UI layer along
  // with the cat.
  cat->object().SetLayerRecursively(Layer::Named("UI"));
  cat->animator->StartAni(CatAnimState::sit_event_delivery);
  return cat;
}

Routine RewardPopup::RenderGold(double gold) {
  // CloseAllRewardObject leaves the badge alone, so the grade of an earlier item would still show
  // beside the gold.
  gradeIcon->SetEnabled(false);
  RenderResourceReward(ImageData::Get("Price.Gold"), Numbers::NumberFormat(gold));
  co_await WaitForNext();
  RestoreIslandSound();
}

Routine RewardPopup::AnnounceSpecialGrade() {
  PopIn(*specialGradeEffectGroup);
  ShowDescription(Locale::Get("getSpecialDescription"));
  co_await WaitForNext(AnnouncementSeconds);
  specialGradeEffectGroup.SetActive(false);
}

// The arguments are taken by value, because the routine can go on after the caller's own values
// are gone.
Routine RewardPopup::RenderSingle(Sprite sprite, double amount, std::string descriptionKey, bool isRecipe) {
  SoundManager::SetBGMVolume(SoundVolume::Low);
  SoundManager::PlayLoopingSFx2D(SfxClip::gachaEmbient_ongoing, SingleAmbienceVolume,
                                 SoundStartMode::Immediately);
  gradeIcon->SetEnabled(false);
  RenderResourceReward(std::move(sprite), Numbers::NumberFormat(amount));
  // Plain gold passes no key, and its description stays hidden.
  if (!descriptionKey.empty()) ShowDescription(Locale::Get(descriptionKey));
  recipe.SetActive(isRecipe);
  co_await WaitForNext();
}

// The picture comes before the texts, because RenderResourceReward hides the description, the
// recipe mark and the cat balloon. The first dictionary that holds the key decides the text; a key
// such as "gem" that matches none gets no description.
void RewardPopup::RenderItem(const RewardBoxData& reward, const std::string& key, int count) {
  SetGradeIcon(key);
  RenderResourceReward(RenderItemThumbnail(reward, key), AmountOf(key, count));
  recipe.SetActive(key.starts_with(RewardBoxData::RecipePrefix));
  if (reward.invenItemDic.Contains(key)) {
    DescribeInvenItem(key);
  } else if (reward.costumeDic.Contains(key)) {
    ShowDescription(Locale::Get("ui.popup.reward.costume.desc", Locale::Get("costume." + key)));
  } else if (reward.decoDic.Contains(key)) {
    ShowDescription(Locale::Get("ui.popup.reward.getdeco"));
  } else if (Contains(DescribedCounters, key)) {
    ShowDescription(OwnDescription(key));
  }
}

void RewardPopup::SetGradeIcon(const std::string& key) {
  RewardLooks::ShowGrade(*gradeIcon, RewardLooks::GradeOf(key));
}

Sprite RewardPopup::RenderItemThumbnail(const RewardBoxData&, const std::string& key) {
  return RewardLooks::Thumbnail(key);
}

void RewardPopup::DescribeInvenItem(const std::string& key) {
  const InvenItemInfo* info = GameData::FindItem(key);
  if (!info) return Log::Error("no itemData: " + key);
  const std::string itemName = Locale::Get("CatItem." + key);
  switch (info->category) {
    case InvenItemCategory::CatItem:
      // An item that is no cat's favourite shows neither balloon nor text.
      if (const CatBaseData* kind = RewardLooks::CatThatLoves(key)) {
        catBalloon.SetActive(true);
        catThumnail->SetSprite(ImageData::Get("Cat." + kind->key));
        ShowDescription(Locale::Get("catItemGetDescription", itemName, Locale::Get("catName." + kind->key)));
      }
      return;
    case InvenItemCategory::FacilityAddOn:
      return ShowDescription(Locale::Get("facilityAddonGetDescription", itemName));
    case InvenItemCategory::Resource:
      // The two lists share no key, so at most one of these lines writes a text.
      if (Contains(DecoResources, key)) ShowDescription(Locale::Get("decoResourceGetDescription", itemName));
      if (Contains(DescribedCounters, key)) ShowDescription(OwnDescription(key));
      return;
    case InvenItemCategory::CatEffect: return ShowDescription(OwnDescription(key));
    default: Log::Error(Format("not supported item category: {0}, {1}", key, info->category));
  }
}

// Clears the previous screen before showing the new prize, so callers add descriptions and marks
// after this call.
void RewardPopup::RenderResourceReward(Sprite sprite, const std::string& amount) {
  CloseAllRewardObject();
  SetFx();
  PopIn(*singleRewardGroup);
  itemIcon->SetSprite(std::move(sprite));
  amountText->SetText("x " + amount);
}

void RewardPopup::ShowDescription(const std::string& text) {
  descriptionGroup.SetActive(true);
  descriptionText->SetText(text);
}

void RewardPopup::ShowExitButton() {
  nextButton.SetActive(false);
  // This also changes Close, which from now on treats a request to close as a tap.
  exitButton.SetActive(true);
}

// The grade badge and the light effects are not in the list: RenderItem sets the badge before this
// runs, and SetFx starts the effects again.
void RewardPopup::CloseAllRewardObject() {
  for (const Binding* part : {&boxOpenGroup, &singleRewardGroup, &catBalloon, &recipe, &descriptionGroup,
                              &resultGroup, &specialGradeEffectGroup}) {
    part->SetActive(false);
  }
  amountText->SetText("");
}

// Runs for each prize and for the result grid, so the light pops in again together with the drop
// sound.
void RewardPopup::SetFx() {
  PopIn(*LightAndFXGroup);
  SoundManager::PlaySfx(SfxClip::itemDrop);
}

}  // namespace pt
