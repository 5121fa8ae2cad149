// The panel's tests: many reward draws at once, the draw board, a few diagnostics, and the save values at the
// points where features change their behaviour.

#include <cstdlib>

#include "core/GameManager.h"
#include "core/admin/Admin.h"
#include "core/analytics/AnalyticsManager.h"
#include "core/network/NetworkManager.h"
#include "devtools/admin/AdminPopup.h"
#include "devtools/admin/TypedInput.h"
#include "devtools/popups/ElapseTimePopup.h"
#include "foundation/catalogue/CatRows.h"
#include "foundation/catalogue/DecoItem.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/catalogue/RewardBoxData.h"
#include "foundation/numbers/Numbers.h"
#include "foundation/player/PlayData.h"
#include "online/ads/AdManager.h"
#include "online/consent/ConsentManager.h"
#include "online/database/DBManager.h"
#include "platform/base/EnumNames.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/scene/Templates.h"
#include "platform/services/Device.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Files.h"
#include "platform/ui/ScreenCapture.h"
#include "quests/events/PTEventInfo.h"
#include "shop/ShopManager.h"
#include "shop/draw_lots/DrawLotsManager.h"
#include "shop/draw_lots/DrawLotsPopup.h"
#include "ui/hud/MainUI.h"
#include "ui/localization/Locale.h"
#include "ui/popups/PopupManager.h"
#include "world/decorations/DecoManager.h"
#include "world/drops/WorldDrop.h"
#include "world/facilities/FacilityManager.h"
#include "world/marina/MarinaManager.h"

