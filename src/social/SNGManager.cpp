#include "social/SNGManager.h"

#include "core/boot/ManagerInitializer.h"
#include "core/network/NetworkManager.h"
#include "foundation/player/PlayData.h"
#include "platform/base/Log.h"
#include "platform/base/ProcessState.h"
#include "quests/QuestManager.h"
#include "quests/QuestStatus.h"
#include "ui/hud/MainUI.h"

namespace pt {

namespace {

struct VisitState {
  SaveData::DataType sngMode = SaveData::DataType::MyData;
  std::optional<FriendInfo> visitFriendInfo;
  AwayEarnings away;
  bool sngOn = false;
  bool hasVisited = false;
};

ProcessState<VisitState> visit;

constexpr char FriendListTutorialQuest[] = "friendListTutorial";
constexpr char ProfileTutorialQuest[] = "profileTutorial";

bool OwnIslandBeyondFirst() { return PlayData::HasMyData() && PlayData::MyData().CurrentIslandIndex() > 0; }

std::string OwnMainQuestId() {
  if (!PlayData::HasMyData()) return {};
  const auto& quest = PlayData::MyData().MainQuest();
  return quest ? quest->questId : std::string();
}

}  // namespace

SaveData::DataType& SNGManager::sngMode() { return visit->sngMode; }
bool& SNGManager::SngOn() { return visit->sngOn; }
bool& SNGManager::hasVisited() { return visit->hasVisited; }
std::optional<FriendInfo>& SNGManager::visitFriendInfo() { return visit->visitFriendInfo; }
AwayEarnings& SNGManager::away() { return visit->away; }

std::string SNGManager::FriendUid() { return visitFriendInfo() ? visitFriendInfo()->uid : std::string(); }

double SNGManager::SavedFacility_EarningGoldPerSecond() {
  const AwayEarnings& saved = away();
  if (!PlayData::HasMyData()) return saved.savedFacility_GoldEarningPerSecondWithoutTemporaryBonus;
  const std::optional<DateTime> end = DateTime::TryParse(PlayData::MyData().GoldBuffEndDate());
  if (!end) {
    Log::Error("the gold buff's end date cannot be read: " + PlayData::MyData().GoldBuffEndDate());
    return saved.savedFacility_GoldEarningPerSecondWithoutTemporaryBonus;
  }
  if ((*end - NetworkManager::GetCurrentTime()).TotalSeconds() > 0)
    return saved.savedFacility_EarningGoldPerSecond;
  return saved.savedFacility_GoldEarningPerSecondWithoutTemporaryBonus;
}

void SNGManager::SetSNGMode(SaveData::DataType mode, const std::optional<FriendInfo>& friendInfo) {
  if (mode == SaveData::DataType::FriendData && sngMode() == SaveData::DataType::MyData) {
    getGoldAtFriendIsland = 0;
    getGoldTimeAtFriendIsland = 0;
  }
  sngMode() = mode;
  if (mode == SaveData::DataType::FriendData) {
    visitFriendInfo() = friendInfo;
    hasVisited() = true;
  } else {
    visitFriendInfo().reset();
  }
}

bool SNGManager::IsSngOpen() const {
  return OwnIslandBeyondFirst() || QuestManager::IsQuestCompleted(SngOpenQuestId);
}

bool SNGManager::IsFriendObjOn() {
  const Ref<SNGManager> manager = Instance();
  return (manager && manager->friendButtonOn) || OwnIslandBeyondFirst() ||
         OwnMainQuestId() == FriendListTutorialQuest ||
         QuestManager::IsQuestCompleted(ProfileTutorialQuest) ||
         QuestManager::IsQuestCompleted(SngOpenQuestId);
}

void SNGManager::SetFriendButtonOn() {
  friendButtonOn = true;
  if (const Ref<MainUI> hud = MainUI::Find()) hud->RefreshFriendButton();
}

bool SNGManager::IsDiaryOn() const {
  return OwnIslandBeyondFirst() || QuestManager::IsQuestCompleted(FriendListTutorialQuest);
}

void SNGManager::Destroy() { object().Destroy(); }

void SNGManager::OnStart() {}
void SNGManager::OnUpdate() {}
void SNGManager::OnLateUpdate() {}
void SNGManager::SceneLoaded() {}

void SNGManager::ComebackHome() {
  // TODO(social): leave the friend's island through the transfer scene first.
  if (!SngOn()) ManagerInitializer::Instance()->DestroySNGManager();
}

void SNGManager::GiveFriendCatMeal() {}
void SNGManager::GetFriendHarball() {}

}  // namespace pt
