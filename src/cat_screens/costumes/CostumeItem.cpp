/*
 * Turns a part, its cat and the player's stock into what a cell shows. Init fills in what depends
 * on the part alone and looks up the stock entry; UpdateUI then hides the optional objects,
 * reduces the case to four yes-or-no facts and applies the Look that LookFor picks. The market
 * bypasses LookFor and shows a picture with a price. Mode and cat must be set before Init, because
 * OnInit already runs a first refresh.
 */
#include "cat_screens/costumes/CostumeItem.h"

#include "core/admin/Admin.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/player/PlayData.h"
#include "foundation/save/CatData.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Runtime.h"
#include "ui/localization/ImageData.h"
#include "ui/localization/Locale.h"

namespace pt {
namespace {

using Look = CostumeItem::Look;

constexpr Look Base{.picture = true};
constexpr Look Owned{.picture = true, .owned = true};
constexpr Look Locked{.picture = true, .lock = true};
constexpr Look Empty{.empty = true};

// Adds a lock but never removes one that the look already has.
Look WithLock(Look look, bool lock) {
  look.lock = look.lock || lock;
  return look;
}

// The wardrobe and a visitor's wardrobe; the hand-over's give list marks what the cat owns already.
Look WardrobeLook(bool S, bool C, bool I, bool H, bool marksOwned) {
  if (C) return WithLock(marksOwned ? Owned : Base, !I);
  // The cat lacks the part but meets its intimacy, so stock alone decides between picture and
  // empty cell.
  if (I) return H ? Base : Empty;
  if (H) return Locked;
  return S ? Empty : Locked;
}

Look InventoryLook(bool S, bool C, bool I, bool H) {
  Look look;
  // Stock is weighed first here, and a held part that the cat also owns is not locked even if its
  // intimacy is too low.
  if (H) {
    look = C ? Owned : WithLock(Base, !I);
  } else if (!S) {
    look = Base;
  } else if (C) {
    look = Owned;
  } else {
    look = I ? Empty : Locked;
  }
  // A set part that is neither here nor on the cat is a gap in its set, not a part with none left.
  look.count = !(look == Empty);
  return look;
}

}  // namespace

REGISTER_COMPONENT(CostumeItem);

Look CostumeItem::LookFor(DisplayMode mode, bool S, bool C, bool I, bool H) {
  switch (mode) {
    case DisplayMode::CatCostumePopup:
    case DisplayMode::Guest: return WardrobeLook(S, C, I, H, false);
    case DisplayMode::GiveCostume: return WardrobeLook(S, C, I, H, true);
    // Only parts that the cat owns have a picture here; the rest become empty cells.
    case DisplayMode::ReturnCostume: return C ? WithLock(Base, !I) : Empty;
    case DisplayMode::Inven: return InventoryLook(S, C, I, H);
    case DisplayMode::TradePopup:
    case DisplayMode::None: break;
  }
  return Base;
}

void CostumeItem::OnInit() {
  if (!Data) return Log::Error("Data not found!");
  if (popupMode == DisplayMode::None) return Log::Error("Call SetMode() before calling Init()!");
  const CostumePartData& part = *Data;
  // A blank setName and the text "0" both mean that the part is in no set.
  isSet = !Strings::IsBlank(part.setName) && part.setName != "0";
  // UpdateUI reuses this entry without looking it up again, so after a null result the count stays
  // 0 until another Init.
  invenItem = PlayData::GetCostumeItem(part.name);
  costumeThumbnail->SetSprite(part.Thumbnail());
  costumeName->SetKey("costume." + part.name);
  categoryImage->SetSprite(ImageData::Get(Format("CostumeCategory.{0}", part.category)));
  categoryText->SetKey(Format("costume.category.{0}", part.category));
  intimacyGrade->SetSprite(ImageData::Get(Format("IntimacyGrade.{0}", part.intimacyGrade)));
  costumeGrade->SetSprite(ImageData::Get(Format("Grade.{0}", part.costumeGrade)));
  rarityOutline->SetColor(ImageData::GetGradeColor(part.costumeGrade));
  intimacyLockedText->SetKey(Format("cat.grade.morethan{0}", part.intimacyGrade));
  ShowAll(false);
  UpdateUI();
}

void CostumeItem::UpdateUI() {
  if (!Data || popupMode == DisplayMode::None) return;
  countText->SetText(ToText(invenItem ? invenItem->value : 0));
  // Everything optional goes off first, so that nothing from an earlier part or mode stays
  // visible.
  ShowAll(false);
  button->SetEnabled(popupMode != DisplayMode::Guest);
  // This branch returns before ShowLook, so it has to switch the badges and the picture on itself
  // after ShowAll hid them.
  if (popupMode == DisplayMode::TradePopup) {
    costumeGrade.SetActive(true);
    intimacyGrade.SetActive(true);
    setIcon.SetActive(isSet);
    // A part on the stall may have a picture of its own; without one it shows as it does in the bag.
    const Sprite onStall =
        tradeMode == TradeMode::Buy ? Sprite::FromKey("CostumeExchange." + Data->name) : Sprite();
    costumeThumbnail->SetSprite(onStall ? onStall : Data->Thumbnail());
    costume.SetActive(true);
    return ShowTradePrice(true, tradeMode);
  }
  const Look look = LookFor(popupMode, isSet, CatHasItem(), IsIntimacyMet(), HaveItem());
  if (Runtime::IsDebugBuild()) {
    Log::Warning(Format("CostumeItem Refresh: {0} S:{1} C:{2} I:{3} H:{4} mode:{5}", Data->name, isSet,
                        CatHasItem(), IsIntimacyMet(), HaveItem(), popupMode));
  }
  ShowLook(look);
}

void CostumeItem::ShowLook(const Look& look) {
  costume.SetActive(look.picture);
  costumeGrade.SetActive(look.picture);
  intimacyGrade.SetActive(look.picture);
  // Every part of a set's row is of that set.
  setIcon.SetActive(isSet && !setItemMode);
  alreadyHave.SetActive(look.owned);
  locked.SetActive(look.lock);
  empty.SetActive(look.empty);
  count.SetActive(look.count);
}

// The dev mark ignores `visible`: it depends only on admin mode and on a part that is not open, so
// hiding the rest can leave it on.
void CostumeItem::ShowAll(bool visible) {
  for (const Binding* part : std::initializer_list<const Binding*>{
           &alreadyHave, &costume, &locked, &empty, &count, &intimacyGrade, &costumeGrade, &takeOff, &setIcon,
           &equippedIcon, &selectedOutline, &tradePriceView}) {
    part->SetActive(visible);
  }
  isDev.SetActive(Admin::IsOn() && Data && !Data->isOpen);
}

void CostumeItem::Select(bool isSelected) {
  IsSelected = isSelected;
  selectedOutline.SetActive(isSelected);
}

void CostumeItem::ShowEquipped(bool equip) {
  isEquipped = equip;
  equippedIcon.SetActive(equip);
}

void CostumeItem::ShowTradePrice(bool enabled, TradeMode mode) {
  if (mode == TradeMode::None) {
    Log::Error("no trademode set!!!");
    mode = tradeMode = TradeMode::Buy;
  }
  empty.SetActive(false);
  costume.SetActive(true);
  tradePriceView.SetActive(enabled);
  // The price follows from the part's grade and the side of the trade, not from the single part.
  if (enabled) tradePriceText->SetText(ToText(GameData::GetCostumeTradePrice(Data->costumeGrade, mode)));
}

// Lasts until the next UpdateUI, which writes the stock count again and lets the look decide
// whether it shows.
void CostumeItem::SetCountText(int value) {
  count.SetActive(true);
  countText->SetText(ToText(value));
}

void CostumeItem::ShowCountText(bool visible) {
  count.SetActive(visible);
  countText.SetActive(visible);
}

// The callback has to do the actual removal from the cat; this method itself only hides the worn
// mark.
void CostumeItem::TakeOff() {
  Log::Warning(Format("TakeOff: {0}", Data ? Data->category : CostumeCategory::None));
  takeOffCallback();
  equippedIcon.SetActive(false);
}

bool CostumeItem::CatHasItem() const { return catData && Data && catData->HaveCostume(Data->name); }

// An equal grade is enough. Without a cat the answer is yes, so that no part is locked for want of
// one.
bool CostumeItem::IsIntimacyMet() const { return !catData || !Data || catData->grade >= Data->intimacyGrade; }

}  // namespace pt
