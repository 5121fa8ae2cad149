// Times each screen from the call that opens it to the end of the frame that shows it.

#include <fmt/format.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <algorithm>
#include <stdexcept>

#include "cats/CatManager.h"
#include "foundation/catalogue/GameConstants.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/save/CatData.h"
#include "platform/ui/Stage.h"
#include "ui/popups/PopupManager.h"
#include "world/facilities/Facility.h"
#include "world/facilities/FacilityManager.h"

#include "bench/Bench.h"

namespace pt::bench {

namespace {

// The first facility of the island whose panel is the common one, with an income and favourite cats.
Ref<Facility> EarningFacility() {
  for (const Ref<Facility>& facility : FacilityManager::Instance()->OrderedUnlockedFacilities()) {
    if (facility->key != GameConstants::CatHouse && facility->key != GameConstants::Marina &&
        facility->key != GameConstants::Atelier && !facility->data->FacilityBaseData()->IsShip())
      return facility;
  }
  throw std::runtime_error("the island has no facility that earns");
}

std::shared_ptr<CatData> FirstResident() {
  const auto& residents = PlayData::Data().ResidentCatDatas();
  if (residents.empty()) throw std::runtime_error("the island has no resident cat");
  return residents.front();
}

// A kind that has not moved in, as the all-cats page shows it, or else a resident's record alone.
std::shared_ptr<CatData> StrangerRecord() {
  for (const CatBaseData* kind : GameData::Instance().AllCatBaseDatas()) {
    if (kind->isOpen && !PlayData::Data().FindCat(kind->key)) return std::make_shared<CatData>(kind->key);
  }
  return FirstResident();
}

// Each screen that a player on the last island can open from the HUD, a facility, a cat or the settings,
// from the call to the end of the frame that shows it. The island's transfer screen is left out: there is
// nowhere to move on to.
}  // namespace

void CloseScreens(Game& game) {
  for (int frame = 0; frame < 240 && PopupManager::Instance()->ExistPopup(); ++frame) {
    if (frame % 40 == 0) {
      for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent key(type, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(&Stage::Get().window(), &key);
      }
    }
    game.Step(false);
  }
  game.Frames(30, false);
}

double SlowestScreen(Game& game, const std::string& only, int rounds) {
  const auto popups = [] { return PopupManager::Instance(); };
  const auto facilities = [] { return FacilityManager::Instance(); };
  std::vector<std::pair<const char*, std::function<void()>>> screens = {
      {"cats", [&] { popups()->OpenCatsPopup(); }},
      {"cat info",
       [&] { popups()->OpenCatInfoPopup(CatManager::Instance()->FindResidentCat(FirstResident()->key)); }},
      {"cat record", [&] { popups()->OpenCatInfoPopup(StrangerRecord()); }},
      {"cat story", [&] { popups()->OpenAdditionalCatInfoPopup(FirstResident()->key); }},
      {"cat name", [&] { popups()->OpenNameEditPopup(FirstResident(), false); }},
      {"quests", [&] { popups()->OpenQuestPopup(); }},
      {"settings", [&] { popups()->OpenSettingsPopup(); }},
      {"island info", [&] { popups()->OpenIslandInfoPopup(); }},
      {"facility", [&] { popups()->OpenFacilityPopup(EarningFacility()); }},
      {"favourite cat",
       [&] { popups()->OpenFavoriteCatSelectPopup(EarningFacility()->data->GetFavoriteCats().at(0), 0); }},
      {"cat house", [&] { popups()->OpenFacilityPopup(facilities()->CatHouse()); }},
      {"marina", [&] { popups()->OpenFacilityPopup(facilities()->Marina()); }},
      {"atelier", [&] { popups()->OpenFacilityPopup(facilities()->Atelier()); }},
      {"airplane", [&] { popups()->OpenAirplanePopup(); }},
      {"edit mode", [&] { popups()->OpenEditModePopup(); }},
      {"tips", [&] { popups()->OpenTipPopup(); }},
      {"account", [&] { popups()->OpenAuthSelectPopup(); }},
      {"save backup", [&] { popups()->OpenSaveBackupPopup(true); }},
  };
  // The last island has no ship of its own; an earlier one may still stand.
  for (const Ref<Facility>& facility : facilities()->OrderedUnlockedFacilities()) {
    if (!facility->data->FacilityBaseData()->IsShip()) continue;
    screens.emplace_back("ship", [&popups, facility] { popups()->OpenFacilityPopup(facility); });
    break;
  }
  std::ranges::copy(DeveloperScreens(), std::back_inserter(screens));
  if (!only.empty()) std::erase_if(screens, [&](const auto& screen) { return screen.first != only; });
  // A misspelt name would measure nothing and read as the fastest screen of all.
  if (screens.empty()) throw std::runtime_error(fmt::format("there is no screen called \"{}\"", only));
  // The screens take turns, a round of each at a time, so that one slow moment of the machine does not fall
  // on every opening of one screen.
  std::vector<std::vector<double>> times(screens.size());
  std::vector<std::vector<double>> processor(screens.size());
  for (int round = 0; round < rounds; ++round) {
    for (size_t screen = 0; screen < screens.size(); ++screen) {
      const double before = ThreadMilliseconds();
      const double milliseconds = Time([&] {
        screens[screen].second();
        game.Step(false);
      });
      processor[screen].push_back(ThreadMilliseconds() - before);
      times[screen].push_back(milliseconds);
      CloseScreens(game);
    }
  }
  double slowest = 0;
  for (size_t screen = 0; screen < screens.size(); ++screen) {
    const double median = Median(times[screen]);
    Note(fmt::format("screen {}: {:.2f} ms, {:.2f} ms of it on the processor", screens[screen].first, median,
                     Median(processor[screen])));
    slowest = std::max(slowest, median);
  }
  return slowest;
}

}  // namespace pt::bench
