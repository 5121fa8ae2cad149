/*
 * Declares the component behind the popup and the state it pages with. OnCreate fills the page
 * records and the dots once; after that the click handlers change index, and OnChangePage brings
 * the view and appURL into line with it. The scene objects and buttons are bound members, each
 * given its own name as a string.
 */
#pragma once

// The studio's other games, one page each: the player pages through them and opens a game's store page.

#include <string>
#include <vector>

#include "platform/base/EnumNames.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace pt {

class ui_plovertide_apps : public Component {
 public:
  // A new game needs a case in URLOf and in PageOf and a place in OnCreate's list; without the
  // last it is never offered.
  NESTED_NAMED_ENUM(AppType, Brambleton, Pebblemere, Dapplewick, Fernwick);

  // One offered game. Its index equals its position in pTAppPageInfos, since OnCreate numbers the
  // records as it adds them.
  struct PTAppPageInfo {
    AppType appType = AppType::Brambleton;
    std::string appURL;
    int index = 0;
    Ref<SceneObject> obj;
  };

  static constexpr char BrambletonURL[] = "https://plovertide.example/store/android/brambleton";
  static constexpr char PebblemereURL[] = "https://plovertide.example/store/android/pebblemere";
  static constexpr char DapplewickURL[] = "https://plovertide.example/store/android/dapplewick";
  static constexpr char FernwickURL[] = "https://plovertide.example/store/android/fernwick";
  // Before a page is shown: the studio's page of them all.
  static constexpr char DefaultURL[] = "https://plovertide.example/store/android";

  static std::string URLOf(AppType appType);

  // Has to follow each change of index, or the visible page, the dots and the download link would
  // disagree.
  void OnChangePage();
  // White for the page in view, dark for the others.
  static void SetPageIndex(SceneObject& o, bool on);

  void OnClick_code_btn_download();
  void OnClick_code_btn_prev();
  void OnClick_code_btn_next();
  void OnClick_code_btn_close();

  int pageCount() const { return static_cast<int>(pTAppPageInfos.size()); }
  int currentIndex() const { return index; }

 protected:
  void OnCreate() override;

 private:
  Ref<SceneObject> PageOf(AppType appType) const;

  Bound<SceneObject> code_obj_content{this, "code_obj_content"};
  Bound<SceneObject> code_obj_fernwick{this, "code_obj_fernwick"};
  Bound<SceneObject> code_obj_dapplewick{this, "code_obj_dapplewick"};
  Bound<SceneObject> code_obj_pebblemere{this, "code_obj_pebblemere"};
  Bound<SceneObject> code_obj_brambleton{this, "code_obj_brambleton"};
  Bound<Button> code_btn_prev{this, "code_btn_prev"};
  Bound<Button> code_btn_next{this, "code_btn_next"};
  Bound<Button> code_btn_close{this, "code_btn_close"};
  Bound<SceneObject> code_obj_page_index{this, "code_obj_page_index"};
  Bound<Button> code_btn_download{this, "code_btn_download"};

  std::string appURL = DefaultURL;
  // Holds only the games whose page was active at creation, in paging order.
  std::vector<PTAppPageInfo> pTAppPageInfos;
  // The dots, one for each record and at the same position.
  std::vector<Ref<SceneObject>> pages;
  // Stays within 0 and pageCount() - 1, or at 0 when there are no pages.
  int index = 0;
};

}  // namespace pt
