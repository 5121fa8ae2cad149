/*
 * Exercises web requests, link opening, picture saving and the lock on the data folder, using real
 * files and a small local web server. Each test runs its own Runtime, since answers and saved
 * preferences depend on its frames and its shutdown.
 */
#include "platform/services/Device.h"

#include <gmock/gmock.h>
#include <sys/file.h>

#include "platform/scene/Runtime.h"
#include "platform/services/Http.h"
#include "platform/services/Sharing.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Files.h"
#include "platform/storage/Preferences.h"
#include "support/Surroundings.h"
#include "support/WebServer.h"

namespace pt {
namespace {

// Turns a callback request into a plain call by running frames until the answer is in. It also
// checks that exactly one answer came; at throws if there was none.
HttpResponse Fetch(const HttpRequest& request) {
  Runtime runtime;
  std::vector<HttpResponse> answers;
  Http::Send(request, Unowned{[&](const HttpResponse& response) { answers.push_back(response); }});
  runtime.RunFor(0.1);
  EXPECT_EQ(answers.size(), 1U);
  return answers.at(0);
}

TEST(Http, AnswersWithTheBodyOrTheReason) {
  const WebServer server("HTTP/1.1 200 OK\r\ndate: today\r\nContent-Length: 4\r\n\r\ntuna");
  const HttpResponse response = Fetch({server.address});
  EXPECT_EQ(response.text(), "tuna");
  // The server sent "date" in lower case, so header names are matched without regard to case.
  EXPECT_EQ(response.Header("Date"), "today");

  EXPECT_EQ(Fetch({.address = server.address, .maxBytes = 3}).error, "The answer is too large");
  // This server sends no bytes, so only the timeout can end the request. The temporary server
  // lives until the whole statement is done, and so through the fetch.
  EXPECT_EQ(Fetch({.address = WebServer("").address, .timeoutSeconds = 0.1F}).error, "The request timed out");
  const HttpResponse missing =
      Fetch({WebServer("HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n\r\n").address});
  EXPECT_FALSE(missing.ok());
  EXPECT_EQ(missing.status, 404);
  EXPECT_FALSE(Fetch({"file://localhost/etc/passwd"}).ok());
}

TEST(Device, OpensOnlyWebAndMailLinks) {
  const Runtime runtime;
  for (const char* link : {"file:///etc/passwd", "--help", "https://a.example/x", "steam://run",
                           "mailto:a@b.example", "/bin/sh"}) {
    Device::OpenLink(link);
  }
  EXPECT_THAT(Device::OpenedLinks(), testing::ElementsAre("https://a.example/x", "mailto:a@b.example"));
}

TEST(Device, NeverOverwritesAPictureOrLeavesItsFolder) {
  const Runtime runtime;
  const auto first = Sharing::SaveToGallery(ToBytes("1"), "Album", "cat.png");
  EXPECT_EQ(Sharing::SaveToGallery(ToBytes("2"), "Album", "cat.png")->filename(), "cat (2).png");
  EXPECT_EQ(Files::ReadText(*first), "1");
  EXPECT_FALSE(Sharing::SaveToGallery({}, "..", "cat.png"));
  EXPECT_THROW(DataFolder::CachePath("../preferences.db"), std::invalid_argument);
}

TEST(DataFolder, RefusesASecondGameAndKeepsPreferencesAtQuit) {
  const Surroundings surroundings;
  int otherGame = -1;
  {
    const Runtime runtime;
    Preferences::SetInt("language", 22);
    // flock belongs to the open file description, so a second open conflicts with the runtime's
    // lock even within one process.
    otherGame = open(DataFolder::Path("lock").c_str(), O_RDONLY);
    EXPECT_NE(flock(otherGame, LOCK_EX | LOCK_NB), 0);
  }
  // The runtime has ended and released the lock; the test now holds it in the place of another
  // game.
  ASSERT_EQ(flock(otherGame, LOCK_EX | LOCK_NB), 0);
  const Runtime runtime;
  EXPECT_THAT(Preferences::Open,
              testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("already running")));
  close(otherGame);
  // Closing the descriptor freed the lock, so the preferences can be opened and show what was
  // saved at quit.
  EXPECT_EQ(Preferences::GetInt("language"), 22);
  // The key holds a number, so asking for text gives the fallback.
  EXPECT_EQ(Preferences::GetString("language", "not a text"), "not a text");
}

}  // namespace
}  // namespace pt
