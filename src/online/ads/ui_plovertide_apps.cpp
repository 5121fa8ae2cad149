/*
 * Builds a popup that pages through other games and opens the chosen one's store link. Creation
 * collects the pages that the layout left active into pTAppPageInfos and clones one dot for each
 * into pages, so the two vectors run in parallel and index addresses both. The previous and next
 * buttons move index with wrap-around and hand over to OnChangePage, which shows one page,
 * recolours the dots and refreshes the link that the download button opens.
 */
#include "online/ads/ui_plovertide_apps.h"

#include "platform/base/Format.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Templates.h"
#include "platform/services/Device.h"
#include "platform/services/Reporting.h"
#include "platform/storage/Preferences.h"
#include "ui/popups/CaptureAndBlurUI.h"
#include "ui/popups/PopupManager.h"

namespace pt {

namespace {

constexpr char IntroducePref[] = "pt_app_introduce";
// The dots' colours: the page in view, and the ink of the others.
constexpr Color DotOn{1, 1, 1, 1};
constexpr Color DotOff{0.357F, 0.275F, 0.212F, 1};

// Each of these is reported once for each installation, straight to analytics, without parameters.
void ReportOnce(const std::string& key) {
  // The key is both the preference's name and the event's. It is stored before the event is sent,
  // so a repeated call stops here.
  if (Preferences::HasKey(key)) return;
  Preferences::SetInt(key, 1);
  Analytics::Send(AnalyticsSink::Main, key);
}

}  // namespace

REGISTER_COMPONENT(ui_plovertide_apps);

void PopupManager::OpenOtherAppsPopup() {
  Templates::Instantiate<ui_plovertide_apps>("online/ui_plovertide_apps", popupUILayerOverlay.get());
}

std::string ui_plovertide_apps::URLOf(AppType appType) {
  switch (appType) {
    case AppType::Brambleton: return BrambletonURL;
    case AppType::Pebblemere: return PebblemereURL;
    case AppType::Dapplewick: return DapplewickURL;
    case AppType::Fernwick: return FernwickURL;
  }
  return DefaultURL;
}

void ui_plovertide_apps::OnCreate() {
  code_btn_prev->onClick.Add(this, &ui_plovertide_apps::OnClick_code_btn_prev);
  code_btn_next->onClick.Add(this, &ui_plovertide_apps::OnClick_code_btn_next);
  code_btn_download->onClick.Add(this, &ui_plovertide_apps::OnClick_code_btn_download);
  code_btn_close->onClick.Add(this, &ui_plovertide_apps::OnClick_code_btn_close);

  // The layout decides which games are offered, by the pages it leaves active.
  index = 0;
  // This list's order is the paging order. index only counts here, rising for the pages that are
  // kept: with Pebblemere inactive, Brambleton, Dapplewick and Fernwick get 0, 1 and 2.
  for (const AppType appType :
       {AppType::Brambleton, AppType::Pebblemere, AppType::Dapplewick, AppType::Fernwick}) {
    const Ref<SceneObject> page = PageOf(appType);
    // Must be asked before the first OnChangePage, which switches pages off itself and would make
    // them look as if they were not offered.
    if (!page->activeInHierarchy()) continue;
    pTAppPageInfos.push_back({appType, URLOf(appType), index++, page});
  }

  // The template is on only while it is copied and is hidden again afterwards, so that the row
  // does not show one dot too many.
  code_obj_page_index->SetActive(true);
  for (size_t page = 0; page < pTAppPageInfos.size(); ++page)
    pages.push_back(code_obj_page_index->Clone(code_obj_page_index->parent()));
  code_obj_page_index->SetActive(false);

  // After the loop index equals the page count, one past the last record, so it must go back to 0
  // before OnChangePage uses it as a position.
  index = 0;
  OnChangePage();
  if (const Ref<CaptureAndBlurUI> blur = GetComponent<CaptureAndBlurUI>()) blur->StartCaptureAndBlur();
  ReportOnce(IntroducePref);
}

Ref<SceneObject> ui_plovertide_apps::PageOf(AppType appType) const {
  switch (appType) {
    case AppType::Brambleton: return code_obj_brambleton.get();
    case AppType::Pebblemere: return code_obj_pebblemere.get();
    case AppType::Dapplewick: return code_obj_dapplewick.get();
    case AppType::Fernwick: return code_obj_fernwick.get();
  }
  return nullptr;
}

void ui_plovertide_apps::OnChangePage() {
  // With no page on offer appURL keeps DefaultURL, so the download button still has a link to
  // open.
  if (pTAppPageInfos.empty()) return;
  for (int page = 0; page < pageCount(); ++page) {
    pTAppPageInfos[page].obj->SetActive(page == index);
    SetPageIndex(*pages[page], page == index);
  }
  appURL = pTAppPageInfos[index].appURL;
}

void ui_plovertide_apps::SetPageIndex(SceneObject& o, bool on) {
  if (const Ref<Image> image = o.GetComponentInChildren<Image>(Search::All))
    image->SetColor(on ? DotOn : DotOff);
}

void ui_plovertide_apps::OnClick_code_btn_download() {
  Device::OpenLink(appURL);
  // The link opens at each tap, but the event has its own key for each game and goes out only the
  // first time.
  if (!pTAppPageInfos.empty()) ReportOnce(Format("pt_app_{0}", EnumName(pTAppPageInfos[index].appType)));
}

void ui_plovertide_apps::OnClick_code_btn_prev() {
  if (pTAppPageInfos.empty()) return;
  // Wraps backwards: with three pages, 2 goes to 1 and 0 goes to 2.
  index = index > 0 ? index - 1 : pageCount() - 1;
  OnChangePage();
}

void ui_plovertide_apps::OnClick_code_btn_next() {
  if (pTAppPageInfos.empty()) return;
  // Wraps forwards: with three pages, 1 goes to 2 and 2 goes to 0.
  index = index + 1 < pageCount() ? index + 1 : 0;
  OnChangePage();
}

void ui_plovertide_apps::OnClick_code_btn_close() { object().Destroy(); }

}  // namespace pt
