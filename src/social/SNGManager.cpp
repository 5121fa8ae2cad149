#include "social/SNGManager.h"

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

}  // namespace pt
