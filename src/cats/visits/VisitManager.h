#pragma once

// The special visitors: event guests, who come by the special boat to promote a running shop event (a cat
// package, a costume set, or simply a cat in a fine outfit), and friends' cats that travel here. A group is
// planned two minutes after the island opens and then every six minutes while nobody is here; they sail in
// one a second. Each event guest brings a gift of gold, which its panel hands out once. Nothing is saved.

#include <memory>
#include <string>
#include <vector>

#include "foundation/save/CatData.h"
#include "foundation/singletons/Singleton.h"
#include "foundation/utility/CooldownChecker.h"
#include "platform/base/DateTime.h"

namespace pt {

class Cat;
class EventShopProductInfo;

class VisitManager : public Singleton<VisitManager> {
 public:
  using CatRecord = std::shared_ptr<CatData>;
  using EventProducts = std::vector<std::shared_ptr<EventShopProductInfo>>;

  // The reward row whose goldSecond the gift is worth.
  static constexpr char GiftRewardKey[] = "eventVisitCatGift";

  // Ashore, in the order they came (also in CatManager::cats).
  std::vector<Ref<Cat>> visitCats;
  // Planned, still to sail in.
  std::vector<CatRecord> visitCatDatas;
  // Those whose gift has been taken.
  std::vector<Ref<Cat>> receivedGoldCat;
  // What the visitors promote; empty for nothing. All event guests share the two.
  std::string eventPackageKey;
  std::string eventCostumeKey;
  // On offer at the last planning.
  EventProducts eventShopCostumes;
  EventProducts eventShopPackages;
  // Server time.
  DateTime nextSpecialCatVisitTime = DateTime::MaxValue();
  int visitCatSelectIndex = 0;

  const std::vector<Ref<Cat>>& VisitCats() const { return visitCats; }
  int VisitCatCount() const { return static_cast<int>(visitCats.size()); }
  static bool IsVisitCat(const CatData& record) { return record.type == CatType::eventGuest; }
  // Visitors whose gift is still to take; a travelling cat always counts.
  int GetTodoVisitCatCount() const;
  bool HasReceivedGold(const Cat& cat) const;
  const std::string& EventPackageKey() const { return eventPackageKey; }
  const std::string& EventCostumeKey() const { return eventCostumeKey; }
  void ClearEventPackageKey() { eventPackageKey.clear(); }
  void ClearEventCostumeKey() { eventCostumeKey.clear(); }

  // The HUD button: the camera goes to the next visitor, whose panel opens.
  void SelectSpecialVisitCat();
  // A friend's travelling cat comes at once.
  void InviteMessengerCat(CatRecord record);
  // Plans the next group. `forceTravelCat` asks for one travelling cat alone, in the development
  // environment only.
  void SetNextEventVisitCat(bool forceTravelCat);
  void CreateSpecialVisitCat(CatRecord record, CatType type);
  void ResetVisitTime();
  // For the developer panel: a visitor of the featured cat of the running rate-up, or null.
  CatRecord TestSpawnRateUpCat() const;

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  CatRecord GetEventCat(bool useCostume);
  CatRecord GetRandomCat(bool useCostume);
  CatRecord GetRandomCatWithRandomCostume();
  // Puts the parts of a costume product's reward on the record; false when it has no reward row.
  bool DressInCostumeProduct(CatData& record);
  void OnVisitorLeft(Ref<Cat> cat, CatType visitedAs);
  static double Seconds(double normal, double debug);

  float timer = 0;
  CooldownChecker cooldownCheckerCreateCat;
};

}  // namespace pt
