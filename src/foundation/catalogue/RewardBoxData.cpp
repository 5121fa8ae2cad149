/*
 * Turns a row of the reward table into a reward that can be filled, added to others, listed and
 * shown. Find copies the row and settles its random box, while InitItems parses the "key#count"
 * lists into the count maps. AllItems and ToString read those maps, so list entries show up there
 * only once InitItems has run. Costume parts go through AddCostumeItem, which also queues the
 * super-special ones for AnnounceWonCostumes.
 */
#include "foundation/catalogue/RewardBoxData.h"

#include "foundation/catalogue/CostumeData.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/catalogue/ShopProductData.h"
#include "foundation/utility/GameHooks.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/base/Strings.h"

namespace pt {

namespace {

// The counters that are listed and drawn by their own name, in display order.
constexpr std::pair<const char*, int RewardBoxData::*> Counters[] = {
    {"adTicket", &RewardBoxData::adTicket},
    {"churu", &RewardBoxData::churu},
    {"catnip", &RewardBoxData::catnip},
    {"skein", &RewardBoxData::skein},
    {"seasonEventPass", &RewardBoxData::seasonEventPass},
    {"seasonEventPoint", &RewardBoxData::seasonEventPoint},
    {"sandGlass", &RewardBoxData::sandGlass},
};

// Variants of a box differ only after a "#".
std::string BaseId(const std::string& id) { return id.substr(0, id.find('#')); }

// Takes a copy, since a reward may be added to itself.
void Append(std::vector<std::string>& list, std::vector<std::string> more) {
  list.insert(list.end(), more.begin(), more.end());
}

}  // namespace

// An unknown key gives null, and is logged only while debugReward is on.
std::shared_ptr<RewardBoxData> RewardBoxData::Find(std::string_view key, std::string_view rateUpCat) {
  const RewardBoxData* row = DataTable::Find(key);
  if (!row) {
    if (GameData::Instance().debugReward) Log::Warning(Format("{0} is not in RewardBoxData", key));
    return nullptr;
  }

  auto reward = std::make_shared<RewardBoxData>(*row);
  // The entry lists start empty on every copy, random box or not, so entries written in the row
  // itself don't carry over. The row's maps and recipes do.
  reward->catItem = reward->costume = reward->decoItem = {};
  if (reward->IsRandomBox()) reward->ConfirmRandomItems(rateUpCat);
  return reward;
}

// The result comes before the resource in the key, as in
// "decoResourceSearchResult_success_great_wood".
std::shared_ptr<RewardBoxData> RewardBoxData::GetResourceRewardData(DecoResource resource,
                                                                    SearchResult result) {
  return Find(Format("decoResourceSearchResult_{0}_{1}", result, resource));
}

Sprite RewardBoxData::BoxImage() const { return GameHooks::icon(ShopProductData::IconKey(BaseId(ID))); }

std::string RewardBoxData::BoxDescription() const {
  return GameHooks::text(GameHooks::currentLanguage(), BaseId(ID) + ".boxDescription");
}

// Gold goes first, then gem, then the counters in their listed order: a reward with 5 churu and 2
// skein shows the churu icon.
Sprite RewardBoxData::RewardImage() const {
  if (gold > 0 || goldSecond > 0) return GameHooks::icon("Price.Gold");
  if (gem > 0) return GameHooks::icon("Price.Gem");
  for (const auto& [name, counter] : Counters) {
    if (this->*counter > 0) return GameHooks::icon(Format("Resource.{0}", name));
  }
  return {};
}

// Works on a copy of invenItemDic, so the reward itself is unchanged. A key found in several maps
// gets the sum of its counts.
KeyAndCount RewardBoxData::AllItems() const {
  KeyAndCount items = invenItemDic;
  Merge(Merge(items, costumeDic), decoDic);
  AddTo(items[GameData::goldSecond], goldSecond);
  AddTo(items[GameData::gem], gem);
  // The count is set rather than added, so a recipe listed twice still counts as 1.
  for (const std::string& recipe : decoRecipe) items[std::string(RecipePrefix) + recipe] = 1;
  for (const auto& [name, counter] : Counters) AddTo(items[name], this->*counter);
  return items;
}

std::string RewardBoxData::ToString() const {
  std::string text;
  for (const auto& [key, count] : AllItems()) text += Format("{0}: {1}\n", key, count);
  return text + Format("gold: {0}", gold);
}

void RewardBoxData::AddInvenItem(const std::string& key, int count) { AddTo(invenItemDic[key], count); }
void RewardBoxData::AddDecoItem(const std::string& key, int count) { AddTo(decoDic[key], count); }

// The part is counted before it is looked up, so an unknown key stays in costumeDic even though an
// error is logged. A super-special part is queued once for each call, whatever its count.
void RewardBoxData::AddCostumeItem(const std::string& key, int count) {
  AddTo(costumeDic[key], count);
  const CostumePartData* part = CostumeData::Instance().Find(key);
  if (!part) return Log::Error("costume " + key + " is null!");
  if (part->costumeGrade == Grade::SuperSpecial) costumesToAnnounce.push_back(key);
}

void RewardBoxData::AnnounceWonCostumes() const {
  for (const std::string& key : costumesToAnnounce) GameHooks::announceWonCostume(key);
}

// Rebuilds the maps from the lists alone, so anything put straight into the maps is lost. The
// announcement queue is emptied too, since AddCostumeItem fills it again and a repeated call would
// otherwise queue parts twice.
void RewardBoxData::InitItems() {
  invenItemDic = costumeDic = decoDic = {};
  costumesToAnnounce.clear();
  const auto addAll = [this](const std::vector<std::string>& entries, auto add) {
    for (const std::string& entry : entries) {
      const std::vector<std::string> parts = Strings::Split(entry, '#');
      (this->*add)(parts.at(0), Strings::ParseInt(parts.at(1)));
    }
  };
  addAll(catItem, &RewardBoxData::AddInvenItem);
  addAll(costume, &RewardBoxData::AddCostumeItem);
  addAll(decoItem, &RewardBoxData::AddDecoItem);
}

RewardBoxData& RewardBoxData::operator+=(const RewardBoxData& other) {
  gold += other.gold;
  AddTo(goldSecond, other.goldSecond);
  AddTo(gem, other.gem);
  for (const auto& [name, counter] : Counters) AddTo(this->*counter, other.*counter);
  // The pass is either held or not, so two rewards with one pass each add up to 1, not 2.
  seasonEventPass = seasonEventPass > 0 ? 1 : 0;

  Append(catItem, other.catItem);
  Append(costume, other.costume);
  Append(decoItem, other.decoItem);
  Append(decoRecipe, other.decoRecipe);
  Append(costumesToAnnounce, other.costumesToAnnounce);
  Merge(invenItemDic, other.invenItemDic);
  Merge(costumeDic, other.costumeDic);
  Merge(decoDic, other.decoDic);
  return *this;
}

}  // namespace pt
