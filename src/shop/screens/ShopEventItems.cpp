/*
 * Fills the shop's event cells and the ad counter from live data. The two event cells look up what
 * is on, hide when there is nothing to show, and otherwise hand their end date to
 * RunLimitedTimeTimer, which keeps it in PlayData as a cooldown and hides the cell on timeout. The
 * gem bonus then sets a timeout handler of its own, which runs its setup again. The ad counter has
 * no end date: it polls the count of watched ads and opens its claim button at a full gauge.
 */
#include "shop/screens/ShopEventItems.h"

#include <algorithm>

#include "core/analytics/AnalyticsManager.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/catalogue/RewardBoxData.h"
#include "foundation/player/PlayData.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Time.h"
#include "shop/ShopManager.h"
#include "ui/hud/MainUI.h"
#include "ui/localization/ImageData.h"
#include "ui/localization/Locale.h"
#include "ui/popups/PopupManager.h"
#include "ui/widgets/CooldownTimer.h"
#include "ui/widgets/ProgressGauge.h"

namespace pt {

namespace {

// Gives null for a key that no cat has, so the result must be checked before use.
const CatBaseData* FindCat(const std::string& key) {
  for (const CatBaseData* cat : GameData::Instance().AllCatBaseDatas()) {
    if (cat->key == key) return cat;
  }
  return nullptr;
}

}  // namespace

REGISTER_COMPONENT(RateUpEventItem);
REGISTER_COMPONENT(GemEventItem);
REGISTER_COMPONENT(GemBonusItem);
REGISTER_COMPONENT(AdRepeatRewardItem);

void RunLimitedTimeTimer(SceneObject& cell, CooldownTimer* timer, const std::string& id, DateTime end) {
  if (!timer) {
    if (Runtime::IsDebugBuild()) Log::Warning("no eventTimer!");
    return;
  }
  // SetTimer is given only the id, so the end must already be stored under it.
  PlayData::SetCooldown(id, end.Ticks());
  timer->SetTimer(id);
  // The timeout may come long after this call, so the cell is held as a Ref and checked before it
  // is hidden.
  const Ref<SceneObject> object = &cell;
  timer->onTimeout.Set(timer, [timer, object] {
    timer->onTimeout.Clear();
    if (object) object->SetActive(false);
  });
}

void RateUpEventItem::OnCreate() { button->onClick.Add(this, &RateUpEventItem::OnClickButton); }

void RateUpEventItem::OnInit() {
  const CatBaseData* cat = Data ? FindCat(Data->id) : nullptr;
  if (!cat) {
    Log::Error("no rate up cat data!: " + (Data ? Data->id : std::string()));
    return object().SetActive(false);
  }
  titleText->SetKey("catName." + cat->key);
  // The featured cat's own portrait is its banner.
  thumbnail->SetSprite(ImageData::Get("Cat." + cat->key));
  gradeIcon->SetSprite(ImageData::Get(Format("Grade.{0}", cat->grade)));
  rateUpText->SetKey("ui.rateUp");
  if (eventDescText)
    eventDescText->SetText(Locale::Get("ui.rateup_event_desc", Locale::Get("catName." + cat->key)));
  RunLimitedTimeTimer(object(), eventTimer.get(), Data->id, Data->EndDate());
}

void GemEventItem::Init() {
  const auto info = ShopManager::Instance()->EventGemBonusInfo();
  if (!info || !PTEventInfo::IsOnEvent(info.get())) return object().SetActive(false);
  object().SetActive(true);
  // The mod is a fraction of the product's gems: 0.5 is shown as 50.
  const std::string percent = Format("{0:0}", info->mod * 100);
  titleText->SetText(Locale::Get("ui.gembonus.title", percent));
  descText->SetText(Locale::Get("ui.gembonus.desc", percent));
  if (Runtime::IsDebugBuild()) Log::Warning("info.end: " + info->end);
  // Runs that overlap are one bonus to the player, so the banner counts down to the last of their ends, and
  // looks again when that comes, for a run that began meanwhile.
  const Ref<ShopManager> shop = ShopManager::Instance();
  // With the alternative bonus, runs ending on the 3rd and the 5th, both on now, count down to the
  // 5th. A run that has not begun is passed over.
  DateTime end = info->EndDate();
  if (GameData::Instance().useAlternativeGemBonus) {
    for (const auto& run : shop->eventGemBonusInfos) {
      if (PTEventInfo::IsOnEvent(run.get())) end = std::max(end, run->EndDate());
    }
  }
  RunLimitedTimeTimer(object(), eventTimer.get(), "gembonus", end);
  // Has to follow RunLimitedTimeTimer, which sets a handler that just hides the cell. Init hides
  // it too when no bonus is on, but starts a new countdown when another run is.
  if (eventTimer) eventTimer->onTimeout.Set(this, [this] { Init(); });
}

void AdRepeatRewardItem::OnStart() {
  SetActiveState(false);
  UpdateDisplay();
}

// Refreshes only once more than 1 has built up on the timer, so newly watched ads show up without
// any event and the gauge is not redrawn each frame.
void AdRepeatRewardItem::OnUpdate() {
  timer += Time::Delta();
  if (timer <= 1) return;
  timer = 0;
  UpdateDisplay();
}

void AdRepeatRewardItem::UpdateDisplay() {
  // The gauge comes first, because readiness is read back from its progress.
  adProgress->UpdateProgressAndText(PlayData::MyData().AdWatchedCount(), AdsPerReward);
  getRewardButton->onClick.Clear();
  const bool ready = adProgress->Progress() >= 1;
  SetActiveState(ready);
  if (ready) getRewardButton->onClick.Set(this, &AdRepeatRewardItem::GetReward);
}

void AdRepeatRewardItem::SetActiveState(bool active) {
  getRewardButton->SetInteractable(active);
  receiveColor.SetActive(active);
  receiveCaption.SetActive(active);
}

// Takes off one reward's worth and keeps the rest: 45 watched ads leave 15, while 60 leave 30 and
// the button opens again.
void AdRepeatRewardItem::GetReward() {
  getRewardButton->SetInteractable(false);
  PlayData::AddAdWatchedCount(-AdsPerReward, "default");
  PlayData::AddFreeItemGachaTicket(1, "default");
  AnalyticsManager::LogEvent("ad_30bonus", true);
  // The ticket has been added above; this box is what the reward popup shows.
  auto reward = std::make_shared<RewardBoxData>();
  reward->AddInvenItem("freeItemGachaTicket", 1);
  PopupManager::Instance()->ShowRewards(reward);
  MainUI::PreventTouchUntil(10);
  UpdateDisplay();
}

void GemBonusItem::OnInit() {
  GemItem::OnInit();
  const auto info = ShopManager::Instance()->EventGemBonusInfo();
  const auto plain = RewardBoxData::Find(Strings::Replace(Data->ID, "_event", ""));
  // A product whose plain twin, the ID without "_event", gives 200 gems adds 100 at a mod of 0.5.
  // With no bonus on or no such twin the amount is 0.
  const float bonus = info && plain ? info->mod * static_cast<float>(plain->gem) : 0;
  // The amount stands apart from the word, which a language such as Russian would otherwise have to decline
  // after it.
  bonusGemText->SetText(Locale::Get("ui.gembonus.extra", Format("{0:0}", bonus), Locale::Get("CatItem.gem")));
  if (GameData::Instance().debugShop) Log::Warning("Data.ID: " + Data->ID);
}

}  // namespace pt
