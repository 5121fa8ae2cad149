#include "foundation/catalogue/GameData.h"
#include "foundation/player/PlayData.h"
#include "foundation/save/DecoData.h"
#include "online/OnlineGame.h"
#include "online/database/DBManager.h"
#include "platform/base/Clock.h"
#include "platform/base/Strings.h"

namespace pt {
namespace {

class InventoryAudit : public OnlineGame {
 protected:
  // The audit log's entries of one kind, each as its parameters.
  std::vector<std::string> Entries(std::string_view type) const {
    std::vector<std::string> entries;
    const Json log = Operate(backend::Operation::ReadTree, {"log", "log", "2025-06", uid})["value"];
    if (log.isNull()) return entries;
    for (const auto& [key, parameters] : log.members()) {
      if (Strings::Contains(key, "-" + std::string(type) + "-")) entries.push_back(parameters.Dump());
    }
    return entries;
  }
};

TEST_F(InventoryAudit, AFullStackTakesNothingAndLogsNothing) {
  Start();
  DBManager::SetLogLevelFromRemote(3);
  const DecoItem& item = *GameData::FindDecoItem("[defaultDeco]tree");
  PlayData::AddDecoItem(item.name, item.maxCount, "test");
  PlayData::AddDecoItem(item.name, 1, "over");
  Wait(0.1);

  EXPECT_EQ(PlayData::MyData().DecoData().GetTotalCount(item), item.maxCount);
  EXPECT_THAT(Entries("DecoMake"), testing::ElementsAre(testing::HasSubstr("\"test\"")));
}

// A device whose clock is a month ahead: both of a gem change's entries are kept under the server's month,
// which is the only month the server takes.
TEST_F(InventoryAudit, AGemChangeIsLoggedUnderTheServersMonthWhateverTheDeviceClockSays) {
  Start();
  Clock::SetDeviceOffset(TimeSpan(40, 0, 0, 0));
  PlayData::AddGem(5, "test");
  Wait(0.1);
  Clock::SetDeviceOffset(TimeSpan());

  EXPECT_THAT(Entries("GemAdd"), testing::ElementsAre(testing::HasSubstr("\"test\"")));
  EXPECT_EQ(Entries("curGem").size(), 1U);
}

}  // namespace
}  // namespace pt
