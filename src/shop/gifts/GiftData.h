#pragma once

// The gift box that operators fill in the player's cloud document: a JSON text of one record, `gifts`, whose
// gifts each hold eight texts. The game only reads the box and writes it back with gifts taken out.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Record.h"

namespace pt {

class RewardBoxData;
class Sprite;

struct GiftData {
  std::string title;   // Shown as it stands; also what the audit log records.
  std::string gem;     // A whole number of gems, replacing those of `reward`.
  std::string reward;  // A row of the reward table.
  std::string i;       // Inventory items: "key" or "key#count", by commas.
  std::string c;       // Costume parts, in the same form.
  std::string d;       // Decorations, in the same form.
  std::string t;       // Expiry, "yyyy-MM-dd HH:mm:ss" in UTC; blank or unreadable for never.
  std::string r;       // Decoration recipes, by commas; a count is not read.

  RECORD_FIELDS(title, gem, reward, i, c, d, t, r)

  // Two gifts are the same gift when all eight texts agree; a refresh makes new records for the same gifts.
  bool operator==(const GiftData&) const = default;

  // Faults in single entries are shown in an alert each and skipped.
  std::shared_ptr<RewardBoxData> GetReward() const;
  static std::string_view IconKey() { return "Etc.gift"; }
  std::string ToString() const;
};

struct GiftBoxData {
  std::vector<GiftData> gifts;

  RECORD_FIELDS(gifts)

  // Blank text is an empty box; text that is no box throws JsonError.
  static GiftBoxData Read(std::string_view text);
  std::string ToString() const;
  // Takes out the first gift equal to `gift`; false when the box holds none.
  bool Remove(const GiftData& gift);
};

}  // namespace pt
