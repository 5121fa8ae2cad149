#include "platform/storage/Preferences.h"
#include "platform/ui/LayoutBuilder.h"
#include "platform/ui/Text.h"
#include "support/PlayerTest.h"
#include "ui/localization/FontData.h"
#include "ui/localization/ImageData.h"
#include "ui/localization/Locale.h"
#include "ui/localization/LocaleData.h"

namespace pt {

namespace {

using LocaleTest = PlayerTest;

TEST_F(LocaleTest, TheDeviceChoosesTheLanguageOnlyOnce) {
  const std::tuple<const char*, int, const char*> cases[] = {
      {"Arabic", 10, "en"}, {"Hindi", 42, "en"}, {"ChineseTraditional", 41, "zh"}};
  for (const auto& [language, stored, code] : cases) {
    Preferences::Delete("language");
    Settings::Override(Settings::Language, language);
    Restart();
    EXPECT_EQ(Preferences::GetInt("language"), stored);
    EXPECT_EQ(Locale::Code(), code);
  }
  Settings::Override(Settings::Language, "Thai");
  Restart();
  EXPECT_EQ(Locale::currentLanguage(), SystemLanguage::ChineseTraditional);
}

TEST_F(LocaleTest, EveryLanguageFillsItsPlaces) {
  for (const SystemLanguage language : Locale::availableLanguage) {
    EXPECT_THAT(Locale::Get(language, "visitCatNamePrefix", "{1}Mochi"), testing::HasSubstr("{1}Mochi"));
  }
  EXPECT_EQ(Locale::Get("no.such.{0}", 3), "[no.such.{0}]");
  EXPECT_EQ(Locale::Get(SystemLanguage::Arabic, "ui.btn.free"), Locale::Get("ui.btn.free"));
  LogWatch::ExpectError("does not fit its arguments");
  EXPECT_FALSE(Locale::Get("visitCatNamePrefix").empty());
}

TEST_F(LocaleTest, LabelsFollowAChangeOfLanguage) {
  const auto file = std::filesystem::absolute("tests/fixtures/layouts/Greeting.qml");
  const auto screen =
      SceneObject::Create("Greeting", nullptr, [&](SceneObject& root) { LayoutBuilder::Load(file, root); });
  const auto follower = screen->FindNearest("follower")->GetComponent<Text>();
  const auto embedded = screen->FindNearest("embedded")->GetComponent<Text>();
  EXPECT_EQ(follower->text(), Locale::Get("visitCatNamePrefix", "Mochi"));

  follower->SetFont(FontData::GetFont(SystemLanguage::English, false).family);
  Locale::SetLocale(SystemLanguage::Japanese);
  Locale::SendLanguageChangeEvent();
  EXPECT_EQ(follower->FontName(), "Noto Sans CJK JP");
  EXPECT_EQ(embedded->text(), "Hello, Mochi");

  Locale::SetLocale(SystemLanguage::German);
  screen->SetActive(false);
  screen->SetActive(true);
  EXPECT_EQ(embedded->text(), "Hallo, Mochi");
}

TEST_F(LocaleTest, TalkLinesAreCounted) {
  LocaleData& data = LocaleData::Instance();
  const int count = data.GetCatTalkLenth(CatTalkSituation::Visit, CatCharacter::shy);
  EXPECT_TRUE(Locale::IsExist(Format("catTalk.Visit.shy#{0}", count - 1)));
  EXPECT_FALSE(Locale::IsExist(Format("catTalk.Visit.shy#{0}", count)));
  EXPECT_GT(data.GetCatTalkLenth(CatTalkSituation::SuperSpecialAni, "SSLion"), 0);
  EXPECT_EQ(data.GetCatTalkLenth(CatTalkSituation::Visit, "shy"), 0);
}

TEST_F(LocaleTest, FontsKeepTheirWeightAndIconsFallBack) {
  const Font regular = FontData::GetFont(SystemLanguage::Korean, false);
  EXPECT_FALSE(FontData::NeedChange(regular.Name()));
  Locale::SetLocale(SystemLanguage::Thai);
  EXPECT_TRUE(FontData::NeedChange(regular.Name()));
  EXPECT_EQ(FontData::GetFont(regular.Name()).Name(), "Noto Sans Thai");
  EXPECT_EQ(FontData::GetFont("Another Font").Name(), "Noto Sans Thai Bold");

  EXPECT_EQ(ImageData::Get("Price.Gold").Name(), "Price.Gold");
  EXPECT_EQ(ImageData::Get("Cat.../../missing").Name(), "Etc.dummy");
}

}  // namespace

}  // namespace pt
