/*
 * Runs two gold multipliers: a timed buff bought with an ad or a ticket, and a help buff for each
 * facility. Every way of buying ends in StartGoldBuff, which waits for synchronized time before
 * OnStartGoldBuff writes the end to the save. SetGoldBuff reads that end back, and OnUpdate turns
 * it into the fill image and the cached bonus. Help buffs live in the save alone and are worked
 * out at each call, and GetGoldBuffBonus multiplies the two.
 */
#include "core/gold_buff/GoldBuffManager.h"

#include "core/network/NetworkManager.h"
#include "core/network/NetworkTimeSynchronizer.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/player/PlayData.h"
#include "foundation/utility/CooldownChecker.h"
#include "online/ads/AdOffers.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Time.h"
#include "platform/services/Device.h"
#include "quests/QuestManager.h"
#include "social/SNGManager.h"
#include "ui/hud/MainUI.h"
#include "ui/localization/Locale.h"
#include "ui/popups/PopupManager.h"
#include "ui/sound/SoundManager.h"
#include "world/decorations/DecoManager.h"

namespace pt {
namespace {

constexpr float RefreshSeconds = 1;

TimeSpan HelpTimeLeft(const std::string& facilityKey) {
  const std::int64_t* end = PlayData::MyData().FacilityHelpGoldBuff().Find(facilityKey);
  const std::int64_t now = end ? NetworkManager::GetCurrentTime().Ticks() : 0;
  // A missing entry and one whose end has passed both give zero, so old entries need no clearing.
  return end && *end > now ? TimeSpan(*end - now) : TimeSpan::Zero();
}

}  // namespace

REGISTER_COMPONENT(GoldBuffManager);

// In minutes: 30 seconds in a debug build, so that the end is quick to see.
float GoldBuffManager::GoldBuffMinites() { return Runtime::IsDebugBuild() ? 0.5f : 5; }

float GoldBuffManager::GetGoldBuffBonus(const std::string& facilityKey) {
  const Ref<GoldBuffManager> manager = Find();
  // The cached bonus is refreshed about once a second, so it can trail the start or end of a buff
  // by that much. Without a manager the default stands in, and the help buff still counts.
  return (manager ? manager->goldBuffBonus : DefaultGoldBuff) * GetFacilityHelpBuff(facilityKey);
}

void GoldBuffManager::Init() {
  SetGoldBuffButton();
  SetGoldBuff();
}

void GoldBuffManager::SetGoldBuffButton() {
  if (SNGManager::IsMyData())
    MainUI::Instance()->GoldBuffBtn->onClick.Set(this, &GoldBuffManager::OfferGoldBuff);
}

void GoldBuffManager::SetGoldBuff() {
  // An end that is empty or can't be parsed becomes the earliest date, which reads as a buff long
  // over.
  goldBuffEndDate = DateTime::TryParse(PlayData::MyData().GoldBuffEndDate()).value_or(DateTime::MinValue());
}

TimeSpan GoldBuffManager::LeftBuffTime() const {
  const TimeSpan left = goldBuffEndDate - NetworkManager::GetCurrentTime();
  // No buff is longer than the longest that decorations make: an end further off was never set by one.
  const float longest = GoldBuffSeconds() * std::max(1.0f, GameData::Instance().MoreGoldBuffTimeMod);
  // If the base is 300 seconds and the modifier 2, the longest is 600, and an end 700 seconds
  // ahead counts as no buff. A past end gives a negative span, which is returned as it is.
  return left > TimeSpan::FromExactSeconds(longest) ? TimeSpan() : left;
}

void GoldBuffManager::OfferGoldBuff() {
  if (!PlayData::HaveAdTicket(1)) return StartGoldBuffByAd();
  PopupManager::Instance()->OpenAdConfirmPopup(
      Locale::Get("ui.popup.marina.skiptime"), Locale::Get("ui.AdConfirmPopup.goldbuff"),
      {this, &GoldBuffManager::OnGoldBuffButtonClick},
      {this, [this] { StartGoldBuffByAd(&AdOffers::LogWatchedWithTicket); }});
}

void GoldBuffManager::OnGoldBuffButtonClick() {
  MainUI::PreventTouchUntil();
  if (!Device::IsNetworkReachable()) return PopupManager::Instance()->AlertError("required_connection");
  // The ticket is checked again because the popup may have stayed open since the first check.
  PlayData::HaveAdTicket(1) ? StartGoldBuffByTicket() : StartGoldBuffByAd();
}

void GoldBuffManager::StartGoldBuffByTicket() {
  AdOffers::SpendTicket("goldbuff");
  StartGoldBuff();
}

void GoldBuffManager::StartGoldBuffByAd(const Action<>& onWatchAdWithTicket) {
  Action<> onWatched(this, &GoldBuffManager::StartGoldBuff);
  // Added second, so the buff is started before the ticket's own callback is told.
  onWatched.Add(onWatchAdWithTicket);
  AdOffers::Watch("goldbuff", onWatched);
}

void GoldBuffManager::StartGoldBuff() {
  if (NetworkTimeSynchronizer::Synced()) return OnStartGoldBuff();
  // The buff is paid for, so it goes to whichever scene is up when the time comes.
  NetworkTimeSynchronizer::listeners().onSyncedBuffManager = [] {
    const Ref<GoldBuffManager> manager = Find();
    // Returning before Clear keeps the listener, so the buff waits for a later sync when the
    // player's own scene is up.
    if (!manager || !SNGManager::IsMyData()) return;
    NetworkTimeSynchronizer::listeners().onSyncedBuffManager.Clear();
    manager->OnStartGoldBuff();
  };
}

void GoldBuffManager::OnStartGoldBuff() {
  const float decoMod = DecoManager::IsMoreGoldBuffTime() ? GameData::Instance().MoreGoldBuffTimeMod : 1;
  const float seconds = GoldBuffSeconds() * decoMod;
  // The end is counted from now, so a start during a running buff doesn't add the time that was
  // left.
  const std::string end = NetworkManager::GetCurrentTime().AddSeconds(seconds).ToString();
  PlayData::MyData().SetGoldBuffEndDate(end);
  PlayData::SetDirty();
  Log::Warning("OnStartGoldBuff PlayData.Data.goldBuffEndDate: " + end);
  SetGoldBuff();

  const Ref<MainUI> ui = MainUI::Instance();
  ui->goldBuffFillImage->SetFillAmount(0);
  ui->UpdateGoldBuffUI();
  ui->PlayGoldBuffFX();
  SoundManager::PlaySfx(SfxClip::goldBonus);
  QuestManager::Instance()->onGoldBuff();
}

void GoldBuffManager::OnUpdate() {
  if (!PlayData::HasData() || !PlayData::IsTutorialCompleteAll()) return;
  if (!IntervalPassed(timer, RefreshSeconds, Time::Delta())) return;
  // Measured against the base length, not the lengthened one. With a base of 300 seconds, 450 left
  // gives -0.5, clamped to 0, so the image stays empty until less than 300 remain. At 75 left it
  // is 0.75, and after the end it stays at 1.
  const double spent = 1 - LeftBuffTime().TotalSeconds() / GoldBuffSeconds();
  MainUI::Instance()->goldBuffFillImage->SetFillAmount(static_cast<float>(std::clamp(spent, 0.0, 1.0)));
  goldBuffBonus = IsGoldBuff() ? MaxGoldBuff : DefaultGoldBuff;
}

void GoldBuffManager::StartFacilityHelpBuff(const std::string& facilityKey, const std::string& nickname) {
  SaveData& save = PlayData::MyData();
  // Stored as ticks, the form HelpTimeLeft compares. New help for the same facility replaces both
  // the end and the nickname.
  save.FacilityHelpGoldBuff()[facilityKey] =
      NetworkManager::GetCurrentTime().AddSeconds(FacilityHelpTimeInSec).Ticks();
  save.FacilityHelpNickname()[facilityKey] = nickname;
}

GoldBuffManager::FacilityHelp GoldBuffManager::GetFacilityHelpBuffData(const std::string& facilityKey) {
  if (!IsFacilityHelpBuff(facilityKey)) return {};
  const std::string* nickname = PlayData::MyData().FacilityHelpNickname().Find(facilityKey);
  return {true, FacilityHelpGoldBuff, nickname ? *nickname : "", HelpTimeLeft(facilityKey)};
}

float GoldBuffManager::GetFacilityHelpBuff(const std::string& facilityKey) {
  // 1 is the neutral factor for the product in GetGoldBuffBonus.
  return IsFacilityHelpBuff(facilityKey) ? FacilityHelpGoldBuff : 1;
}

bool GoldBuffManager::IsFacilityHelpBuff(const std::string& facilityKey) {
  return HelpTimeLeft(facilityKey) > TimeSpan::Zero();
}

}  // namespace pt
