/*
 * Finds, creates and changes the entries of the own save's inventory and costume lists, and passes
 * decorations to the save's own store. An entry is made the first time its key is asked for or
 * added, and later calls change that same shared object. Crafting prices take a stricter path:
 * CanChangeResource tests each change before AddDecoResource applies it, with gems sent to the gem
 * balance. Inventory items and costume parts are changed without a save here, whereas a gem price
 * is written by AddGem.
 */
#include <span>
#include <stdexcept>

#include "foundation/catalogue/GameData.h"
#include "foundation/player/AuditLog.h"
#include "foundation/player/PlayData.h"
#include "foundation/utility/GameHooks.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/scene/Runtime.h"
#include "platform/services/Reporting.h"

namespace pt {

// The inventory, the spare costume parts and the decorations.

namespace {

constexpr std::size_t ChargedPrices = 2;

using Entry = std::shared_ptr<InvenItemData>;

// Does not look for an entry with the same key, so the caller has to search first or the list gets
// a duplicate.
Entry Append(SharedList<InvenItemData>& list, const std::string& key) {
  return list.emplace_back(std::make_shared<InvenItemData>(InvenItemData{key}));
}

// A missing entry fails even for an amount of 0, which lets a test for 0 stand for "is there an
// entry".
bool Holds(const Entry& entry, int amount) { return entry && entry->value >= amount; }

// An entry with a negative count fails the test too, but AddInvenItem then finds it and adds 0, so
// no second one is made.
Entry FixedEntry(const std::string& key) {
  if (!PlayData::HaveInvenItem(key, 0)) PlayData::AddInvenItem(key, 0);
  return PlayData::FindInvenItem(key);
}

void ReportCostumeError(std::string_view error, const std::source_location& caller) {
  const std::string place = Format("{0} at {1}:{2}", error, caller.function_name(), caller.line());
  Log::Error(place);
  AuditLog::Write(error, place);
}

// Tests a change of a crafting resource, and warns when it is refused.
bool CanChangeResource(const std::string& key, int amount) {
  // Widened to 64 bits so that the sum cannot overflow. With 5 gems, -5 passes and -8 is refused.
  if (key == GameData::gem) return std::int64_t{PlayData::Gems().Value()} + amount >= 0;

  const Entry entry = PlayData::FindInvenItem(key);
  if (!entry) {
    Log::Warning(Format("No item: {0}, create new one", key));
    Append(PlayData::MyData().InvenItems(), key);
    return false;
  }
  // A gain passes whatever the count is; a spend must leave 0 or more.
  if (amount >= 0 || std::int64_t{entry->value} + amount >= 0) return true;
  Log::Warning(Format("PurchaseDecoResource not enough resource: {0} - {1}", key, amount));
  return false;
}

}  // namespace

Entry PlayData::ChuruData() { return FixedEntry(GameData::churu); }
Entry PlayData::AdTicketData() { return FixedEntry(GameData::adTicket); }
Entry PlayData::CatnipData() { return FixedEntry(GameData::catnip); }
Entry PlayData::SkeinData() { return FixedEntry(GameData::skein); }
Entry PlayData::SeasonEventPointData() { return FixedEntry(GameData::seasonEventPoint); }
Entry PlayData::SandGlassData() { return FixedEntry(GameData::sandGlass); }
Entry PlayData::FreeItemGachaTicketData() { return FixedEntry(GameData::FreeItemGachaTicket); }
Entry PlayData::WoodData() { return FixedEntry(GameData::wood); }
Entry PlayData::ClothData() { return FixedEntry(GameData::cloth); }
Entry PlayData::SeedData() { return FixedEntry(GameData::seed); }
Entry PlayData::ShootingStarData() { return FixedEntry(GameData::shootingStar); }

Entry PlayData::FindInvenItem(std::string_view itemKey) { return MyData().FindInvenItem(itemKey); }
Entry PlayData::FindCostumeItem(std::string_view itemKey) { return MyData().FindCostumeItem(itemKey); }

Entry PlayData::GetCostumeItem(const std::string& itemKey) {
  // Adding 0 creates the entry and returns before the audit write, so a lookup leaves no trace
  // there.
  if (!FindCostumeItem(itemKey)) AddCostumeItem(itemKey, 0, "find");
  return FindCostumeItem(itemKey);
}

bool PlayData::HaveInvenItem(std::string_view key, int amount) { return Holds(FindInvenItem(key), amount); }

bool PlayData::HaveInvenItemForObjectShow(std::string_view key, int amount) {
  return Holds(Data().FindInvenItem(key), amount);
}

bool PlayData::HaveCostumeItem(std::string_view key, int amount) {
  const Entry entry = FindCostumeItem(key);
  if (!entry) Log::Warning(Format("No item: {0}", key));
  return Holds(entry, amount);
}

void PlayData::AddInvenItem(const std::string& key, int amount, std::string_view reason) {
  Entry entry = FindInvenItem(key);
  if (!entry) {
    if (Runtime::IsDebugBuild()) Log::Info(Format("No item: {0}, create new one", key));
    entry = Append(MyData().InvenItems(), key);
    // The shop counts the purchases of a product in an entry of its name.
    if (GameData::FindShopProduct(key)) {
      Log::Warning("shopProduct: " + key);
      entry->isHidden = true;
    }
  }

  AddTo(entry->value, amount);
  // An amount of 0 only makes sure that the entry exists, as FixedEntry needs, and is not worth an
  // audit entry.
  if (amount != 0) {
    AuditLog::Write(amount > 0 ? DBLogEventType::ItemAdd : DBLogEventType::ItemRemove, key, amount, reason,
                    entry->value);
  }

  const InvenItemInfo* info = GameData::FindItem(key);
  if (!info) return;
  // The catalogue overrides the shop rule above, and does so on every add, so entries made earlier
  // follow it too.
  entry->isHidden = info->isHidden;
  if (info->category != InvenItemCategory::FacilityAddOn) return;
  // Comes last, when the count and the visibility are settled.
  GameHooks::facilityAddOnsChanged();
}

// The default for `caller` is evaluated where the call is written, so an error report names the
// code that asked for the change.
void PlayData::AddCostumeItem(const std::string& key, int amount, std::string_view reason,
                              std::source_location caller) {
  Entry entry = FindCostumeItem(key);
  if (!entry) {
    Log::Warning(Format("No item: {0}, create new one", key));
    entry = Append(MyData().CostumeItems(), key);
  }

  AddTo(entry->value, amount);
  Log::Warning(Format("item: {0}, amount: {1}", key, entry->value));
  if (amount == 0) return;

  AuditLog::Write(amount > 0 ? DBLogEventType::CostumeAdd : DBLogEventType::CostumeRemove, key, amount,
                  reason, entry->value);
  // The change stands in both cases and is only reported: a gain that still leaves nothing, such
  // as -2 plus 1, or a removal that ends below zero.
  if (amount > 0 && entry->value <= 0) ReportCostumeError("AddCostumeError", caller);
  if (amount < 0 && entry->value < 0) ReportCostumeError("RemoveCostumeError", caller);
}

void PlayData::AddDecoItem(const std::string& key, int amount, std::string_view reason) {
  const DecoItem* decoItem = GameData::FindDecoItem(key);
  if (!decoItem) return CrashReporter::Report(Format("decoItem [{0}] not exists!", key));

  // A null result means that nothing was added, and then no audit entry is written.
  const bool added = MyData().DecoData().AddDecoToInven(*decoItem, amount, true) != nullptr;
  if (added && amount > 0) AuditLog::Write(DBLogEventType::DecoMake, key, amount, reason);
}

bool PlayData::PurchaseDecoResource(const ResourcePrices& resources, int amount) {
  if (resources.empty()) throw std::invalid_argument("no resource data to decoitem!");

  // Prices for the same key are summed before the test. With 10 wood held, prices of 3 and 4 wood
  // bought twice are tested as -14 and refused, though -6 and -8 would each pass alone.
  KeyAndCount changes;
  // The smaller of the two sizes keeps a list with a single price in range, as first() must not
  // reach past the end.
  for (const auto& [key, count] : std::span(resources).first(std::min(resources.size(), ChargedPrices))) {
    // Multiplied in 64 bits and then clamped, as 100000 times 100000 does not fit an int. The
    // minus sign turns a price into a spend.
    AddTo(changes[key], ClampToInt(-std::int64_t{amount} * count));
  }
  // Every key is tested before the first is charged, so a refusal takes nothing from any of them.
  for (const auto& [key, change] : changes) {
    if (!CanChangeResource(key, change)) return false;
  }
  // The results need no look: each key occurs once here and has just passed the same test.
  for (const auto& [key, change] : changes) AddDecoResource(key, change);
  return true;
}

bool PlayData::AddDecoResource(const std::string& key, int amount) {
  if (!CanChangeResource(key, amount)) return false;
  // Gems are a balance and not an inventory entry; AddGem audits and saves them itself.
  if (key == GameData::gem) {
    AddGem(amount);
    return true;
  }

  // Not null, because CanChangeResource accepts only a key whose entry it has found.
  const Entry entry = FindInvenItem(key);
  AddTo(entry->value, amount);
  SetDirty();
  AuditLog::Write(amount > 0 ? DBLogEventType::ItemAdd : DBLogEventType::ItemRemove, key, amount,
                  entry->value);
  return true;
}

}  // namespace pt