namespace pt {
namespace {

// Runs reward draws in bulk and sets save values that are tedious to reach by play. The plain
// draws and the rate-up draws each loop over RewardBoxData and hand the results to PlayData, and
// the rate-up ones also log how often the counter rose. The value commands write to the save
// through PlayData, and several of them store it at once with SetSaveData. The rest are small
// single tools, such as switching the database, taking a screenshot or showing a rewarded ad.
constexpr const char* MiniGameKey = "catch";
constexpr int AdsShortOfTheReward = 29;
constexpr int TicketCount = 10;
constexpr int SkeinCount = 1000;
constexpr int MileageStep = 100;
constexpr int CandyCount = 3;

// The box is looked up anew in each round, so each reward is a draw of its own. A lookup that
// finds nothing is skipped, and a count of zero or less draws nothing.
void Draw(const char* key, int count) {
  for (int i = 0; i < count; ++i)
    if (const auto reward = RewardBoxData::Find(key)) PlayData::AddReward(reward, "");
}

void RateUpDraws(const char* key, int count) {
  // The counter is shared and is raised outside this loop, so it has to be zeroed first or hits
  // from an earlier run would be counted again.
  AdminPopup::rateUpGachaCount() = 0;
  const auto event = ShopManager::Instance()->CurrentEventRateUpCatInfo();
  // Without a running event the last cat kind of the catalogue serves as the target, so the
  // catalogue must not be empty.
  const std::string target = event ? event->id : GameData::Instance().AllCatBaseDatas().back()->key;
  for (int i = 0; i < count; ++i)
    if (const auto reward = RewardBoxData::Find(key, target)) PlayData::AddReward(reward, "");
  // Shows the hits against the draws asked for: 3 hits in 100 draws are logged as "3 / 100".
  Log::Warning(Format("rateUpGachaCount: {0} / {1}", AdminPopup::rateUpGachaCount(), count));
}

}  // namespace

void AdminPopup::LuckyBoxTest_rare(int count) { Draw("rare_lucky_box_01", count); }
void AdminPopup::LuckyBoxTest_costume(int count) { Draw("costume_box_01", count); }
void AdminPopup::LuckyBoxTest_rateUp(int count) { RateUpDraws("rare_lucky_box_01", count); }
void AdminPopup::LuckyBoxTest_rateUp_Mileage(int count) { RateUpDraws("mileage", count); }

void AdminPopup::SetRateUpLuckyBoxByInputField() {
  // Text that is not an integer starts no draws.
  if (const auto count = TypedInput::Integer("RateUpLuckyBoxInputField", RateUpLuckyBoxInputField->text()))
    LuckyBoxTest_rateUp(*count);
}

void AdminPopup::SetRateUpMileageByInputField() {
  if (const auto count = TypedInput::Integer("RateUpMileageInputField", RateUpMileageInputField->text()))
    LuckyBoxTest_rateUp_Mileage(*count);
}

void AdminPopup::InitDrawLots() {
  // The data is reset before the board is redrawn, so an open board shows the new state. With no
  // board open, only the data changes.
  DrawLotsManager::Instance()->ResetDrawLots();
  if (const Ref<Popup> open = PopupManager::Instance()->CurrentDrawLotsPopup)
    if (const Ref<DrawLotsPopup> board = open->GetComponent<DrawLotsPopup>()) board->RefreshAll();
}

void AdminPopup::TestNumberFormat() { Numbers::TestNumberFormat(); }

void AdminPopup::ToggleRuntimeInspectors() { Admin::ToogleInspectors(); }

void AdminPopup::ForceCrash() {
  // Logged first, because abort ends the process at once, without running destructors or exit
  // handlers.
  Log::Warning("ForceCrash");
  std::abort();
}

void AdminPopup::OpenLoadDataPopup() {
  PopupManager::Instance()->OpenInputFieldPopup(
      "세이브 파일 이름 입력", Unowned{[](const std::string& name) { Admin::LoadData(name); }});
}

void AdminPopup::LoadData(const std::string& saveName) { Admin::LoadData(saveName); }

void AdminPopup::AddMiniGameTotalScore(int score) {
  // The score is added to the stored total, so a negative one lowers it. A total of 250 and a
  // score of 100 store and log 350.
  const int total = PlayData::GetMiniGameTotalScore(MiniGameKey) + score;
  PlayData::SetMiniGameTotalScore(MiniGameKey, total);
  Log::Warning(Format("totalScore: {0}", total));
}

void AdminPopup::RemoveMiniGameTotalScore() { PlayData::SetMiniGameTotalScore(MiniGameKey, 0); }
void AdminPopup::ClearMiniGameRewardData() { PlayData::Data().ReceivedMiniGameRewards().clear(); }
void AdminPopup::SetAdWatchedCount() { PlayData::MyData().SetAdWatchedCount(AdsShortOfTheReward); }
void AdminPopup::AddFreeItemGachaTicket() { PlayData::AddFreeItemGachaTicket(TicketCount, "default"); }

void AdminPopup::AddSkein() {
  PlayData::AddSkein(SkeinCount, "default");
  PlayData::SetSaveData();
}

void AdminPopup::RemoveSkein() {
  // Takes away exactly what is held by adding its negative: 1000 held means -1000 added, which
  // leaves 0.
  PlayData::AddSkein(-PlayData::SkeinData()->value, "default");
  PlayData::SetSaveData();
}

void AdminPopup::AddItemMileage() {
  // Adds to the present value, so repeated presses build up: 250 becomes 350, then 450.
  PlayData::MyData().SetMileage(PlayData::MyData().Mileage() + MileageStep);
  PlayData::SetSaveData();
}

void AdminPopup::RemoveItemMileage() {
  PlayData::MyData().SetMileage(0);
  PlayData::SetSaveData();
}

void AdminPopup::AddCostumeMileage() {
  // The costume mileage is a counter of its own; the item mileage above does not change with it.
  PlayData::MyData().SetCostumeMileage(PlayData::MyData().CostumeMileage() + MileageStep);
  PlayData::SetSaveData();
}

void AdminPopup::RemoveCostumeMileage() {
  PlayData::MyData().SetCostumeMileage(0);
  PlayData::SetSaveData();
}

void AdminPopup::AddCandy() { PlayData::AddInvenItem("giantCandy", CandyCount, "admin"); }

// The typed text must be a finite number; anything else changes nothing.
void AdminPopup::AddGoldCustom() {
  PopupManager::Instance()->OpenInputFieldPopup(
      "골드 입력", Unowned{[](const std::string& text) {
        if (const auto gold = TypedInput::FiniteNumber("골드 입력", text)) PlayData::AddGold(*gold, "admin");
      }});
}

void AdminPopup::StartAttendance() {
  // Attendance is started before the main screen is updated, so the update can show the new state.
  SaveData::StartAttendance7();
  MainUI::Instance()->UpdateAttendance7();
}

void AdminPopup::AttendanceNextDay() {
  // The last check is set to yesterday by local time, so today counts as the day after it. Moving
  // back only the clock time would not do, as just the date is stored.
  const DateTime yesterday = NetworkManager::GetCurrentTime().ToLocalTime().AddDays(-1);
  PlayData::MyData().SetLastAttendance7CheckDate(yesterday.ToString("yyyy-MM-dd"));
  PlayData::SetSaveData();
}

void AdminPopup::AddAllSSDecoItem() {
  Log::Warning("AddAllSSDecoItem");
  for (const DecoItem& deco : GameData::Instance().decoItems) {
    if (deco.setName != "SuperSpecial") continue;
    // Each item of the set is unlocked first and then made once.
    DecoManager::UnlockDeco(deco.name);
    DecoManager::MakeDeco(deco.name, 1);
  }
}

void AdminPopup::ResetGachaCeilingCount() { PlayData::MyData().SetCurrentRateUpGachaPerformedCount(0); }

void AdminPopup::SetGachaCeilingCountBeforeMax() {
  // Stores one less than the ceiling, so a single counted draw reaches it. With a ceiling of 80
  // this is 79.
  PlayData::MyData().SetCurrentRateUpGachaPerformedCount(GameData::Instance().maxGachaCeilingCount - 1);
}

void AdminPopup::ResetCouponLog() { PlayData::MyData().Coupons().clear(); }

void AdminPopup::ATTPopupTest() {
  Log::Warning("ATTPopupTest");
  ConsentManager::ShowATTRequestPopup();
}

void AdminPopup::ToggleDevDB() {
  const Ref<DBManager> database = DBManager::Instance();
  database->isDevMode = !database->isDevMode;
  Log::Warning(Format("isDevMode : {0}", database->isDevMode ? "True" : "False"));
  // Must follow the switch, so that the refresh runs with the new mode.
  GameManager::RefreshDBInfo();
  // The caption names the database that the next press leads to, not the one in use. In
  // development mode it offers the live one.
  toggleDBText->SetText(database->isDevMode ? "배포DB로 전환" : "개발DB로 전환");
}

// The test actions that the panel reaches besides its own commands.

void AdminPopup::CreateRandomVisitRewardBox() {
  // The drop is placed and turned before Spawn, so it is in position when its reward is set.
  const Ref<WorldDrop> drop = Templates::Instantiate<WorldDrop>(GameData::Instance().worldDropTemplate);
  drop->transform().SetPosition({0, 2, 0});
  // The drop is turned about the vertical axis by a random whole number of degrees, 0 to 359.
  drop->transform().SetEulerAngles({0, static_cast<float>(Random::Range(0, 360)), 0});
  // The box key is put together from the grade's name, so each grade that can come up needs a box
  // in the catalogue whose key is "visitCatReward" followed by that name.
  drop->Spawn(
      RewardBoxData::Find(Format("visitCatReward{0}", EnumName(MarinaManager::ConfirmVisitCatGrade()))));
}

// The whole screen as a picture in the data folder, named after the app and the language.
void AdminPopup::TakeScreenShot() {
  // The path depends only on the app and the language, so each language has its own picture and a
  // repeated shot in the same language goes to the same path.
  const std::filesystem::path file =
      DataFolder::Location() / (Device::PackageId() + "_" + EnumName(Locale::currentLanguage()) + ".png");
  const std::vector<std::uint8_t> png = ScreenCapture::Everything().EncodePng();
  // A failed write is logged with the path and ends here, so the success line is not logged as
  // well.
  if (!Files::Write(file, png)) return Log::Error("the screenshot cannot be written to " + file.string());
  Log::Info("Screenshot saved at " + file.string());
}

void AdminPopup::TestRewardedAd() {
  AdManager::Instance()->ShowRewardedAd(
      Unowned{[] {
        // The gold is given in the success callback alone; an ad that fails gives none and shows
        // its error in a popup.
        PlayData::AddGold(FacilityManager::GetElapseTimeGoldEarning(1200), "admin");
        Log::Info("Rewarded ad show success");
        AnalyticsManager::LogEvent("i_rewarded", true);
      }},
      Unowned{[](const std::string& error) { PopupManager::Instance()->AlertError(error); }});
}

void AdminPopup::OpenElapseTimePopup() {
  PopupManager::Instance()->Create<ElapseTimePopup>("devtools/ElapseTimePopup")->Show();
}

}  // namespace pt
