#include <gtest/gtest.h>

#include "foundation/save/FriendInfo.h"

namespace pt {
namespace {

// The last group of a friend code names a player in the chat; codes from old entries or typed by hand may be
// short or empty, and must not break it.
TEST(FriendInfo, Last4CodeIsTheEndOfWhateverCodeThereIs) {
  const std::pair<const char*, const char*> cases[] = {
      {"1234-5678-0042-9999", "9999"},
      {"1234-5678", "5678"},
      {"12345", "2345"},
      {"1234", "----"},
      {"", "----"},
  };
  for (const auto& [code, last] : cases) {
    FriendInfo info;
    info.snsId = code;
    EXPECT_EQ(info.Last4Code(), last) << code;
  }
}

}  // namespace
}  // namespace pt
