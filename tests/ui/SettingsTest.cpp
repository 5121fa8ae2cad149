/*
 * Plays through the settings screen and the photo mode as a player would, by tapping named
 * buttons, and then checks the save, the scene and the texts on screen. The waits between taps
 * give screens time to open, so the order of taps and waits is part of each test. The tests of
 * CropBox and of the thumbnail filters start no game and work on small pictures made in the test,
 * with results that can be worked out by hand.
 */
#include "foundation/save/SaveData.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/Renderer.h"
#include "platform/ui/ScrollView.h"
#include "playtest/Sight.h"
#include "support/GameFixture.h"
#include "ui/localization/Locale.h"
#include "ui/screenshot/Screenshot.h"
#include "ui/screenshot/ScreenshotCropUI.h"
#include "ui/screenshot/ScreenshotUI.h"
#include "ui/settings/SettingsPopup.h"

namespace pt {
namespace {

struct SettingsScreen : GameFixture {
  // Scrolls to the control first and waits, so that the tap meets it where it has come to rest.
  // The path is cut down to the part below the popup, with 1 more for the slash: for a popup at
  // "a/b" and a control at "a/b/c/low" that leaves "c/low".
  void Choose(const std::string& name) {
    const Ref<SettingsPopup> screen = FindOfType<SettingsPopup>();
    screen->GetComponentInChildren<ScrollView>()->ScrollTo(*screen->Bind<Widget>(name), 0.5f, 0);
    Wait(0.5f);
    Tap("SettingsPopup(Clone)/" + screen->Bind(name)->path().substr(screen->object().path().size() + 1));
  }
};

TEST_F(SettingsScreen, EverySettingSurvivesARestartAndTakesEffect) {
  Start("island2");
  // Kept from before the number format changes, to compare with the text after the restart.
  const std::string goldInAutoFormat = TextOf("goldText");
  Tap("Button (settings)");
  // The controls are found by object name, not by their words, so the list goes on working after
  // "Korean" has changed the texts. Each toggle is tapped once and must end up off, so it has to
  // start on.
  for (const char* name :
       {"bgmToggle", "sfxSoundToggle", "low", "Korean", "Alphabet", "useNotificationToggle",
        "marinaNotificationToggle", "mealNotificationToggle", "chatNotificationToggle"}) {
    Choose(name);
  }
  EXPECT_TRUE(FindOfType<SettingsPopup>()->Bind("kakaoButton")->activeSelf());
  // From here on the values can only come from what was stored, not from the popup that set them.
  Restart();

  const SaveData& save = PlayData::MyData();
  EXPECT_FALSE(save.BgmOn() || save.SfxOn() || save.UseNotification() || save.MarinaNotification() ||
               save.MealNotification() || save.ChatNotification());
  EXPECT_EQ(save.GraphicSetting(), GraphicSetting::low);
  EXPECT_EQ(save.NumberFormatMode(), NumberFormatMode::Alphabet);
  EXPECT_EQ(Locale::currentLanguage(), SystemLanguage::Korean);

  // A setting may be stored and still not be applied, so the checks from here on look at the
  // running scene.
  const auto isPlaying = [](const char* source) {
    return SceneObject::FindInScene(source)->GetComponent<AudioSource>()->isPlaying();
  };
  EXPECT_FALSE(isPlaying("bgmSource"));
  EXPECT_FALSE(isPlaying("loopSfxSource"));
  EXPECT_EQ(Renderer::qualityLevel(), 0);
  EXPECT_FALSE(SceneObject::FindInScene("wildflowers"));
  EXPECT_NE(TextOf("goldText"), goldInAutoFormat);
  EXPECT_EQ(TextOf("Button (quest)"), Locale::Get(SystemLanguage::Korean, "ui.hud.quest"));
}

struct Photo : GameFixture {};

// Goes the long way round: shoot, crop, confirm, download, and back out to the HUD. The waits
// after the shutter and the download let the mode move on before the next input.
TEST_F(Photo, IsTakenCroppedAndSavedAndTheBackKeyLeadsHome) {
  Start("island2");
  Tap("Button (screenshot)");
  Wait(1);
  Tap("cameraShotButton");
  Wait(1);
  Tap("cropBtn");
  Tap("confirmButton");
  const Ref<ScreenshotUI> panel = FindOfType<ScreenshotUI>();
  // The crop is square, but its two sides are rounded to whole pixels and may differ by one.
  EXPECT_NEAR(panel->GetTexture().width, panel->GetTexture().height, 1);
  EXPECT_EQ(panel->screenshot->GetThumbnailTex(Screenshot::ProfileImageSizeSmall).height, 128);

  int shares = 0;
  // The listener is added before the download, which must report itself as one share.
  panel->screenshot->onShare.Add(panel.get(), [&] { ++shares; });
  Tap("downloadButton");
  EXPECT_EQ(shares, 1);
  Wait(3);
  Back();
  Back();
  Wait(1);
  EXPECT_TRUE(Sees("Button (quest)"));
}

TEST_F(Photo, IsCroppedOnlyOnceTheProfileLessonIsDone) {
  Start("island1");
  // The test rests on this save not having done the lesson; if it had, the missing crop button
  // would prove nothing.
  ASSERT_FALSE(PlayData::IsMiniTutorialComplete(MiniTutorial::OpenProfile));
  Tap("Button (screenshot)");
  Wait(1);
  Tap("cameraShotButton");
  Wait(1.5);
  EXPECT_TRUE(Sees("downloadButton"));
  EXPECT_FALSE(Sees("cropBtn"));
}

// The toast that says where the picture went names the game's one album whichever way it went, and lies over
// none of the mode's buttons: the shutter, back after a share, or the share buttons, which stay after a
// download.
TEST_F(Photo, TheSavedToastNamesOneAlbumAndLeavesTheModesButtonsInView) {
  // The button to tap, and what must be in view under the toast afterwards.
  const std::pair<const char*, const char*> cases[] = {{"otherShareButton", "cameraShotButton"},
                                                       {"downloadButton", "shareButtonGroup"}};
  Start("island2");
  for (const auto& [tapped, left] : cases) {
    SCOPED_TRACE(tapped);
    Tap("Button (screenshot)");
    Wait(1);
    Tap("cameraShotButton");
    Wait(1.5);
    Tap(tapped);
    Wait(0.6);
    ASSERT_TRUE(Sees("messageText"));
    EXPECT_EQ(TextOf("messageText"),
              Locale::Get("ui.screenshot.downloadfinished") + "\nPictures/" + Screenshot::AppName);
    constexpr float Padding = 24;
    const Rect words = Sight::FindWidget("messageText")->RequireComponent<Widget>()->ScreenRect();
    // The widget covers only the words, so the card is taken to reach 24 further on each side.
    const Rect card{words.x - Padding, words.y - Padding, words.width + 2 * Padding,
                    words.height + 2 * Padding};
    const Rect buttons = Sight::Find(left)->RequireComponent<Widget>()->ScreenRect();
    // Two rectangles overlap only if they do so both across and up and down, so being apart in one
    // direction is enough.
    EXPECT_FALSE(card.x < buttons.x + buttons.width && buttons.x < card.x + card.width &&
                 card.y < buttons.y + buttons.height && buttons.y < card.y + card.height)
        << "the card " << card.y << " to " << card.y + card.height << ", " << left << " up to "
        << buttons.y + buttons.height;
    Wait(2);
    // Both cases run in one game, so each has to end at the HUD, where the next one taps the
    // screenshot button.
    Back();
    Back();
    Wait(1);
  }
}

TEST(CropBox, PushesTheOtherCornerAlongAndStaysInsideThePicture) {
  const Vec2 size(400, 800);
  CropBox box{{-200, 200}, {200, -200}};
  // The picture spans -200 to 200 across and -400 to 400 upwards. The corner is dragged far beyond
  // it and stops at (0, -200), pushing the other corner from -200 down to the lower edge at -400,
  // which leaves 200 by 200.
  box.Drag(CropBox::Corner::LeftTop, {900, -900}, size);
  EXPECT_EQ(box.leftTop, Vec2(0, -200));
  EXPECT_EQ(box.rightBottom, Vec2(200, -400));

  const Picture odd{333, 667, std::vector<uint8_t>(333 * 667 * 4)};
  const Picture cut = box.Cut(odd, size);
  // Across, 200 * 333 / 400 is 166.5, and down, 200 * 667 / 800 is 166.75. Both are cut to 166, so
  // the result stays square.
  EXPECT_EQ(cut.width, 166);
  EXPECT_EQ(cut.height, 166);
}

TEST(Thumbnail, EachFilterSamplesFromTheBottomLeft) {
  // Red grows to the right and green upwards, 40 a pixel.
  Picture source{4, 4, std::vector<uint8_t>(4 * 4 * 4, 255)};
  for (int row = 0; row < 4; ++row) {
    for (int column = 0; column < 4; ++column) {
      uint8_t* pixel = &source.rgba[static_cast<size_t>(row * 4 + column) * 4];
      pixel[0] = static_cast<uint8_t>(40 * column);
      // Row 0 is the top one, so green is 120 there and 0 in the bottom row.
      pixel[1] = static_cast<uint8_t>(40 * (3 - row));
    }
  }
  using enum Screenshot::ImageFilterMode;
  // The size, and a pixel of the result counted from the bottom left, with its red and green.
  const std::tuple<Screenshot::ImageFilterMode, int, int, int, int, int> cases[] = {
      {Nearest, 2, 1, 0, 80, 0},  {Nearest, 2, 0, 1, 0, 80},  {Biliner, 3, 1, 1, 53, 53},
      {Biliner, 3, 2, 0, 107, 0}, {Average, 2, 1, 1, 60, 60}, {Average, 2, 0, 0, 0, 0}};
  // Nearest at x 1 of 2 reads column 2, hence 80. Biliner at x 2 of 3 reads at 2.67, and 40 * 2.67
  // rounds to 107. Average at x 1 gives 60, the mean of 40 and 80, where columns 2 and 3 alone
  // would give 100.
  for (const auto& [filter, size, x, y, red, green] : cases) {
    const Picture result = Screenshot::ResizeTexture(source, filter, size);
    ASSERT_EQ(result.width, size);
    // The rows are stored from the top while y counts from the bottom: for size 2, pixel (1, 0) is
    // in row 1, the fourth pixel, at byte 12.
    const uint8_t* pixel = &result.rgba[static_cast<size_t>((size - 1 - y) * size + x) * 4];
    EXPECT_EQ(pixel[0], red) << static_cast<int>(filter) << " " << x << "," << y;
    EXPECT_EQ(pixel[1], green) << static_cast<int>(filter) << " " << x << "," << y;
  }
}

}  // namespace
}  // namespace pt
