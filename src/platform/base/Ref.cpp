/*
 * Gives each Object a slot and the slot's current generation; expiry raises that generation, so
 * existing handles stop matching.
 */
#include "platform/base/Ref.h"

namespace pt {
namespace {

struct LifeTable {
  std::vector<uint32_t> generations{0};
  std::vector<uint32_t> freeSlots;
};

// Never destroyed, because objects with static storage may outlive any other static.
LifeTable& Table() {
  [[clang::no_destroy]] static LifeTable table;
  return table;
}

}  // namespace

void detail::ThrowMissingReference() {
  throw MissingReference("used an object that is missing or destroyed");
}

Object::Object() {
  LifeTable& table = Table();
  if (table.freeSlots.empty()) {
    table.freeSlots.push_back(static_cast<uint32_t>(table.generations.size()));
    table.generations.push_back(0);
    // push_back may move the array, so the pointer that handles read through is refreshed.
    detail::Life::generations = table.generations.data();
  }
  const uint32_t slot = table.freeSlots.back();
  table.freeSlots.pop_back();
  life_ = {slot, table.generations[slot]};
}

Object::~Object() { Expire(); }

void Object::Expire() {
  // The destructor may follow an earlier Expire; without this test the slot would be freed twice.
  if (!alive()) return;
  LifeTable& table = Table();
  ++table.generations[life_.slot];
  table.freeSlots.push_back(life_.slot);
}

}  // namespace pt
