/*
 * Puts a cat on show in a popup and keeps it moving until the popup closes. OnShow takes the
 * shop's HUD away, notes where the cat's parent stands, then has a cat picked, spawned and handed
 * to SetPreviewCatCostume, which a subclass overrides. The animation loop shares the skipAnimation
 * flag with the tap button: the button sets it and PlayShowcase clears it. OnClose stops the loop
 * held in catAnimRoutine and undoes the shared state left in ShopManager.
 */
#include "shop/screens/ShopProductPreviewPopup.h"

#include "cats/Cat.h"
#include "cats/CatManager.h"
#include "cats/animation/CatAnimator.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/save/CatData.h"
#include "platform/base/Random.h"
#include "platform/physics/Collider.h"
#include "shop/ShopManager.h"
#include "shop/screens/ShopPopup.h"
#include "ui/hud/MainUI.h"
#include "ui/popups/PopupManager.h"

namespace pt {

namespace {

// The cat is moved far below the scene instead of being switched off, so its object stays active
// while hidden.
constexpr Vec3 OutOfView{0, -1000, 0};

}  // namespace

// The starting key of 100 lies above any drawn key, so the first entry always replaces the
// default. Keys of 40, 12 and 12 pick the second entry. An empty table gives one round of
// sit_idle_wait.
std::pair<CatAnimState, int> PickShowcaseAnimation(const OrderedMap<CatAnimState, int>& table) {
  std::pair<CatAnimState, int> best{CatAnimState::sit_idle_wait, 1};
  int bestKey = 100;
  for (const auto& [state, loops] : table) {
    const int key = Random::Range(0, 100);
    if (key < bestKey) {
      best = {state, loops};
      bestKey = key;
    }
  }
  return best;
}

// The routine keeps the `skip` pointer across its waits, so the flag must outlive it. Without one,
// a flag inside the routine stands in and stays false.
Routine PlayShowcase(Ref<Cat> cat, std::function<std::pair<CatAnimState, int>()> pick, bool* skip) {
  bool noSkip = false;
  bool& skipping = skip ? *skip : noSkip;
  auto [anim, loops] = pick();
  int count = 0;
  while (cat) {
    if (count >= loops) {
      // This wait gives up the frame before the next choice. Without it, a choice of 0 loops would
      // spin here forever.
      co_await NextFrame();
      count = 0;
      std::tie(anim, loops) = pick();
      continue;
    }
    ++count;
    cat->animator->StartAni(anim, false, false, -1, 1);
    // A skip is cleared only after the new animation has started. A tap during the second that
    // follows sets the flag again and takes effect when that second is over.
    if (skipping) {
      skipping = false;
      co_await Seconds(1);
    }
    // The cat may be destroyed during a wait, so it is tested before its animator is touched.
    co_await Until([&] { return !cat || cat->animator->aniFinished || skipping; });
    if (skipping) {
      co_await NextFrame();
      count = 0;
      std::tie(anim, loops) = pick();
    }
  }
}

void ShopProductPreviewPopup::OnStart() {
  if (showRateInfoButton) {
    showRateInfoButton.SetActive(true);
    showRateInfoButton->onClick.Add(this, [this] {
      MainUI::PreventTouchUntil(10);
      ShowRateInfo();
    });
  }
}

void ShopProductPreviewPopup::OnShow() {
  MainUI::Instance()->ShowUI(false, 0, true, false);
  skipAnimationButton->onClick.Add(this, [this] { skipAnimation = true; });
  // Must be read before HideCatParent moves the parent, since ShowCatParent returns it to this
  // place.
  defaultCatParentPosition = catParent->transform().position();
  onClose.Add(this, &ShopProductPreviewPopup::OnClose);
  SetPreviewCatAndCostume();
}

void ShopProductPreviewPopup::ShowCatParent() {
  if (catParent) catParent->transform().SetPosition(defaultCatParentPosition);
}

void ShopProductPreviewPopup::HideCatParent() {
  if (catParent) catParent->transform().SetPosition(OutOfView);
}

std::shared_ptr<CatData> ShopProductPreviewPopup::InitPreviewCatData() {
  std::vector<CatBaseData*> kinds = GameData::Instance().AllCatBaseDatas();
  const CatBaseData* kind = kinds.empty() ? nullptr : Random::Pick(kinds);
  // If the first pick is not open, a second is drawn from the rows without useDBOpen. The list is
  // a local copy, so removing rows leaves the catalogue as it was.
  if (!kind || !kind->isOpen) {
    std::erase_if(kinds, [](const CatBaseData* row) { return row->useDBOpen; });
    kind = kinds.empty() ? nullptr : Random::Pick(kinds);
  }
  if (!kind) return nullptr;
  // The chosen key stays in ShopManager while the popup is up; OnClose empties it.
  ShopManager::Instance()->deliveryCatKey = kind->key;
  return std::make_shared<CatData>(kind->key);
}

Ref<Cat> ShopProductPreviewPopup::GenerateCat(std::shared_ptr<CatData> catData) {
  if (!catData) return nullptr;
  const Ref<Cat> cat = CatManager::SpawnRenderOnlyCat(std::move(catData), catParent.ref(), true);
  if (!cat) return nullptr;
  // As triggers the colliders no longer push other bodies.
  for (const Ref<Collider>& collider : cat->object().GetComponentsInChildren<Collider>())
    collider->isTrigger = true;
  return cat;
}

void ShopProductPreviewPopup::SetPreviewCatAndCostume() {
  // Without a kind or a spawned cat this hands over null, so an override must accept a null cat.
  SetPreviewCatCostume(GenerateCat(InitPreviewCatData()));
}

Routine ShopProductPreviewPopup::ShowCatAnim(Ref<Cat> cat) {
  // The routine holds this popup and its flag. Keep its handle in catAnimRoutine, which OnClose
  // stops.
  return PlayShowcase(cat, [this] { return GetCatAnimation(); }, &skipAnimation);
}

void ShopProductPreviewPopup::OnClose() {
  const Ref<ShopManager> shop = ShopManager::Instance();
  shop->onGachaFinished.Clear();
  shop->deliveryCatKey = "";
  catAnimRoutine.Stop();
  // The shop may not be open behind this popup.
  if (const Ref<ShopPopup> shopPopup = PopupManager::Instance()->CurrentShopPopup) shopPopup->ShowUI(true);
  MainUI::Instance()->ShowTopUI(true, 0);
}

}  // namespace pt
