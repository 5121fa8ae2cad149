/*
 * Fills and runs the two bundle screens, one for costume bundles and weekly costume sets, one for
 * bundles that bring a cat. The PopupManager openers create a screen and call its Show, which
 * binds the buttons, finds the reward, writes the texts and rows, sets the price and only then
 * calls Popup::Show. The reward kept in rewardData feeds the rows, the gold bonus and the preview
 * cat, so it must be set before any of them is worked out. A purchase passes through ShopManager
 * twice, first TryBuyProduct and then OnBuyProduct, and the screen closes after the second call.
 */
#include "shop/screens/ShopPackagePopup.h"

#include "cats/Cat.h"
#include "cats/appearance/CatCostume.h"
#include "core/analytics/AnalyticsManager.h"
#include "foundation/catalogue/CostumeData.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/catalogue/RewardBoxData.h"
#include "foundation/numbers/Numbers.h"
#include "foundation/save/CatData.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "platform/scene/ComponentRegistry.h"
#include "shop/ShopManager.h"
#include "shop/screens/ShopPopup.h"
#include "shop/screens/ShopProductItem.h"
#include "social/SNGManager.h"
#include "ui/hud/MainUI.h"
#include "ui/localization/ImageData.h"
#include "ui/localization/Locale.h"
#include "ui/popups/PopupManager.h"

