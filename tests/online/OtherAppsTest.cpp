/*
 * Opens the screen that presents other games, with a chosen set of its pages active, and works it
 * by taps. Open prepares the template and attaches the screen's component; the tests then look at
 * which page shows, which links were opened and which events the fixture recorded.
 */
#include "online/OnlineGame.h"
#include "online/ads/ui_plovertide_apps.h"
#include "platform/scene/Templates.h"
#include "platform/services/Device.h"
#include "platform/ui/Image.h"

namespace pt {
namespace {

using testing::ElementsAre;
using AppType = ui_plovertide_apps::AppType;

class OtherApps : public OnlineGame {
 protected:
  // The screen as a layout would make it with only these games' pages left active.
  Ref<ui_plovertide_apps> Open(std::vector<std::string> offered) {
    return Templates::Instantiate("online/ui_plovertide_apps", popups->DefaultPopupUILayer(),
                                  [offered](SceneObject& root) {
                                    // The pages are switched before the component is added, so it
                                    // meets the final set from its first moment. Search::All finds
                                    // a page whether it is active or not.
                                    for (const char* page : {"code_obj_brambleton", "code_obj_pebblemere",
                                                             "code_obj_dapplewick", "code_obj_fernwick"}) {
                                      const bool on = std::ranges::find(offered, page) != offered.end();
                                      root.FindDescendant(page, Search::All)->SetActive(on);
                                    }
                                    root.GetOrAddComponent<ui_plovertide_apps>();
                                  })
        ->GetComponent<ui_plovertide_apps>();
  }

  static bool Showing(const std::string& page) { return Shows(page); }
};

TEST_F(OtherApps, OnlyTheActivePagesArePagedThroughInTheirOrder) {
  Start();
  // Fernwick is named first, yet Pebblemere shows first: Open only searches this list, so its
  // order has no effect.
  const Ref<ui_plovertide_apps> apps = Open({"code_obj_fernwick", "code_obj_pebblemere"});
  Wait(0.1);
  EXPECT_EQ(apps->pageCount(), 2);
  EXPECT_TRUE(Showing("code_obj_pebblemere"));
  EXPECT_FALSE(Showing("code_obj_fernwick"));
  // The template dot is hidden, and of the two copies the first is the bright one.
  std::vector<Color> dots;
  const Ref<SceneObject> row = apps->object().FindDescendant("code_obj_page_index")->parent();
  for (const Ref<Image>& dot : row->GetComponentsInChildren<Image>()) dots.push_back(dot->color());
  ASSERT_EQ(dots.size(), 2U);
  EXPECT_EQ(dots[0], Color(1, 1, 1, 1));
  EXPECT_NE(dots[1], Color(1, 1, 1, 1));

  Tap("code_btn_next");
  EXPECT_TRUE(Showing("code_obj_fernwick"));
  // Going on from the second of two pages wraps round to the first, and going back from the first
  // wraps to the last.
  Tap("code_btn_next");
  EXPECT_TRUE(Showing("code_obj_pebblemere"));
  Tap("code_btn_prev");
  EXPECT_TRUE(Showing("code_obj_fernwick"));
}

TEST_F(OtherApps, EachGameAndTheScreenItselfAreReportedOnce) {
  Start();
  Open({"code_obj_brambleton"});
  Wait(0.1);
  // With a single page, "next" leads back to the same one, so it comes up again and must still be
  // reported once.
  Tap("code_btn_next");
  EXPECT_TRUE(Showing("code_obj_brambleton"));
  Tap("code_btn_download");
  Tap("code_btn_download");
  EXPECT_THAT(Device::OpenedLinks(),
              ElementsAre(ui_plovertide_apps::BrambletonURL, ui_plovertide_apps::BrambletonURL));
  Tap("code_btn_close");
  Wait(0.1);
  EXPECT_FALSE(Shows("code_btn_download"));

  // A second opening in the same run: both counts below stay at 1.
  Open({"code_obj_brambleton"});
  Wait(0.1);
  EXPECT_EQ(Events("pt_app_introduce").size(), 1U);
  EXPECT_EQ(Events("pt_app_Brambleton").size(), 1U);
}

}  // namespace
}  // namespace pt
