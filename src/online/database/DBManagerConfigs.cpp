// The live-event configuration: the node "config" of the game database, one child per kind of event. Each
// child becomes event records (quests/events/PTEventInfo.h) and goes to the one place that keeps that kind:
//
//   "package1-21-5", "costume1-23-11"   ShopManager's event packages and costume products
//   "rateupcat"                         ShopManager::eventRateUpCatInfos, the featured cats of the lucky box
//   "gembonus", "gembonus2"             ShopManager's gem bonus, one record or several
//   "costumerotation"                   ShopManager::costumeRotationInfo
//   "catopen", "costumeopen",           the open flags of the catalogue's backend-opened cats, costume parts,
//   "ssdecoopen", "decosetopen"         showpieces and decoration sets
//   "draw_lots1-29-4"                   the period of the daily draw board
//   "seasoninfo...", "minigame...",     the season, mini-game and Halloween records
//   "halloween"
//
// A key that the node lacks leaves its holder as the last read left it. Most keys stop at their first bad
// child, and keep what came before it. Every read starts from the catalogue's flags closed
// (GameData::InitDBOpenDatas), so a period that has ended closes at the next read.
//
// Operators publish these under assets/backend/trees (docs/live-events.md says how).

#include "core/GameManager.h"
#include "foundation/catalogue/CostumeData.h"
#include "foundation/catalogue/CostumeSetData.h"
#include "foundation/catalogue/GameData.h"
#include "online/database/DBManager.h"
#include "platform/base/Clock.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "platform/services/Reporting.h"
#include "quests/events/HalloweenEventManager.h"
#include "quests/mini_game/MiniGameManager.h"
#include "quests/season/SeasonEventManager.h"
#include "shop/ShopManager.h"
#include "shop/draw_lots/DrawLotsManager.h"

