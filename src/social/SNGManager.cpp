#include "social/SNGManager.h"

#include "core/boot/ManagerInitializer.h"

#include "platform/base/ProcessState.h"

namespace pt {

namespace {

struct VisitState {
  SaveData::DataType sngMode = SaveData::DataType::MyData;
  double homeIncome = 0;
};

ProcessState<VisitState> visit;

}  // namespace

SaveData::DataType& SNGManager::sngMode() { return visit->sngMode; }

double& SNGManager::savedFacility_GoldEarningPerSecondWithoutTemporaryBonus() { return visit->homeIncome; }

bool& SNGManager::SngOn() {
  static ProcessState<bool> isOn;
  return *isOn;
}

bool& SNGManager::hasVisited() {
  static ProcessState<bool> visited;
  return *visited;
}

void SNGManager::ComebackHome() {
  // TODO(social): leave the friend's island through the transfer scene first.
  if (!SngOn()) ManagerInitializer::Instance()->DestroySNGManager();
}

}  // namespace pt
