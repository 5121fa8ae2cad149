#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/catalogue/Grade.h"
#include "foundation/catalogue/SearchTypes.h"
#include "foundation/collections/DataTable.h"
#include "foundation/collections/Maps.h"
#include "platform/base/RecordFields.h"
#include "platform/ui/Sprite.h"

namespace pt {

struct CostumePartData;
struct InvenItemInfo;

// Everything that one reward gives. It is both a row of the reward table and the value that features fill,
// add together, grant through PlayData::AddReward and show. Table rows are never handed out.
class RewardBoxData : public DataTable<RewardBoxData> {
 public:
  static constexpr std::string_view TableName = "RewardBoxData";
  static constexpr std::string_view RecipePrefix = "decoRecipe@";

  bool boxOpen = false;  // The reward screen opens a box before showing it.
  int churu = 0;
  double gold = 0;
  int goldSecond = 0;  // Gold, as seconds of the island's income.
  int gem = 0;
  int adTicket = 0;
  int catnip = 0;
  int seasonEventPass = 0;
  int seasonEventPoint = 0;
  int sandGlass = 0;
  std::string randomBox;
  int skein = 0;
  // Entries of the form "key#count", from which InitItems fills the three maps.
  std::vector<std::string> catItem;
  std::vector<std::string> costume;
  std::vector<std::string> decoItem;
  std::vector<std::string> decoRecipe;
  KeyAndCount invenItemDic;
  KeyAndCount costumeDic;
  KeyAndCount decoDic;

  RECORD_FIELDS(ID, boxOpen, churu, gold, goldSecond, gem, adTicket, catnip, seasonEventPass,
                seasonEventPoint, sandGlass, randomBox, skein, catItem, costume, decoItem, decoRecipe,
                invenItemDic, costumeDic, decoDic);

  // A fresh copy of a table row with its random box rolled once, or null for an unknown key. `rateUpCat`
  // names the cat whose favourite item the roll favours.
  static std::shared_ptr<RewardBoxData> Find(std::string_view key, std::string_view rateUpCat = "");
  static std::shared_ptr<RewardBoxData> GetResourceRewardData(DecoResource resource, SearchResult result);

  bool IsRandomBox() const { return !randomBox.empty(); }
  Sprite BoxImage() const;
  std::string BoxDescription() const;
  // The icon of the leading currency; empty when the reward holds none.
  Sprite RewardImage() const;
  // Everything but plain gold, in display order. Counts of 0 are included.
  KeyAndCount AllItems() const;
  std::string ToString() const;

  void AddInvenItem(const std::string& key, int count);
  void AddDecoItem(const std::string& key, int count);
  // For a part that the player has won: a super-special one is announced when the reward is granted.
  void AddCostumeItem(const std::string& key, int count);
  void InitItems();
  // Adds the contents of another reward. ID, boxOpen and randomBox stay.
  RewardBoxData& operator+=(const RewardBoxData& other);

  // Tells the public chat of the super-special parts won. The grant calls this, so that a reward that is only
  // looked at is never announced.
  void AnnounceWonCostumes() const;

  void ConfirmRandomItems(std::string_view rateUpCat);
  // These give null when the catalogue has no candidate at all.
  static const InvenItemInfo* PickRandomCatItem(Grade grade, std::string_view rateUpCat);
  static const CostumePartData* PickRandomCostume(Grade grade);
  static const InvenItemInfo* PickRandomFacilityAddOn();
  static const InvenItemInfo* Random(std::vector<InvenItemInfo*> list, std::string_view rateUpTarget);

 private:
  std::vector<std::string> costumesToAnnounce;
};

}  // namespace pt
