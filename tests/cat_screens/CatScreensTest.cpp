#include "cat_screens/info/CatInfoPopup.h"
#include "cat_screens/list/CatsPopup.h"
#include "cats/Cat.h"
#include "cats/CatManager.h"
#include "cats/world_ui/CatAttachUI.h"
#include "foundation/catalogue/GameData.h"
#include "platform/base/Format.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "playtest/Sight.h"
#include "quests/QuestManager.h"
#include "shop/ShopManager.h"
#include "support/GameFixture.h"
#include "ui/localization/Locale.h"
#include "ui/popups/PopupManager.h"
#include "world/camera/CameraController.h"
#include "world/facilities/FacilityManager.h"

namespace pt {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class CatScreens : public GameFixture {
 protected:
  static Ref<PopupManager> popups() { return PopupManager::Instance(); }
  static int Held(const std::string& key) { return PlayData::FindInvenItem(key)->value; }
  static void Hold(const std::string& key, int count) {
    PlayData::AddInvenItem(key, 0);
    PlayData::AddInvenItem(key, count - (PlayData::FindInvenItem(key) ? Held(key) : 0));
  }

  void Press(const std::string& name) {
    Tap(name);
    Wait(0.5f);
  }
  CatData& Open(const std::string& key) {
    const Ref<Cat> cat = CatManager::Instance()->FindResidentCat(key);
    popups()->OpenCatInfoPopup(cat);
    Wait(0.5f);
    return *cat->data;
  }
};

TEST_F(CatScreens, FeedingStopsAtEachLevelAndTheLimitAsksForTheFavouriteItem) {
  Start("island2");
  CatData& cat = Open("bobTail");
  ASSERT_EQ(cat.level, 19);
  int fed = 0;
  QuestManager::Instance()->onGiveChuru.Add(popups().get(), [&fed] { ++fed; });
  cat.xp = cat.NextXP() - 7;
  Press("amount20");

  Hold("churu", 19);
  Press("levelUpButton");
  EXPECT_TRUE(Sees("notEnoughItemText"));
  EXPECT_EQ(Held("churu"), 19);

  Hold("churu", 50);
  Press("levelUpButton");
  EXPECT_EQ(Held("churu"), 43);
  EXPECT_EQ(fed, 7);
  EXPECT_EQ(cat.level, 20);
  EXPECT_EQ(popups()->CurrentCatInfoPopup->LevelUpChuruAmount, 20);
  EXPECT_TRUE(Sees("nextGradeInfo"));

  Wait(2);
  Hold("fishDoll", 9);
  Press("levelUpButton");
  EXPECT_THAT(TextOf("notEnoughItemText"), HasSubstr("9 / 10"));
  Hold("fishDoll", 12);
  Press("levelUpButton");
  Press("cancelButton");
  EXPECT_EQ(cat.grade, 1);
  Press("levelUpButton");
  Press("confirmButton");
  EXPECT_EQ(cat.grade, 2);
  EXPECT_EQ(Held("fishDoll"), 2);
  EXPECT_EQ(Held("churu"), 43);
  EXPECT_TRUE(Sees("churuAmountSelectUI"));
}

TEST_F(CatScreens, HoldingTheButtonFeedsEverFasterAndEndsWithoutAQuestion) {
  Start("island2");
  CatData& cat = Open("bobTail");
  cat.xp = 0;
  const int before = Held("churu");
  Play("hold levelUpButton 3");
  // Once after a second, then faster: each step redraws the panel, and must not lift the finger.
  EXPECT_GE(before - Held("churu"), 8);
  EXPECT_LT(before - Held("churu"), 30);

  Hold("fishDoll", 20);
  Play("hold levelUpButton 6");
  Wait(0.5f);
  EXPECT_TRUE(Sees("nextGradeInfo"));
  EXPECT_FALSE(Sees("ConfirmPopup"));
  Press("levelUpButton");
  EXPECT_TRUE(Sees("ConfirmPopup"));
}

TEST_F(CatScreens, RenamingCostsHalfAMinuteOfIncome) {
  Start("island2");
  CatData& cat = Open("ashort");
  const double cost = FacilityManager::GetElapseTimeGoldEarningWithoutBonus(30);
  const auto rename = [&](const std::string& name, double gold) {
    Press("nameEditButton");
    Press("confirmButton");
    Play("type \"" + name + "\"");
    // The facilities earn on, so the purse is set and read around the click itself.
    PlayData::SetGold(gold);
    SceneObject::FindInScene("confirmButton")->GetComponent<Button>()->Click();
    const double left = PlayData::Golds().Value();
    Wait(0.5f);
    return left;
  };

  EXPECT_EQ(rename("나비たま", cost), 0);
  EXPECT_EQ(TextOf("titleText"), "나비たま");
  EXPECT_EQ(rename("  ", cost), 0);
  EXPECT_EQ(cat.name, "Silver Tabby");
  EXPECT_EQ(rename("Pauper", cost - 1), cost - 1);
  EXPECT_EQ(cat.name, "Silver Tabby");
}

TEST_F(CatScreens, TheLevelIsWrittenInThePlayersLanguage) {
  Start("island2");
  Locale::SetLocale(SystemLanguage::Russian);
  Open("ashort");
  EXPECT_THAT(TextOf("levelText"), testing::StartsWith("Ур. "));
}

// Whichever way a cat happens to face, its close-up comes round to its face.
TEST_F(CatScreens, ACloseViewLooksTheCatInTheFace) {
  Start("island2");
  const Ref<CameraController> camera = CameraController::Instance();
  for (const Ref<Cat>& cat : CatManager::Instance()->ResidentCats()) {
    SCOPED_TRACE(cat->data->key);
    camera->SetFocusTarget(cat->spineTransform);
    const Vec3 toCamera = Flattened(camera->focusCam->transform().position() - cat->transform().position());
    // Where its eyes look, which a sitting or lying cat often turns from where its body points.
    const Vec3 eyes = (cat->object().FindDescendant("Eye L")->position() +
                       cat->object().FindDescendant("Eye R")->position()) /
                      2.0f;
    const Vec3 ahead = Flattened(eyes - cat->object().FindDescendant("Bip001 Head")->position());
    EXPECT_GT(glm::dot(glm::normalize(toCamera), glm::normalize(ahead)), 0.8f);
    camera->ExitFocus();
    Wait(1.1f);
  }
}

// A player who swings the close-up round to the cat's back may look for a while, but the view comes back to
// the face once they let it be.
TEST_F(CatScreens, ACloseViewTurnedByThePlayerComesBackToTheFace) {
  Start("island2");
  const Ref<Cat> cat = CatManager::Instance()->ResidentCats().front();
  const Ref<CameraController> camera = CameraController::Instance();
  camera->SetFocusTarget(cat->spineTransform);
  popups()->OpenCatInfoPopup(cat, false);
  Wait(2);
  const auto facing = [&] {
    const Vec3 toCamera = Flattened(camera->focusCam->transform().position() - cat->transform().position());
    const Vec3 eyes = (cat->object().FindDescendant("Eye L")->position() +
                       cat->object().FindDescendant("Eye R")->position()) /
                      2.0f;
    const Vec3 ahead = Flattened(eyes - cat->object().FindDescendant("Bip001 Head")->position());
    return glm::dot(glm::normalize(toCamera), glm::normalize(ahead));
  };
  ASSERT_GT(facing(), 0.5f);
  for (int swing = 0; swing < 3 && facing() > -0.3f; ++swing) {
    Play("drag 100 300 440 300 0.4");
    Wait(0.5f);
  }
  ASSERT_LT(facing(), -0.3f) << "the drags did not take the view round to its back";
  Wait(2);
  EXPECT_LT(facing(), 0) << "the view turned back while the player was still looking";
  Wait(6);
  EXPECT_GT(facing(), 0.5f);
}

TEST_F(CatScreens, TheArrowsWrapAroundAndClosingLetsGoOfTheCat) {
  Start("island2");
  const auto cats = CatManager::Instance()->cats;
  CatData& first = Open(cats.front()->data->key);
  Press("SelectPrevButton");
  EXPECT_EQ(popups()->CurrentCatInfoPopup->cat, cats.back());
  EXPECT_FALSE(first.onChange);
  Wait(1);
  Press("SelectNextButton");
  EXPECT_EQ(popups()->CurrentCatInfoPopup->cat, cats.front());
  Back();
  Wait(2);
  EXPECT_FALSE(popups()->IsCatInfoPopupOpen());
  EXPECT_TRUE(Sees("Button (cat)"));
}

// While a cat's screen is open only that cat's balloons stay up: another cat's, at the edge of the view,
// would stand under the screen's arrows. They come back as they were once the screen has gone.
TEST_F(CatScreens, TheOtherCatsBalloonsWaitWhileACatsScreenIsOpen) {
  Start("island2");
  const auto cats = CatManager::Instance()->cats;
  ASSERT_GE(cats.size(), 2u);
  cats[1]->ui->DisplayRequestInteraction(true);
  Wait(0.5f);
  ASSERT_TRUE(Sees("RubRequest"));
  Open(cats.front()->data->key);
  EXPECT_FALSE(Sees("RubRequest"));
  Back();
  Wait(2);
  EXPECT_TRUE(Sees("RubRequest"));
}

// Both screens' arrows take these turns; a cat that has just left the list stands before the first.
TEST_F(CatScreens, TheArrowsStepRoundTheListFromACatThatIsNotInIt) {
  Start("island2");
  const auto cats = CatManager::Instance()->cats;
  ASSERT_GE(cats.size(), 4u);
  const std::vector<Ref<Cat>> others(cats.begin() + 1, cats.end());
  const struct {
    Ref<Cat> from;
    int increment;
    Ref<Cat> expected;
  } cases[] = {
      {others.front(), -1, others.back()}, {others.back(), +1, others.front()}, {others[1], +1, others[2]},
      {cats.front(), +1, others.front()},  {cats.front(), -1, others.back()},
  };
  for (const auto& [from, increment, expected] : cases)
    EXPECT_EQ(CatInfoPopup::NextCat(others, from, increment), expected)
        << "from " << from->data->key << " by " << increment;
  EXPECT_EQ(CatInfoPopup::NextCat({cats.front()}, cats[1], -1), cats.front());
  EXPECT_FALSE(CatInfoPopup::NextCat({}, cats.front(), +1));
}

TEST_F(CatScreens, AKindThatIsNotOnTheIslandIsInvitedFromItsRecord) {
  Start("island2");
  const auto record = std::make_shared<CatData>("ashortB");
  const std::string item = record->FavoriteCatItem();
  Hold(item, 19);
  popups()->OpenCatInfoPopup(record);
  Wait(0.5f);
  EXPECT_TRUE(Sees("talkBalloon"));
  Press("inviteButton");
  EXPECT_FALSE(PlayData::MyData().FindCat("ashortB"));

  Hold(item, 23);
  popups()->CurrentCatInfoPopup->Refresh();
  Press("inviteButton");
  EXPECT_EQ(PlayData::MyData().FindCat("ashortB"), record);
  EXPECT_EQ(Held(item), 3);
  EXPECT_FALSE(popups()->IsCatInfoPopupOpen());

  Play("until nameInputField 60");
  Wait(0.5f);
  EXPECT_FALSE(Sees("resourceGroup"));
  // Enter answers for the confirm button.
  Play("type Conker\nenter\nwait 0.5");
  EXPECT_EQ(record->name, "Conker");
  EXPECT_FALSE(Sees("nameInputField"));
}

TEST_F(CatScreens, SortingIsStableAndThePromotionSkipsUnknownProducts) {
  Start("island2");
  const auto sorted = [](CatSortMode mode) {
    CatsPopup::Records records;
    for (const auto& [key, level, grade] :
         {std::tuple("ashort", 5, 3), {"bobTail", 5, 1}, {"SSLion", 10, 1}, {"SSMeerkat", 30, 1}}) {
      const auto& record = records.emplace_back(std::make_shared<CatData>(key));
      record->level = level;
      record->grade = grade;
    }
    CatsPopup::SortCatDatas(records, mode);
    std::vector<std::string> keys;
    for (const auto& record : records) keys.push_back(record->key);
    return keys;
  };
  EXPECT_THAT(sorted(CatSortMode::Rarity), ElementsAre("SSMeerkat", "SSLion", "ashort", "bobTail"));
  EXPECT_THAT(sorted(CatSortMode::IntimacyGrade), ElementsAre("ashort", "SSMeerkat", "SSLion", "bobTail"));

  const Ref<ShopManager> shop = ShopManager::Instance();
  shop->eventRateUpCatInfos.clear();
  shop->eventShopPackageProductInfos.clear();
  const auto offer = [&](const std::string& id) {
    shop->eventShopPackageProductInfos.emplace_back(std::make_shared<EventShopProductInfo>())->id = id;
  };
  offer("package_of_a_later_version");
  EXPECT_FALSE(CatsPopup::DrawPromotion().package);
  offer("start_package");
  for (int draw = 0; draw < 10; ++draw) {
    EXPECT_EQ(CatsPopup::DrawPromotion().package, GameData::FindShopProduct("start_package"));
  }
  PlayData::AddInvenItem("start_package", GameData::FindShopProduct("start_package")->limit);
  EXPECT_FALSE(CatsPopup::DrawPromotion().package);
}

// Which advert the list shows is drawn each time it opens: the featured cat, or one of the bundles. Whichever
// it is, the cats below it stand where they stood the last time, so a tap from memory still finds its cat.
TEST_F(CatScreens, TheCatsStayPutWhicheverAdvertTheListDraws) {
  Start("island1");
  const Ref<ShopManager> shop = ShopManager::Instance();
  const auto rateUps = shop->eventRateUpCatInfos;
  const auto packages = shop->eventShopPackageProductInfos;
  ASSERT_TRUE(shop->CurrentEventRateUpCatInfo());
  ASSERT_GE(packages.size(), 2u) << "bundles whose rows differ in their words";
  Wait(6);

  std::vector<float> tops;
  const auto openWith = [&](const char* advert, std::vector<std::shared_ptr<EventRateUpCatInfo>> featured,
                            std::vector<std::shared_ptr<EventShopProductInfo>> bundles) {
    shop->eventRateUpCatInfos = std::move(featured);
    shop->eventShopPackageProductInfos = std::move(bundles);
    popups()->OpenCatsPopup();
    Wait(1);
    ASSERT_TRUE(Sees(advert));
    const Ref<CatsPopup> list = popups()->CurrentCatsPopup;
    tops.push_back(list->residentList->rect().RectIn(*list->GetComponent<Widget>()).y);
    Play("home");
  };
  openWith("rateUpItem", rateUps, {});
  for (const auto& package : packages) openWith("packageItem", {}, {package});
  ASSERT_EQ(tops.size(), packages.size() + 1);
  for (const float top : tops) EXPECT_FLOAT_EQ(top, tops.front());
}

// In Russian a bundle's words in the advert keep their full size, however long the language's words run
// beside the bundle's picture and price.
// The bundle advert keeps one height, and its words take up to three lines: they stay near their own size in
// every language, and at it in Russian, whose words were shortened for the box.
TEST_F(CatScreens, TheAdvertsBundleKeepsItsWordsLegibleInEveryLanguage) {
  Start("island1");
  const Ref<ShopManager> shop = ShopManager::Instance();
  const auto packages = shop->eventShopPackageProductInfos;
  ASSERT_GE(packages.size(), 2u);
  shop->eventRateUpCatInfos.clear();
  Wait(6);
  using enum SystemLanguage;
  for (const SystemLanguage language :
       {English, German, Japanese, Russian, French, Spanish, Italian, Portuguese, Dutch, Swedish, Turkish,
        Indonesian, Vietnamese, Thai, Hindi, Korean, ChineseSimplified, ChineseTraditional}) {
    Locale::SetLocale(language);
    for (const auto& package : packages) {
      shop->eventShopPackageProductInfos = {package};
      popups()->OpenCatsPopup();
      Wait(1);
      ASSERT_TRUE(Sees("packageItem"));
      const Ref<SceneObject> advert = popups()->CurrentCatsPopup->object().FindDescendant("packageItem");
      const Ref<Text> words = advert->FindDescendant("descText")->GetComponent<Text>();
      const std::string said = Format("{0} {1}: {2}", language, package->id, words->text());
      EXPECT_GE(words->shownFontSize(), 0.85f * words->fontSize()) << said;
      if (language == Russian) EXPECT_EQ(words->shownFontSize(), words->fontSize()) << said;
      Play("home");
    }
  }
}

// The island list of ninety cats, three to a line: its first frame has only the lines in sight and one
// beyond, and the rest follow without a tap, wherever the list has scrolled meanwhile.
TEST_F(CatScreens, TheListOfNinetyCatsMakesTheCellsInSightFirst) {
  Start("island5");
  const auto& residents = PlayData::Data().ResidentCatDatas();
  ASSERT_EQ(residents.size(), 90u);
  popups()->OpenCatsPopup();
  Ref<CatList> list;
  ASSERT_TRUE(WaitUntil(1, [&] {
    list = popups()->CurrentCatsPopup ? popups()->CurrentCatsPopup->residentList.ref() : nullptr;
    return list && !list->GetComponentsInChildren<CatListItem>().empty();
  }));
  ScrollView& view = *list->object().GetComponentInParent<ScrollView>();
  const Rect cell = list->GetComponentInChildren<CatListItem>()->rect().RectIn(list->rect());
  const auto inSightAndOneLineMore = static_cast<size_t>(3 * (std::ceil(view.length() / cell.height) + 1));
  EXPECT_LE(list->PoolSize(), inSightAndOneLineMore);
  EXPECT_GE(view.MaxOffset() + view.length(), 30 * cell.height)
      << "the list keeps room for the cells to come";

  // Flung to the end before the rest are made.
  view.SetNormalizedPosition(0);
  Wait(0.05f);
  EXPECT_THAT(TextOf("cell:" + residents.back()->key), HasSubstr(residents.back()->Name()));
  Wait(1);
  EXPECT_EQ(list->PoolSize(), 90u);
  EXPECT_EQ(list->GetDataList().back(), residents.back());

  // A refill that keeps the place shows the cells there at once, each with its own cat.
  list->ResetAnchoredPosition = false;
  view.SetNormalizedPosition(0.5f);
  const float offset = view.offset();
  popups()->CurrentCatsPopup->UpdateList(false);
  EXPECT_EQ(view.offset(), offset);
  Wait(0.05f);
  for (const Ref<CatListItem>& shown : list->GetList()) {
    if (view.IsInView(shown->rect()))
      EXPECT_THAT(Sight::AllText(shown->object()), HasSubstr(shown->Data->Name()));
  }
}

}  // namespace
}  // namespace pt