namespace pt {

namespace {

constexpr char RotationPrefix[] = "rotation_";
constexpr char TasterPackage[] = "taste_package_new";

template <class Screen>
Ref<ShopPackagePopup> OpenPackage(PopupManager& popups, std::string_view layout,
                                  std::shared_ptr<ShopProductData> data) {
  // Gives null on somebody else's island, without a product, or while another preview screen
  // exists, so callers must expect no popup. The search covers the shared base class, so a costume
  // bundle also keeps a cat bundle from opening on top of it.
  if (!SNGManager::IsMyData() || !data || FindOfType<ShopProductPreviewPopup>(Search::All)) return nullptr;
  const Ref<Screen> popup = popups.Create<Screen>(layout);
  popup->Show(std::move(data));
  return popup;
}

// The failure code becomes part of the locale key, so each code needs its own message entry.
void AlertBuyFail(const std::string& code) {
  PopupManager::Instance()->Alert(Locale::Get("ui.popup.buy_failed.title"),
                                  Locale::Get("ui.popup.buy_failed." + code + ".msg"));
}

// "12", or "12.5": the bonus as the screens write it.
std::string Percent(float bonus) { return Numbers::Decimal(bonus, "0.##"); }

// A weekly set is known by two signs together: the prefix in its ID and no reward box under that
// ID. A product with the prefix and a reward box of its own is handled as an ordinary bundle.
bool IsCostumeRotationSet(const ShopProductData& data, const std::shared_ptr<RewardBoxData>& reward) {
  return Strings::Contains(data.ID, RotationPrefix) && !reward;
}

// Turns "rotation_abc" into "abc", the name that costume parts carry in setName.
std::string SetNameOf(const ShopProductData& data) { return Strings::Replace(data.ID, RotationPrefix, ""); }

// Walks the whole costume catalogue on each call. A set name that no part carries gives 0.
int PartCount(const std::string& setName) {
  int count = 0;
  for (const CostumePartData* part : CostumeData::Instance().All()) {
    if (part->setName == setName) ++count;
  }
  return count;
}

}  // namespace

REGISTER_COMPONENT(ShopPackageDetailInfo);
REGISTER_COMPONENT(ShopCostumePackagePopup);
REGISTER_COMPONENT(ShopSpecialPackagePopup);

Ref<ShopPackagePopup> PopupManager::OpenShopCostumePackagePopup(std::shared_ptr<ShopProductData> data) {
  return OpenPackage<ShopCostumePackagePopup>(*this, "shop/ShopCostumePackagePopup", std::move(data));
}

Ref<ShopPackagePopup> PopupManager::OpenShopSpecialPackagePopup(std::shared_ptr<ShopProductData> data) {
  return OpenPackage<ShopSpecialPackagePopup>(*this, "shop/ShopSpecialPackagePopup", std::move(data));
}

// A row.

void ShopPackageDetailInfo::SetItemThumbnail(const std::string& imageKey) {
  thumbnail->SetSprite(ImageData::Get(imageKey));
}

void ShopPackageDetailInfo::SetGradeThumbnail(Grade gradeKey) {
  grade.SetActive(gradeKey != Grade::None);
  // None has no picture to look up, so the badge is only hidden and keeps its last sprite.
  if (gradeKey != Grade::None) grade->SetSprite(ImageData::Get(Format("Grade.{0}", gradeKey)));
}

void ShopPackageDetailInfo::SetAmountText(int amount) { amountText->SetText(Format("x {0}", amount)); }

void ShopPackageDetailInfo::SetDesc(const std::string& localeKey) {
  // Rows are reused, so an empty key has to wipe the text that an earlier bundle may have left.
  if (localeKey.empty()) return descText->SetText("");
  descText->SetKey(localeKey);
}

// What both screens share.

void ShopPackagePopup::ShowOver(std::shared_ptr<ShopProductData> data, const Action<>& onSuccess) {
  // The shop stays open underneath, unseen and closed to input. A bundle opened without a shop has
  // nothing to hide.
  if (const Ref<ShopPopup> shop = PopupManager::Instance()->CurrentShopPopup) shop->ShowUI(false);
  buyButton->onClick.Set(this, [this, data, onSuccess] { OnBuy(data, onSuccess); });
  skipAnimationButton->onClick.Set(this, [this] { skipAnimation = true; });
  // Moved last, because the buy handler above copies the pointer and would capture null after the
  // move.
  productData = std::move(data);
}

// The plain purchase, where the product shown is also the product paid for. Nothing is handed to
// OnBuyProduct until TryBuyProduct calls back.
void ShopPackagePopup::OnBuy(std::shared_ptr<ShopProductData> data, const Action<>& onSuccess) {
  MainUI::PreventTouchUntil(10);
  ShopManager::TryBuyProduct(data->ID,
                             {this, [this, data, onSuccess] {
                                // A refusal says why; the screen closes either way.
                                ShopManager::Instance()->OnBuyProduct(
                                    *data, Unowned{[onSuccess](const ShopManager::Reward&) { onSuccess(); }},
                                    Unowned{AlertBuyFail});
                                Close();
                              }});
}

// Buys a weekly set, which involves two products: the one matching the set's grade and part count
// is paid for, while the set itself goes to OnBuyProduct. Passing the price product there instead
// would lose which set was bought.
void ShopPackagePopup::OnBuy(std::shared_ptr<ShopProductData> data, const std::string& costumeSetName,
                             const Action<>& onSuccess) {
  // Sold at the price that its screen shows.
  const Grade grade = CostumeData::Instance().GetRotationCostumeGrade(costumeSetName);
  std::string priceId;
  if (const auto price = GetRotationCostumeProductId(grade, PartCount(costumeSetName))) {
    priceId = price->ID;
  } else {
    Log::Error("no pId with name: " + data->ID);
  }
  MainUI::PreventTouchUntil(10);
  ShopManager::TryBuyProduct(priceId,
                             {this, [this, data, onSuccess] {
                                ShopManager::Instance()->OnBuyProduct(
                                    *data, Unowned{[onSuccess](const ShopManager::Reward&) { onSuccess(); }},
                                    Unowned{AlertBuyFail});
                                Close();
                              }});
}

// Takes the first inventory item with a positive count and looks for the cat that has it as
// favourite. Later items are not tried, so the order of invenItemDic decides the cat when a bundle
// holds several. Gives "" when no cat matches, and reads rewardData unchecked.
std::string ShopPackagePopup::GetPackageCatKey() {
  std::string inviteItem;
  for (const auto& [key, count] : rewardData->invenItemDic) {
    if (count > 0) {
      inviteItem = key;
      break;
    }
  }
  Log::Warning("inviteItem: " + inviteItem);
  for (const CatBaseData* cat : GameData::Instance().AllCatBaseDatas()) {
    if (cat->favoriteCatItem == inviteItem) {
      Log::Warning("cat: " + cat->key);
      return cat->key;
    }
  }
  return "";
}

// Hides the rows and the template but destroys nothing, so that AddRow can use them again. Call it
// before the first AddRow of each fill, or the new rows follow the old ones.
void ShopPackagePopup::ClearRows() {
  const Ref<SceneObject> parent = productDetailInfoTemplateParent.ref();
  for (int i = 0; i < parent->childCount(); ++i) parent->child(i)->SetActive(false);
  rowsUsed = 0;
}

// The counter goes up before it is used, so the first row takes child 1 and never the template at
// 0. With a template and two old rows, childCount is 3: the first two calls reuse children 1 and
// 2, and the third finds 3 < 3 false and clones.
void ShopPackagePopup::AddRow(const std::string& imageKey, Grade grade, int amount,
                              const std::string& descKey) {
  const Ref<SceneObject> parent = productDetailInfoTemplateParent.ref();
  // The template is the first child; rows after it are reused before new ones are made.
  const Ref<SceneObject> row = ++rowsUsed < parent->childCount()
                                   ? parent->child(rowsUsed)
                                   : productDetailInfoTemplate->object().Clone(parent);
  // Needed for both kinds of row: ClearRows switched off the old ones and also the template that a
  // clone is copied from.
  row->SetActive(true);
  const Ref<ShopPackageDetailInfo> info = row->GetComponent<ShopPackageDetailInfo>();
  info->SetItemThumbnail(imageKey);
  info->SetGradeThumbnail(grade);
  info->SetAmountText(amount);
  info->SetDesc(descKey);
}

void ShopPackagePopup::AddGoldRow() {
  // Gold always shows as gold, whatever the bundle holds besides.
  if (rewardData->gold > 0) AddRow("Price.Gold", Grade::None, static_cast<int>(rewardData->gold), "");
}

// A costume bundle, or one of this week's sets.

void ShopCostumePackagePopup::Show(std::shared_ptr<ShopProductData> data) {
  const std::string id = data->ID;
  // Sales of the taster and of the bundles that are always open are left out of these event
  // counts.
  ShowOver(data, {this, [id] {
                    if (id == TasterPackage) return;
                    if (std::ranges::find(GameData::Instance().alwaysOpenCostumePackage, id) !=
                        GameData::Instance().alwaysOpenCostumePackage.end())
                      return;
                    AnalyticsManager::LogEvent("buy_event_costume", true);
                    AnalyticsManager::LogEvent("buy_event_costume_" + id, true);
                  }});
  // Comes before the weekly set test, which relies on this lookup having found nothing.
  rewardData = RewardBoxData::Find(data->ID);
  std::shared_ptr<ShopProductData> priceProduct = data;
  std::string titleKey;
  if (IsCostumeRotationSet(*data, rewardData)) {
    rewardData = data->costumeRotationReward;
    const std::string setName = SetNameOf(*data);
    // Takes the place of the handler bound in ShowOver, so a weekly set is paid for through its
    // price product and logs its own events.
    buyButton->onClick.Set(this, [this, data, setName] {
      OnBuy(std::make_shared<ShopProductData>(*data), setName,
            {this, [id = data->ID] {
               AnalyticsManager::LogEvent("buy_rotation_costume", true);
               AnalyticsManager::LogEvent("buy_rotation_costume_" + id, true);
             }});
    });
    const Grade grade = CostumeData::Instance().GetRotationCostumeGrade(setName);
    // May come back null; the price text is then left as it is.
    priceProduct = GetRotationCostumeProductId(grade, PartCount(setName));
    // A set chosen by the remote settings keeps the reward id of the set it replaced: title it by its own.
    titleKey = "shopItem." + setName;
  }
  if (!rewardData) {
    Log::Error("no reward for the costume bundle " + data->ID);
    // Leaves before Popup::Show, since the rows and the bonus below all read the reward.
    return Close();
  }
  if (titleKey.empty()) titleKey = "shopItem." + rewardData->ID;
  productTitleText->SetKey(titleKey);
  productDescText->SetText(Locale::Get("shopItem." + data->ID + ".description") + "\n" +
                           Locale::Get("ui.ShopShowCasePopup.topDesc.costumePackage"));
  // The bonus is a fraction and the text wants percent: 0.125 becomes 12.5.
  SetGoldBonusText(GetTotalGoldBonus(*data) * 100);

  ClearRows();
  for (const auto& [key, count] : rewardData->AllItems()) {
    if (count <= 0) continue;
    if (GameData::Instance().debugShop) Log::Warning("item.Key: " + key);
    const CostumePartData* part = CostumeData::Instance().Find(key);
    // Gems and items that are not costume parts get no badge, and of these only gems get a
    // description.
    if (key == "gem" || !part) {
      AddRow(GetImageKey(key), Grade::None, count, key == "gem" ? "CatItem.gem" : "");
    } else {
      AddRow(GetImageKey(key), part->costumeGrade, count, "costume." + key);
    }
  }
  AddGoldRow();
  // The large badge takes the grade of the first costume part with a positive count, not the
  // highest grade in the bundle.
  for (const auto& [key, count] : rewardData->costumeDic) {
    const CostumePartData* part = CostumeData::Instance().Find(key);
    if (count <= 0 || !part) continue;
    mainGradeIcon->SetSprite(ImageData::Get(Format("Grade.{0}", part->costumeGrade)));
    break;
  }
  if (priceProduct) ShopManager::Instance()->UpdatePriceText(*priceProduct, *buyButtonText, 1);
  Popup::Show();
}

// Any grade but Rare and Special is logged and priced as Special. Show and OnBuy both come here
// with the same set, which keeps the price shown and the price paid the same. It also marks the
// screen as a weekly set.
std::shared_ptr<ShopProductData> ShopPackagePopup::GetRotationCostumeProductId(Grade grade, int count) {
  if (grade != Grade::Rare && grade != Grade::Special) {
    Log::Error(Format("wrong grade: {0}", grade));
    grade = Grade::Special;
  }
  isCostumeRotation = true;
  const auto product = ShopManager::RotationPriceProduct(grade, count);
  if (GameData::Instance().debugCostumeRotation) {
    Log::Warning("GetRotationCostumeProductId: " + (product ? product->ID : std::string()));
    Log::Warning(Format("product: {0}", product ? product->ToString() : ""));
  }
  return product;
}

std::pair<CatAnimState, int> ShopCostumePackagePopup::GetCatAnimation() {
  return PickAnimation(GameData::Instance().shopCostumeAnims);
}

void ShopCostumePackagePopup::SetPreviewCatCostume(Ref<Cat> cat) {
  if (!cat || !rewardData) return;
  for (const auto& [key, count] : rewardData->costumeDic) {
    if (const CostumePartData* part = CostumeData::Instance().Find(key))
      cat->catCostume->ApplyCostume(part->category, key);
  }
  // Done after the costume is on, so that anything it added under the cat moves to the UI layer
  // too.
  cat->object().SetLayerRecursively(Layer::Named("UI"));
  catAnimRoutine = StartRoutine(ShowCatAnim(cat));
}

void ShopCostumePackagePopup::SetGoldBonusText(float bonus) {
  goldBonusDescText->SetText(Locale::Get("ui.ShopShowCasePopup.majorEffect.costume", Percent(bonus)));
}

// Each part adds its share once, whatever its count: parts worth 0.01 and 0.02 give 0.03, shown as
// 3. The product passed in is not read; rewardData is.
float ShopCostumePackagePopup::GetTotalGoldBonus(const ShopProductData& data) {
  float bonus = 0;
  for (const auto& [key, count] : rewardData->AllItems()) {
    if (count <= 0) continue;
    if (const CostumePartData* part = CostumeData::Instance().Find(key))
      bonus += ShopPackageItem::CostumeBonusShare(part->costumeGrade);
  }
  return bonus;
}

std::string ShopCostumePackagePopup::GetImageKey(const std::string& key) {
  return ShopPackageItem::GetImageKey(key);
}

// A cat bundle.

void ShopSpecialPackagePopup::Show(std::shared_ptr<ShopProductData> data) {
  ShowOver(data, {});
  rewardData = RewardBoxData::Find(data->ID);
  if (!rewardData) {
    Log::Error("no reward for the bundle " + data->ID);
    return Close();
  }
  productTitleText->SetKey("shopItem." + rewardData->ID);
  productDescText->SetText(Locale::Get("shopItem." + data->ID + ".description") + "\n" +
                           Locale::Get("ui.ShopShowCasePopup.topDesc.specialPackage"));
  SetGoldBonusText(GetTotalGoldBonus(*data) * 100);

  ClearRows();
  for (const auto& [key, count] : rewardData->AllItems()) {
    if (count <= 0) continue;
    Log::Warning("item.Key: " + key);
    const InvenItemInfo* item = GameData::FindItem(key);
    if (item) Log::Warning("invenItemInfo: " + item->name);
    // Gems and unknown items go without a badge, but unlike on the costume screen every row gets a
    // description key.
    const Grade grade = key == "gem" || !item ? Grade::None : item->grade;
    AddRow(GetImageKey(key), grade, count, "CatItem." + key);
  }
  AddGoldRow();
  const std::string catKey = GetPackageCatKey();
  for (const CatBaseData* cat : GameData::Instance().AllCatBaseDatas()) {
    if (cat->key == catKey) mainGradeIcon->SetSprite(ImageData::Get(Format("Grade.{0}", cat->grade)));
  }
  // Without a matching cat the loop sets no sprite, so the badge is hidden.
  mainGradeIcon.SetActive(!catKey.empty());
  ShopManager::Instance()->UpdatePriceText(*data, *buyButtonText, 1);
  Popup::Show();
}

std::pair<CatAnimState, int> ShopSpecialPackagePopup::GetCatAnimation() {
  return PickAnimation(GameData::Instance().shopPackageAnims);
}

std::shared_ptr<CatData> ShopSpecialPackagePopup::InitPreviewCatData() {
  const std::string catKey = GetPackageCatKey();
  // A bundle whose item no cat loves still shows a cat.
  if (catKey.empty()) return ShopPackagePopup::InitPreviewCatData();
  // Leaves the cat's key on the shared ShopManager, and only when the bundle has a cat of its own.
  ShopManager::Instance()->deliveryCatKey = catKey;
  return std::make_shared<CatData>(catKey);
}

void ShopSpecialPackagePopup::SetPreviewCatCostume(Ref<Cat> cat) {
  if (!cat) return;
  cat->object().SetLayerRecursively(Layer::Named("UI"));
  catAnimRoutine = StartRoutine(ShowCatAnim(cat));
}

void ShopSpecialPackagePopup::SetGoldBonusText(float bonus) {
  goldBonusDescText->SetText(Locale::Get("ui.ShopShowCasePopup.majorEffect.specialPacakge", Percent(bonus)));
}

// The bonus is the base bonus of the cat that comes with the bundle, again as a fraction; with no
// cat it is 0.
float ShopSpecialPackagePopup::GetTotalGoldBonus(const ShopProductData& data) {
  const std::string catKey = GetPackageCatKey();
  return catKey.empty() ? 0 : CatData(catKey).catGradeStatData().baseGoldBonus;
}

std::string ShopSpecialPackagePopup::GetImageKey(const std::string& key) {
  return ShopPackageItem::GetImageKey(key);
}

}  // namespace pt
