#include "cat_screens/info/CatInfoPopup.h"
#include "cats/Cat.h"
#include "cats/CatManager.h"
#include "online/auth/AuthenticationManager.h"
#include "support/GameFixture.h"
#include "ui/popups/PopupManager.h"

namespace pt {
namespace {

using testing::ElementsAre;

class CatDiary : public GameFixture {
 protected:
  static Ref<CatInfoPopup> Open(const std::string& key) {
    const Ref<Cat> cat = CatManager::Instance()->FindResidentCat(key);
    return PopupManager::Instance()->OpenCatInfoPopup(cat, false);
  }
  static std::string Owner() {
    const Ref<AuthenticationManager> auth = AuthenticationManager::Instance();
    return auth ? auth->UserId() : "";
  }
  static ChatHistoryData Line(std::int64_t tick, const std::string& uid, const std::string& text) {
    ChatHistoryData line{uid, "", uid, text};
    line.tick = tick;
    return line;
  }
  // The lines of the rows as they stand from the top.
  static std::vector<std::string> Rows(const CatInfoPopup& screen) {
    std::vector<std::string> shown;
    const Ref<SceneObject> first = screen.ChatItems().empty() ? nullptr : screen.ChatItems().front().obj;
    if (!first) return shown;
    for (const Ref<SceneObject>& row : first->parent()->children()) {
      if (!row->activeSelf()) continue;
      for (const CatInfoPopup::MessengerCatChatItem& item : screen.ChatItems())
        if (item.obj == row) shown.push_back(item.chatHistoryData->chat);
    }
    return shown;
  }
};

// Pages come newest first and each line goes on top, so the oldest line read ends at the top. A page read
// again adds nothing and counts nothing, and a page meant for another cat neither adds nor stops the paging.
TEST_F(CatDiary, PagesGoOnTopAndCountOnlyTheRowsTheyAdd) {
  Start("island2");
  const Ref<CatInfoPopup> screen = Open("bobTail");
  // While the panel's own first page is on its way, the answer to an earlier panel's request comes in.
  screen->AddChatMore(Owner(), "ashort", 0, {});
  EXPECT_FALSE(screen->IsDiaryAtItsEnd());
  Wait(0.5f);
  const std::vector<ChatHistoryData> page{Line(20, "u1", "newer"), Line(10, "u2", "older")};

  screen->AddChatMore(Owner(), "bobTail", 10, page);
  EXPECT_THAT(Rows(*screen), ElementsAre("older", "newer"));
  EXPECT_EQ(screen->ChatCount(), 2);

  screen->AddChatMore(Owner(), "bobTail", 10, page);
  EXPECT_EQ(screen->ChatCount(), 2);
  EXPECT_EQ(screen->ChatItems().size(), 2u);

  // The same words at another time are another line.
  screen->AddChatMore(Owner(), "bobTail", 5, {Line(5, "u1", "newer")});
  EXPECT_EQ(screen->ChatCount(), 3);

  screen->AddChatMore(Owner(), "ashort", 0, {Line(1, "u3", "not this cat")});
  screen->AddChatMore(Owner() + "x", "bobTail", 0, {Line(1, "u3", "not this diary")});
  EXPECT_EQ(screen->ChatCount(), 3);
  screen->AddChatMore(Owner(), "bobTail", 2, {Line(2, "u3", "oldest")});
  EXPECT_THAT(Rows(*screen), ElementsAre("oldest", "newer", "older", "newer"));
  EXPECT_EQ(screen->ChatCount(), 4);
  screen->AddChatMore(Owner(), "bobTail", 2, {});
  EXPECT_TRUE(screen->IsDiaryAtItsEnd());
}

}  // namespace
}  // namespace pt