namespace pt {

namespace {

// A field the database holds, as text; a number 1.5 reads "1.5".
std::string FieldText(const Json& node, std::string_view key) {
  // A missing child and a JSON null both give an empty text, so an optional field needs no check
  // by the caller.
  const Json* child = node.Find(key);
  return child && !child->isNull() ? RealtimeNode::TextOf(*child) : std::string();
}

// The exception ends the work on the current child. Callers that catch it per child go on with the
// next one; otherwise it reaches UpdateConfigs and ends the whole key. A field that holds an empty
// text counts as present.
std::string Required(const Json& node, std::string_view key, std::string_view where) {
  const Json* child = node.Find(key);
  if (!child || child->isNull()) throw JsonError(Format("{0}: no \"{1}\"", where, key));
  return RealtimeNode::TextOf(*child);
}

float RequiredFloat(const Json& node, std::string_view key, std::string_view where) {
  // Going through text lets the number 1.5 and the text "1.5" read alike.
  const std::string text = Required(node, key, where);
  const std::optional<double> value = Strings::TryParseDouble(text);
  if (!value) throw JsonError(Format("{0}: \"{1}\" is no number: {2}", where, key, text));
  return static_cast<float>(*value);
}

// "{" and "}" stand for square brackets in keys, which may not hold them.
std::string Brackets(std::string key) {
  // For example, the key "{Winter}" becomes "[Winter]".
  std::ranges::replace(key, '{', '[');
  std::ranges::replace(key, '}', ']');
  return key;
}

// The dates are copied as text and not checked here. Without `endRequired` a missing end stays
// empty, and the caller's period check has to cope with that.
template <class Record>
void ReadPeriod(Record& record, const Json& node, std::string_view where, bool endRequired) {
  record.start = Required(node, "start", where);
  record.end = endRequired ? Required(node, "end", where) : FieldText(node, "end");
}

std::shared_ptr<EventShopProductInfo> ReadProduct(const std::string& id, const Json& node,
                                                  ShopProductCategory type) {
  auto info = std::make_shared<EventShopProductInfo>();
  info->id = id;
  info->type = type;
  ReadPeriod(*info, node, id, true);
  info->p = Required(node, "p", id);
  // A blank "p" falls back to the product's own id, but the field itself must be there: a node
  // without it has already thrown in the line above.
  if (Strings::IsBlank(info->p)) info->p = id;
  return info;
}

// Rate-up cats and gem bonuses share this form: a start, an end and a number "mod", all required.
// The record is returned only when complete, so a caller never stores a half-read one.
template <class Record>
std::shared_ptr<Record> ReadBonus(const std::string& id, const Json& node) {
  auto info = std::make_shared<Record>();
  info->id = id;
  ReadPeriod(*info, node, id, true);
  info->mod = RequiredFloat(node, "mod", id);
  return info;
}

void ValidateCostume(const std::string& name, const std::string& start, const std::string& end) {
  CostumeOpenInfo info;
  info.id = name;
  info.start = start;
  info.end = end;
  // The loop does not stop at the first match, so several parts of one name open and close
  // together. Parts without useDBOpen keep the flag they have.
  for (CostumePartData* part : CostumeData::Instance().DevCostumes()) {
    if (part->name == name && part->useDBOpen)
      part->isOpen = PTEventInfo::IsEventDateValid(info, false) && PTEventInfo::IsOnEvent(&info);
  }
}

}  // namespace

void DBManager::GetConfigs(const Action<>& onSuccess, const Action<>& onFailed) {
  // Without the backend the events simply stay as the last read left them.
  DB().Child("config").Read({this, [this, onSuccess, onFailed](const Answer<Json>& answer) {
                               if (!answer.ok()) {
                                 Log::Warning("DBManager: can't read the event configuration");
                                 return onFailed();
                               }
                               // The records are in place before `onSuccess` runs. UpdateConfigs
                               // catches the errors of single keys itself, so one bad key does not
                               // turn the read into a failure.
                               UpdateConfigs(answer.value);
                               onSuccess();
                             }});
}

void DBManager::UpdateConfigs(const Json& config) {
  // An answer without an object changes nothing. It also leaves catKeyChecked alone, so the next
  // read still counts as the first.
  if (!config.isObject()) return;
  const GameData& data = GameData::Instance();
  // The exchange returns the old value and sets the flag in one step: false gives firstRead =
  // true, and later calls find true and give false.
  const bool firstRead = !std::exchange(catKeyChecked, true);
  bool catsComplete = false;
  for (const auto& [key, node] : config.members()) {
    // The try stands inside the loop, so that an error in one key leaves the keys after it to be
    // read.
    try {
      if (key == "catopen") {
        UpdateCatOpen(node);
        // Set after the call, so that an exception from a bad child leaves it false and the check
        // of the cats' names does not run on a partly read node.
        catsComplete = true;
      } else if (key == "costumeopen") {
        UpdateCostumeOpen(node);
      } else if (key == "costume1-23-11" || key == "package1-21-5") {
        UpdateEventProducts(key, node);
      } else if (key == "rateupcat") {
        UpdateRateUpCats(node);
      } else if (key == "gembonus" && !data.useAlternativeGemBonus) {
        const Ref<ShopManager> shop = ShopManager::Instance();
        // A broken node leaves a record with blank dates, which counts as always on: so none at all.
        shop->eventGemBonusInfo = nullptr;
        // ReadBonus throws before the assignment, so a bad node leaves the null from the line
        // above in place.
        shop->eventGemBonusInfo = ReadBonus<EventGemBonusInfo>("gembonus", node);
      } else if (key == "gembonus2" && data.useAlternativeGemBonus) {
        UpdateGemBonuses(node);
      } else if (key == "draw_lots1-29-4") {
        DrawLotsDBData period;
        ReadPeriod(period, node, key, true);
        // Without a board the period is dropped. The received flag goes up only when the board
        // accepts the dates.
        if (const Ref<DrawLotsManager> board = DrawLotsManager::Find();
            board && board->CheckDrawLotsData(period))
          board->receivedDrawLotsData = true;
      } else if (key == "ssdecoopen" && data.useSSDecoOpen) {
        UpdateDecoOpen(node, true);
      } else if (key == "decosetopen" && data.useDecoSetOpen) {
        UpdateDecoOpen(node, false);
      } else if ((key == "minigame" && !data.useMiniGameConfigV2) ||
                 (key == "minigame2" && data.useMiniGameConfigV2) ||
                 (key == "minigame3" && data.useMiniGameConfigV3)) {
        UpdateMiniGameEvents(key, node);
      } else if (key == "halloween") {
        // The period is filled before it is handed over, so a missing date throws while the
        // Halloween holder is still untouched.
        auto period = std::make_shared<PTEventInfo>();
        ReadPeriod(*period, node, key, true);
        HalloweenEventManager::Receive(std::move(period));
      } else if (key == "costumerotation" && data.useShopCostumeRotation) {
        UpdateCostumeRotationInfo(node);
      } else if ((key == GameData::SeasonInfoKey && !data.useSeasonAutomation) ||
                 (key == GameData::SeasonInfo2Key && data.useSeasonAutomation)) {
        UpdateSeasons(key, node);
      }
    } catch (const std::exception& error) {
      Log::Error(Format("DBManager: the event configuration's \"{0}\" stops here: {1}", key, error.what()));
    }
  }
  // This waits until after the loop, since the order of the keys is not relied on, and runs at
  // most once for this manager.
  if (firstRead && catsComplete) GameManager::CheckWrongNameCat();
}

void DBManager::UpdateCostumeRotationInfo(const Json& node) {
  // Starting from a new record means that a field no longer published returns to its default
  // instead of keeping the value of the last read.
  ShopCostumeRotationInfo info;
  // Find also sees a child that holds null: here that gives an empty text, while a null "seed" or
  // "intervalDay" throws.
  if (node.Find("data")) info.data = FieldText(node, "data");
  // The number is read as a float and cut to a whole one: 7.9 gives 7. Whole numbers are exact up
  // to 16,777,216.
  if (node.Find("seed")) info.seed = static_cast<int>(RequiredFloat(node, "seed", "costumerotation"));
  if (node.Find("intervalDay"))
    info.intervalDay = static_cast<int>(RequiredFloat(node, "intervalDay", "costumerotation"));
  if (node.Find("resetTime")) info.resetTime = FieldText(node, "resetTime");
  const Ref<ShopManager> shop = ShopManager::Instance();
  // Nothing is stored until all the fields are read, so a bad number leaves the previous settings
  // complete. The dates and the table are renewed after this, and the shop's rotation is built
  // last.
  shop->costumeRotationInfo = info;
  CostumeData::Instance().UpdateCostumeRotationStartEndDate(Clock::UtcNow());
  // The shop may have been built before the settings came: it sells the sets of their order from now on.
  CostumeData::Instance().InitCostumeRotationTable();
  if (shop->IsInitialized()) shop->BuildCostumeRotation();
}

// One season, or with the seasons following each other, one child per season. Either way the name is the
// record's "id".
void DBManager::UpdateSeasons(const std::string& key, const Json& node) {
  const Ref<SeasonEventManager> season = SeasonEventManager::Find();
  if (!season) return;
  // Both layouts hold the same record, and each of its fields is required. `where` serves only to
  // name the place in an error.
  const auto read = [](const Json& record, const std::string& where) {
    auto info = std::make_shared<SeasonEventInfo>();
    info->id = Required(record, "id", where);
    ReadPeriod(*info, record, where, true);
    info->version = Required(record, "version", where);
    return info;
  };
  if (key == GameData::SeasonInfoKey) {
    const auto info = read(node, key);
    // A refused season leaves the current one and the received flag as they were.
    if (!SeasonEventManager::CheckSeasonData(*info)) return;
    season->currentSeasonInfo = info;
    season->receivedSeasonData = true;
    return;
  }
  // The list is rebuilt from nothing. Take four children: A is good, B fails CheckSeasonData, C
  // lacks "version" and D is good. A is added, B is passed over, C throws and ends the key, and D
  // is not reached, so the list holds A alone.
  season->seasonInfos.clear();
  for (const auto& [childKey, child] : node.members()) {
    const auto info = read(child, childKey);
    if (!SeasonEventManager::CheckSeasonData(*info)) continue;
    season->seasonInfos.push_back(info);
    season->receivedSeasonData = true;
  }
}

void DBManager::UpdateMiniGameEvents(const std::string& key, const Json& node) {
  const Ref<MiniGameManager> manager = MiniGameManager::Find();
  if (!manager) return;
  manager->miniGameEvents.clear();
  for (const auto& [childKey, child] : node.members()) {
    auto info = std::make_shared<MiniGameEventInfo>();
    // Under "minigame" the child's key is itself the id. The other layouts carry the id in a
    // field, and there the key only names the child in errors.
    info->id = key == "minigame" ? childKey : Required(child, "id", childKey);
    ReadPeriod(*info, child, childKey, true);
    // A missing or null name keeps the record's default, where FieldText would overwrite it with
    // an empty text.
    if (const Json* name = child.Find("miniGameEventName"); name && !name->isNull())
      info->miniGameEventName = RealtimeNode::TextOf(*name);
    if (key != "minigame") info->reward = FieldText(child, "reward");
    if (key == "minigame3") info->version = Required(child, "version", childKey);
    if (MiniGameManager::CheckEventData(*info)) manager->miniGameEvents.push_back(info);
  }
  // Called once after the last child, so that it works on the complete list and not on each event.
  manager->UpdateMiniGameEventInfo();
}

void DBManager::UpdateCatOpen(const Json& node) {
  GameData& data = GameData::Instance();
  for (const auto& [key, child] : node.members()) {
    CatOpenInfo info;
    info.id = key;
    ReadPeriod(info, child, key, false);
    // Worked out once per published key and then given to each cat of that key.
    const bool open = PTEventInfo::IsOnEvent(&info);
    for (CatBaseData* cat : data.DevCatBaseDatas()) {
      // A published key cannot change a cat that the catalogue does not leave to the backend.
      if (cat->key != key || !cat->useDBOpen) continue;
      cat->isOpen = open;
      // The cat's favourite item opens and closes with the cat. A cat whose item is not found
      // changes alone.
      if (InvenItemInfo* item = GameData::FindItem(cat->favoriteCatItem)) item->isOpen = open;
    }
  }
}

void DBManager::UpdateCostumeOpen(const Json& node) {
  for (const auto& [rawKey, child] : node.members()) {
    // A key names either one whole set, as "{Winter}", or one or more costumes with commas between
    // them, as "hat,scarf". All that it names share one period.
    const std::string key = Brackets(rawKey);
    const std::string start = Required(child, "start", key);
    const std::string end = FieldText(child, "end");
    if (key.starts_with("[")) {
      // Drops the two brackets: "[Winter]" has 8 characters, so 6 are taken from position 1. A
      // lone "[" gives an empty name; without the size test, 1 - 2 would wrap round to a huge
      // unsigned count.
      const std::string setName = key.substr(1, key.size() > 2 ? key.size() - 2 : 0);
      CostumeSetItemData* set = nullptr;
      for (CostumeSetItemData& candidate : CostumeSetData::Instance().devCostumeSets) {
        if (candidate.setName == setName) set = &candidate;
      }
      // A set that the catalogue does not know is passed over, and the keys after it are still
      // read.
      if (!set) continue;
      for (const CostumeSetPart& part : set->parts) ValidateCostume(part.costumeKey, start, end);
    } else {
      for (const std::string& name : Strings::Split(key, ',')) ValidateCostume(name, start, end);
    }
  }
}

void DBManager::UpdateEventProducts(const std::string& key, const Json& node) {
  const Ref<ShopManager> shop = ShopManager::Instance();
  const bool costumes = key == "costume1-23-11";
  auto& list = costumes ? shop->eventShopCostumeProductInfos : shop->eventShopPackageProductInfos;
  // Emptied before reading, so that a product no longer published leaves the shop's list with this
  // read.
  list.clear();
  if (costumes) shop->eventCostumes.clear();
  for (const auto& [id, child] : node.members()) {
    if (costumes) {
      // A bad costume product ends the key.
      const auto info = ReadProduct(id, child, ShopProductCategory::costume);
      CheckAndAddToEventProduct(list, info);
      // The costume record is made whether or not the product above was taken into the list. One
      // that ends up naming no costumes is dropped.
      auto costume = std::make_shared<EventCostumeInfo>(id, info->start, info->end);
      if (!costume->costumes.empty()) shop->eventCostumes.push_back(costume);
      continue;
    }
    // Each package has its own try: a bad one is logged and the rest are still read.
    try {
      CheckAndAddToEventProduct(list, ReadProduct(id, child, ShopProductCategory::package));
    } catch (const std::exception& error) {
      Log::Error(Format("DBManager: the event package {0} is skipped: {1}", id, error.what()));
    }
  }
}

void DBManager::CheckAndAddToEventProduct(std::vector<std::shared_ptr<EventShopProductInfo>>& list,
                                          const std::shared_ptr<EventShopProductInfo>& info) {
  const auto product = GameData::FindShopProduct(info->id);
  if (!product || !product->useDBOpen) return;
  // The period is judged at the moment of the call. A product whose period starts later is left
  // out now, and needs a later read to get in.
  if (!PTEventInfo::IsEventDateValid(*info, true) || !PTEventInfo::IsOnEvent(info.get())) return;
  if (GameData::Instance().debugDB) Log::Info(Format("Add product info: {0}", info->ToString()));
  list.push_back(info);
}

void DBManager::UpdateRateUpCats(const Json& node) {
  const Ref<ShopManager> shop = ShopManager::Instance();
  shop->eventRateUpCatInfos.clear();
  for (const auto& [id, child] : node.members()) {
    // A child that can't be read ends the key and keeps the cats before it, while one that
    // IsRateUpCatValid refuses is merely left out.
    const auto info = ReadBonus<EventRateUpCatInfo>(id, child);
    if (ShopManager::IsRateUpCatValid(*info)) shop->eventRateUpCatInfos.push_back(info);
  }
}

void DBManager::UpdateGemBonuses(const Json& node) {
  const Ref<ShopManager> shop = ShopManager::Instance();
  shop->eventGemBonusInfos.clear();
  for (const auto& [id, child] : node.members()) {
    // A bad bonus is reported and skipped. The good ones are kept without a look at their dates,
    // so whoever uses the list must check the period.
    try {
      shop->eventGemBonusInfos.push_back(ReadBonus<EventGemBonusInfo>(id, child));
    } catch (const std::exception& error) {
      CrashReporter::Report(error);
    }
  }
}

void DBManager::UpdateDecoOpen(const Json& node, bool showpieces) {
  GameData& data = GameData::Instance();
  for (const auto& [rawKey, child] : node.members()) {
    PTEventInfo info;
    // Only showpiece keys have their brackets restored; the names of decoration sets are compared
    // as published.
    info.id = showpieces ? Brackets(rawKey) : rawKey;
    ReadPeriod(info, child, info.id, false);
    // "end" is optional here, so `info` may reach this check with an empty end.
    const bool open = PTEventInfo::IsOnEvent(&info);
    if (showpieces) {
      for (DecoItem& item : data.decoItems) {
        if (item.name == info.id) item.isOpen = open;
      }
    } else {
      for (DecoSetData& set : data.decoSetDatas) {
        if (set.setName == info.id) set.isOpen = open;
      }
    }
  }
}

}  // namespace pt
