// The game killed between taking a gift out of the cloud box and saving what the gift paid: the next start
// pays it, and only once.

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "foundation/player/PlayData.h"
#include "platform/services/Reporting.h"
#include "shop/gifts/GiftManager.h"
#include "support/GameFixture.h"
#include "support/TempFolder.h"

namespace pt {
namespace {

// Fifty gems and two fish dolls.
constexpr char WelcomeGift[] = "tests/fixtures/gifts/welcome.json";

class GiftKill : public GameFixture {
 protected:
  // Both starts share the device and the backend.
  GiftKill() {
    options["--data-dir"] = (shared / "device").string();
    options["--backend-dir"] = (shared / "backend").string();
  }

  static GiftManager& Box() { return *GiftManager::Instance(); }
  void ReadBox() {
    Box().RefreshGift();
    Wait(1);
  }

  // Claims the one gift, and dies as the grant begins, before any of it is saved.
  [[noreturn]] void ClaimAndDie() {
    Start("island2");
    Play("gift put " + std::string(WelcomeGift));
    ReadBox();
    PlayData::SaveToDisk();
    if (Box().Count() != 1) _exit(2);
    Analytics::SetObserver([](AnalyticsSink, const std::string& event, const Json& parameters) {
      if (event == "i_get_reward" && parameters.Dump().find("giftReceive") != std::string::npos)
        raise(SIGKILL);
    });
    Box().GetGift(Box().giftBox.gifts.front(), Unowned{[](bool) {}});
    Wait(3);
    _exit(1);
  }

  TempFolder shared;
};

TEST_F(GiftKill, AGiftKilledBeforeItsGrantWasSavedIsPaidAtTheNextStartOnce) {
  // The game starts in the child alone: its worker threads would not survive the fork.
  const pid_t game = fork();
  if (game == 0) ClaimAndDie();
  int status = 0;
  ASSERT_EQ(waitpid(game, &status, 0), game);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
      << "the game was not killed at the grant; it ended with " << WEXITSTATUS(status);

  Start();
  ReadBox();
  EXPECT_EQ(Box().Count(), 0u);
  EXPECT_EQ(PlayData::Gems().Value(), 700);
  EXPECT_TRUE(PlayData::HaveInvenItem("fishDoll_blue", 2));

  Restart();
  ReadBox();
  EXPECT_EQ(PlayData::Gems().Value(), 700);
}

}  // namespace
}  // namespace pt
