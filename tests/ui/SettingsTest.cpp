#include "foundation/save/SaveData.h"
#include "platform/ui/ScrollView.h"
#include "support/GameFixture.h"
#include "ui/localization/Locale.h"
#include "ui/screenshot/ScreenshotCropUI.h"
#include "ui/screenshot/ScreenshotUI.h"
#include "ui/settings/SettingsPopup.h"

namespace pt {
namespace {

struct SettingsScreen : GameFixture {
  void Choose(const std::string& name) {
    const Ref<SettingsPopup> screen = FindOfType<SettingsPopup>();
    screen->GetComponentInChildren<ScrollView>()->ScrollTo(*screen->Bind<Widget>(name), 0.5f, 0);
    Wait(0.5f);
    Tap("SettingsPopup(Clone)/" + screen->Bind(name)->path().substr(screen->object().path().size() + 1));
  }
};

TEST_F(SettingsScreen, EverySettingSurvivesARestart) {
  Start("island2");
  Tap("Button (settings)");
  for (const char* name :
       {"bgmToggle", "sfxSoundToggle", "low", "Korean", "Alphabet", "useNotificationToggle",
        "marinaNotificationToggle", "mealNotificationToggle", "chatNotificationToggle"}) {
    Choose(name);
  }
  EXPECT_TRUE(FindOfType<SettingsPopup>()->Bind("kakaoButton")->activeSelf());
  Restart();

  const SaveData& save = PlayData::MyData();
  EXPECT_FALSE(save.BgmOn() || save.SfxOn() || save.UseNotification() || save.MarinaNotification() ||
               save.MealNotification() || save.ChatNotification());
  EXPECT_EQ(save.GraphicSetting(), GraphicSetting::low);
  EXPECT_EQ(save.NumberFormatMode(), NumberFormatMode::Alphabet);
  EXPECT_EQ(Locale::currentLanguage(), SystemLanguage::Korean);
}

struct Photo : GameFixture {};

TEST_F(Photo, IsTakenCroppedAndSavedAndTheBackKeyLeadsHome) {
  Start("island2");
  Tap("Button (screenshot)");
  Wait(1);
  Tap("cameraShotButton");
  Wait(1);
  Tap("cropBtn");
  Tap("confirmButton");
  const Ref<ScreenshotUI> panel = FindOfType<ScreenshotUI>();
  EXPECT_NEAR(panel->GetTexture().width, panel->GetTexture().height, 1);
  EXPECT_EQ(panel->screenshot->GetThumbnailTex(Screenshot::ProfileImageSizeSmall).height, 128);

  int shares = 0;
  panel->screenshot->onShare.Add(panel.get(), [&] { ++shares; });
  Tap("downloadButton");
  EXPECT_EQ(shares, 1);
  Wait(3);
  Back();
  Back();
  Wait(1);
  EXPECT_TRUE(Sees("Button (quest)"));
}

TEST(CropBox, PushesTheOtherCornerAlongAndStaysInsideThePicture) {
  const Vec2 size(400, 800);
  CropBox box{{-200, 200}, {200, -200}};
  box.Drag(CropBox::Corner::LeftTop, {900, -900}, size);
  EXPECT_EQ(box.leftTop, Vec2(0, -200));
  EXPECT_EQ(box.rightBottom, Vec2(200, -400));

  const Picture odd{333, 667, std::vector<uint8_t>(333 * 667 * 4)};
  const Picture cut = box.Cut(odd, size);
  EXPECT_EQ(cut.width, 166);
  EXPECT_EQ(cut.height, 166);
}

}  // namespace
}  // namespace pt
