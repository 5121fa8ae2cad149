#include "shop/rewards/RewardList.h"

#include <limits>

#include "foundation/catalogue/CostumeData.h"
#include "foundation/catalogue/GameData.h"
#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "ui/localization/Locale.h"
#include "ui/popups/PopupManager.h"

namespace pt {

namespace {

struct ListEntry {
  std::string text;
  std::string key;
  bool hasCount = false;
  std::optional<int> count = 1;  // Nothing when what follows the "#" is no number.
};

// How an alert names the field, before a whole entry and before the key of an entry with a count.
struct Labels {
  std::string_view entry;
  std::string_view countedKey;
};
constexpr Labels ItemLabels = {" item: ", " itemAndCount: "};
constexpr Labels CostumeLabels = {" costume: ", " costumeAndCount: "};

std::vector<ListEntry> Parse(std::string_view text) {
  std::vector<ListEntry> entries;
  if (Strings::IsBlank(text)) return entries;
  for (const std::string& piece : Strings::Split(Strings::Replace(text, " ", ""), ',')) {
    const std::vector<std::string> parts = Strings::Split(piece, '#');
    const bool hasCount = parts.size() > 1;
    entries.push_back({piece, parts[0], hasCount, hasCount ? Strings::TryParseInt(parts[1]) : 1});
  }
  return entries;
}

void Alert(std::string_view messageKey, std::string_view detail) {
  PopupManager::Instance()->Alert(Locale::Get("ui.popup.error.title"),
                                  Locale::Get(messageKey) + std::string(detail));
}

bool CheckKey(bool known, const ListEntry& entry, Labels labels) {
  if (!known)
    RewardList::AlertWrongKey(std::string(entry.hasCount ? labels.countedKey : labels.entry) + entry.key);
  return known;
}

bool CheckCount(const ListEntry& entry, Labels labels) {
  if (!entry.count) Alert("ui.popup.gift.wrongnumber", std::string(labels.entry) + entry.text);
  return entry.count.has_value();
}

// Operators' records count on a count below 1 being taken as written: 0 grants nothing and a negative
// count takes that many away. Only what `lowest` lets through is added.
template <class IsKnown>
void AddCounts(KeyAndCount& counts, std::string_view text, Labels labels, IsKnown isKnown,
               int lowest = std::numeric_limits<int>::min()) {
  for (const ListEntry& entry : Parse(text)) {
    if (!CheckKey(isKnown(entry.key), entry, labels) || !CheckCount(entry, labels)) continue;
    if (*entry.count >= lowest) AddTo(counts[entry.key], *entry.count);
  }
}

}  // namespace

void RewardList::AlertWrongKey(std::string_view detail) { Alert("ui.popup.gift.wrongkey", detail); }

void RewardList::ReplaceGems(RewardBoxData& reward, std::string_view text) {
  if (Strings::IsBlank(text)) return;
  if (const std::optional<int> gems = Strings::TryParseInt(Strings::Trim(text))) {
    reward.gem = *gems;
  } else {
    AlertWrongKey(" gem: " + std::string(text));
    reward.gem = 0;
  }
}

void RewardList::AddInvenItems(RewardBoxData& reward, std::string_view text) {
  AddCounts(reward.invenItemDic, text, ItemLabels, [](const std::string& key) {
    const InvenItemInfo* item = GameData::FindItem(key);
    return item && (item->isOpen || GameData::IsDeveloperView());
  });
}

void RewardList::AddCostumes(RewardBoxData& reward, std::string_view text) {
  AddCounts(reward.costumeDic, text, CostumeLabels,
            [](const std::string& key) { return CostumeData::Instance().Find(key); });
}

void RewardList::AddDecos(RewardBoxData& reward, std::string_view text) {
  // A stored decoration is a stack that can be placed while it exists, whatever its count, so a count below 1
  // would leave a stack that places decorations without end: those entries are skipped.
  AddCounts(reward.decoDic, text, ItemLabels, GameData::FindDecoItem, 1);
}

void RewardList::AddRecipes(RewardBoxData& reward, std::string_view text) {
  for (const ListEntry& entry : Parse(text)) {
    if (CheckKey(GameData::FindDecoItem(entry.key), entry, ItemLabels))
      reward.decoRecipe.push_back(entry.key);
  }
}

void RewardList::AddRewards(RewardBoxData& reward, std::string_view text) {
  for (const ListEntry& entry : Parse(text)) {
    if (!entry.hasCount && !CheckKey(RewardBoxData::IsExist(entry.key), entry, ItemLabels)) continue;
    if (!CheckCount(entry, ItemLabels)) continue;
    for (int copy = 0; copy < *entry.count; ++copy) {
      if (const auto rolled = RewardBoxData::Find(entry.key)) {
        reward += *rolled;
      } else {
        Log::Error("no rewardData!");
      }
    }
  }
}

}  // namespace pt
