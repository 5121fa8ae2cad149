// A second nickname costs gems. The price is on the device before the name goes to the backend, so that no
// stop in between has the name for nothing, and a name that the backend refuses gives the gems back.

#include "foundation/player/PlayData.h"
#include "online/auth/AuthenticationManager.h"
#include "platform/base/Json.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/PreferenceStore.h"
#include "support/GameFixture.h"

namespace pt {
namespace {

constexpr int Price = 200;

class NicknamePrice : public GameFixture {
 protected:
  void SetUp() override {
    options["--account"] = "ann";
    Start("profile");
    Play(
        "wait 6\nfriend code ann\nfriend nickname Ann\nboard look\nwait 2\ntap sngProfileObject\n"
        "until SNGProfilePopup 10\nwait 1");
  }

  // The gems of the save in the device's store, as the next start would read them.
  static int GemsOnDisk() {
    const PreferenceStore store(DataFolder::Path("preferences.db"));
    const auto* value = store.Find(PlayData::SaveFileName);
    return value ? Json::Parse(std::get<std::string>(*value))["gems"].AsInt() : -1;
  }

  void Rename(const std::string& nickname) {
    Play("tap editNicknameButton\nuntil nameInputField 3\ntap nameInputField\ntype \"" + nickname +
         "\"\ntap confirmButton\nwait 0.5");
  }
};

TEST_F(NicknamePrice, IsOnTheDeviceBeforeTheNameGoesOutAndComesBackWhenItIsRefused) {
  const int gems = PlayData::Gems().Value();
  Play("backend slow UpdateDocument 5");
  Rename("Annie");
  // The backend has not answered yet.
  EXPECT_EQ(AuthenticationManager::Instance()->snsNickname, "Ann");
  EXPECT_EQ(GemsOnDisk(), gems - Price);
  Play("wait 6\nhome\nbackend mend");
  EXPECT_EQ(AuthenticationManager::Instance()->snsNickname, "Annie");
  EXPECT_EQ(PlayData::Gems().Value(), gems - Price);

  Play(
      "board look\nwait 2\ntap sngProfileObject\nuntil SNGProfilePopup 10\nwait 1\n"
      "backend fail UpdateDocument Internal");
  Rename("Anna");
  Play("wait 2");
  EXPECT_EQ(AuthenticationManager::Instance()->snsNickname, "Annie");
  EXPECT_EQ(PlayData::Gems().Value(), gems - Price);
  EXPECT_EQ(GemsOnDisk(), gems - Price);
}

}  // namespace
}  // namespace pt
