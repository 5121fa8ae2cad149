#include "core/admin/Admin.h"

#include <map>

#include "cats/Cat.h"
#include "cats/CatData.h"
#include "cats/CatManager.h"
#include "cats/ai/CatAI.h"
#include "core/GameManager.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/player/PlayData.h"
#include "platform/base/Clock.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/base/Strings.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Templates.h"
#include "quests/QuestStatus.h"
#include "quests/screens/QuestPopup.h"
#include "shop/rewards/RewardBoxData.h"
#include "ui/popups/PopupManager.h"
#include "world/camera/CameraController.h"
#include "world/decorations/DecoManager.h"
#include "world/drops/WorldDrop.h"
#include "world/facilities/FacilityData.h"
#include "world/facilities/FacilityManager.h"

namespace pt {
namespace {

constexpr int QuestFinishProgress = 99999;
constexpr float DropHeight = 2;
constexpr const char* CooldownIds[] = {
    "cat_meal",       "special_cat_package_persian", "costume_21_shark",  "DailyAllQuest",   "marinaAd",
    "free_lucky_box", "suggestion_tubelent",         "suggestion_ship01", "SeasonEventQuest"};
constexpr const char* TestDecos[] = {"[cherryBlossom]cushionSeat", "[cherryBlossom]sky_cherryBlossom",
                                     "[cherryBlossom]plate_sandroad_cherryBlossom",
                                     "[cherryBlossom]plate_cherryBlossom", "[SuperSpecial]halloweenPumpkin"};

bool IsVisitor(const Cat& cat) {
  const CatType type = cat.data->type;
  return type == CatType::guest || type == CatType::eventGuest || type == CatType::messenger;
}

void LogReward(const RewardBoxData& reward) {
  int shown = 0;
  for (const auto& [key, count] : reward.AllItems()) shown += count > 0 ? 1 : 0;
  Log::Info(Format("reward.Count: {0}", shown));
  for (const auto& [key, count] : reward.AllItems())
    if (count != 0) Log::Info(Format("{0}: {1}", key, count));
}

}  // namespace

Admin::Switches& Admin::switches() {
  static ProcessState<Switches> state;
  return *state;
}

Admin::Tools& Admin::tools() {
  static Tools installed;
  return installed;
}

bool Admin::IsOn() { return Runtime::IsDebugBuild() && switches().bShowAdmin; }

void Admin::Init() {
  cam = CameraController::Instance();
  if (!Runtime::IsDebugBuild()) {
    switches().bShowAdmin = false;
    return;
  }
  switches().showPath = switches().bShowAdmin;
  Log::Warning("Admin Init");
}

void Admin::ResetAllData() {
  if (!GameManager::Find()) return;
  GameManager::onInit() = [] {
    GameManager::onInit().Clear();
    PlayData::ResetSaveFile();
    Scenes::Load("main");
    Tweens::KillAll();
  };
}

std::shared_ptr<CatData> Admin::AddResidentCat(const std::string& catKey) {
  auto record = std::make_shared<CatData>(catKey);
  record->SetType(CatType::resident);
  record->GradeUp();
  PlayData::MyData().ResidentCatDatas().push_back(record);
  return record;
}

void Admin::SetFacilityLevel(const std::string& facilityKey, int level, int specialLevel) {
  auto& facilities = PlayData::MyData().FacilityDatas();
  auto found = std::ranges::find_if(facilities, [&](const auto& data) { return data->key == facilityKey; });
  if (found == facilities.end()) {
    facilities.push_back(std::make_shared<FacilityData>(facilityKey));
    found = facilities.end() - 1;
  }
  (*found)->level = BoundedFacilityLevel(level);
  (*found)->specialLevel = specialLevel;
}

void Admin::CompleteQuest() {
  SaveData& save = PlayData::MyData();
  std::vector<std::shared_ptr<QuestStatus>> quests;
  if (save.MainQuest()) quests.push_back(save.MainQuest());
  for (const auto& quest : save.DailyQuests()) quests.push_back(quest);
  for (const auto& quest : save.CurrentSeasonEventQuests()) quests.push_back(quest);
  for (const auto& quest : quests) {
    quest->questProgress = QuestFinishProgress;
    quest->UpdateQuest();
  }
}

Ref<Cat> Admin::FirstCat() {
  const Ref<CatManager> cats = CatManager::Instance();
  return cats && !cats->cats.empty() ? cats->cats.front() : nullptr;
}

void Admin::CreateDummyRewardBox() {
  const Ref<Cat> cat = FirstCat();
  if (!cat) return Log::Warning("no cats on the island for the gift drop");
  const Ref<WorldDrop> drop = Templates::Instantiate<WorldDrop>(GameData::Instance().worldDropTemplate);
  drop->transform().SetPosition({0, DropHeight, 0});
  drop->transform().SetEulerAngles({0, static_cast<float>(Random::Range(0, 360)), 0});
  drop->Spawn(cat);
  drop->rewardBox = RewardBoxData::Find("tutorial_firstdrop");
}

void Admin::SpawnResidentCatAsGuest() {
  CatManager::Instance()->SpawnBoatVisitCat(std::make_shared<CatData>("ashort"), CatType::guest, "", true);
}

void Admin::CompleteCurrentMainQuest() {
  if (const auto quest = PlayData::MyData().MainQuest()) quest->questPhase = QuestPhase::WaitForReward;
  if (const Ref<QuestPopup> popup = PopupManager::Instance()->CurrentQuestPopup) popup->Init();
}

void Admin::AddCurrentIslandFacilityLevel(int amount) {
  const int island = FacilityManager::CurrentIslandIndex() + 1;
  for (const auto& facility : PlayData::MyData().FacilityDatas()) {
    const FacilityBaseData* row = facility->FacilityBaseData();
    if (!row) continue;
    const std::string& islandKey = row->islandKey;
    const size_t at = islandKey.find("pebblemere");
    if (at == std::string::npos) continue;
    const auto number = Strings::TryParseInt(islandKey.substr(at + std::string_view("pebblemere").size()));
    if (!number || *number > island) continue;
    facility->Upgrade(BoundedFacilityLevel(facility->level + amount) - facility->level);
  }
}

void Admin::SingleGachaTest() {
  const auto reward = RewardBoxData::Find("free_lucky_box");
  if (!reward) return;
  PlayData::AddReward(reward, "free_lucky_box");
  PopupManager::Instance()->ShowRewards(reward);
}

void Admin::MultipleGachaTest() {
  constexpr int Draws = 11;
  std::vector<std::shared_ptr<RewardBoxData>> rewards;
  for (int i = 0; i < Draws; ++i) {
    const auto reward = RewardBoxData::Find("costume_box_01");
    if (!reward) return;
    PlayData::AddReward(reward, "costume_box_01");
    rewards.push_back(reward);
  }
  PopupManager::Instance()->ShowRewards(rewards, {}, true, true);
}

void Admin::RewardTest(const std::string& rewardKey) {
  const auto reward = RewardBoxData::Find(rewardKey);
  if (!reward) return Log::Warning("no reward named " + rewardKey);
  LogReward(*reward);
  PopupManager::Instance()->ShowRewards(reward);
}

void Admin::CatnipRewardTest() { RewardTest("MainQuestReward_catnip_100"); }

void Admin::PrintAllCoolDown() {
  Log::Info(Format("PrintAllCoolDown current time: {0}", Clock::UtcNow().ToString()));
  Log::Info("LastAttendDate: " + PlayData::Data().LastAttendance7CheckDate());
  for (const char* id : CooldownIds) {
    const int64_t end = PlayData::GetCooldown(id);
    if (end == 0) continue;
    const DateTime at(end);
    const double days = (at - Clock::UtcNow()).TotalDays();
    Log::Warning(Format("key: {0}, endAt: {1}:{2}:{3}:{4}:{5}:{6}\ncooldown: {7}", id, at.Year(), at.Month(),
                        at.Day(), at.Hour(), at.Minute(), at.Second(), days));
  }
}

void Admin::TestAddDecos() {
  for (const char* key : TestDecos) {
    DecoManager::UnlockDeco(key);
    DecoManager::MakeDeco(key, 1);
  }
}

void Admin::ReturnRandomVisitCat() {
  std::multimap<int, Ref<Cat>> visitors;
  for (const Ref<Cat>& cat : CatManager::Instance()->cats)
    if (cat && IsVisitor(*cat)) visitors.emplace(Random::Range(0, 100), cat);
  if (visitors.empty()) return;
  const Ref<Cat> cat = visitors.begin()->second;
  cat->ai->StopCurrentAction(true);
  cat->ExitIsland();
}

void Admin::ReturnAllVisitCats() {
  const auto cats = CatManager::Instance()->cats;
  for (const Ref<Cat>& cat : cats) {
    if (!cat || !IsVisitor(*cat)) continue;
    cat->ai->StopCurrentAction(true);
    cat->ExitIsland();
  }
}

void Admin::StartPrevMainQuest() {
  if (tools().stepMainQuest) tools().stepMainQuest(-1);
  if (const Ref<QuestPopup> popup = PopupManager::Instance()->CurrentQuestPopup) popup->Init();
}

void Admin::StartNextMainQuest() {
  if (tools().stepMainQuest) tools().stepMainQuest(1);
  if (const Ref<QuestPopup> popup = PopupManager::Instance()->CurrentQuestPopup) popup->Init();
}

void Admin::LoadData(const std::string& saveName) {
  Log::Warning("Loading a save by name is not part of this build: " + saveName);
}

}  // namespace pt
