#include "platform/base/ProcessState.h"

#include <vector>

namespace pt {
namespace {

std::vector<std::function<void()>>& Drops() {
  [[clang::no_destroy]] static std::vector<std::function<void()>> drops;
  return drops;
}

}  // namespace

void ProcessStates::Register(std::function<void()> drop) { Drops().push_back(std::move(drop)); }

void ProcessStates::DropAll() {
  // A destructor may bring other state back to life; that is dropped in its turn.
  while (!Drops().empty()) {
    const std::function<void()> drop = std::move(Drops().back());
    Drops().pop_back();
    drop();
  }
}

}  // namespace pt
