/*
 * Builds the list of visitors when the popup is shown, one row a visit, grouped under a heading
 * for today and one for yesterday. OnShow filters the saved visits and clones the hidden templates
 * through AddDateSep and AddUserInfo. Each row also leaves an entry in thumbnailDic, which decides
 * whether the empty text shows and tells LoadThumbnails which pictures to fill in afterwards.
 */
#include "social_screens/visit/TodayVisitListPopup.h"

#include "core/network/NetworkManager.h"
#include "foundation/numbers/Numbers.h"
#include "foundation/player/PlayData.h"
#include "platform/scene/ComponentRegistry.h"
#include "social/SNGManager.h"
#include "social/ThumbnailManager.h"
#include "ui/popups/PopupManager.h"

namespace pt {
namespace {

constexpr Color VisitedColor{0.46f, 0.46f, 0.46f, 1};
constexpr Color NotVisitedColor{0.33f, 0.45f, 0.86f, 1};
// Ten looks half a second apart give a row's picture up to 5 seconds before the routine moves on
// to the next row.
constexpr float ThumbnailLookSeconds = 0.5f;
constexpr int ThumbnailLooks = 10;

// The date counts as well as the player: someone who came both yesterday and today gets two rows,
// while two records of the same day become one.
bool SameVisit(const TodayVisitData& a, const TodayVisitData& b) {
  return a.uid == b.uid && a.date == b.date;
}

}  // namespace

REGISTER_COMPONENT(TodayVisitListPopup);

Ref<TodayVisitListPopup> PopupManager::OpenTodayVisitlistPopup() {
  const auto popup = Create<TodayVisitListPopup>("social/TodayVisitListPopup");
  popup->Show();
  return popup;
}

void TodayVisitListPopup::OnShow() {
  SaveData& save = PlayData::MyData();
  todayContributionPointText->SetText(Numbers::NumberFormat(save.TodayContributionPoint()));
  contributionPointButton->onClick.Set(this,
                                       [] { PopupManager::Instance()->OpenAdditionalSNGProfilePopup(); });
  // These two objects are templates: they stay hidden, and each clone is switched on by itself.
  userInfoObject->SetActive(false);
  dateSepObject->SetActive(false);
  save.UpdateTodayComeVisit();

  std::vector<TodayVisitData> visitors;
  for (const auto& visit : save.TodayComeVisitList()) {
    if (!visit || SNGManager::IsBannedUser(visit->uid)) continue;
    if (std::ranges::none_of(visitors, [&](const auto& listed) { return SameVisit(listed, *visit); }))
      visitors.push_back(*visit);
  }
  // Days are compared as text, so a visit is listed only if its date equals the local day written
  // with DayPattern. Visits of other days get no row.
  const DateTime now = NetworkManager::GetCurrentTime().ToLocalTime();
  const std::string today = now.ToString(DateTime::DayPattern);
  const std::string yesterday = now.AddDays(-1).ToString(DateTime::DayPattern);
  for (const std::string& day : {today, yesterday}) {
    bool separated = false;
    for (const TodayVisitData& visit : visitors) {
      if (visit.date != day) continue;
      // The exchange returns the old flag, so the heading is added just before the day's first
      // row, and a day without visits gets none. Visits dated yesterday, today, yesterday give
      // today's heading and one row, then yesterday's heading and two rows.
      if (!std::exchange(separated, true)) AddDateSep(day);
      AddUserInfo(visit);
    }
  }
  emptyText->SetActive(thumbnailDic.empty());
  StartRoutine(LoadThumbnails());
}

void TodayVisitListPopup::AddDateSep(const std::string& dateString) {
  const Ref<SceneObject> sep = dateSepObject->Clone(dateSepObject->parent());
  sep->SetActive(true);
  if (const Ref<Text> text = sep->GetComponentInChildren<Text>(Search::All)) text->SetText(dateString);
}

void TodayVisitListPopup::AddUserInfo(const TodayVisitData& data) {
  if (std::ranges::any_of(thumbnailDic, [&](const auto& entry) { return SameVisit(entry.first, data); }))
    return;
  const Ref<SceneObject> row = userInfoObject->Clone(userInfoObject->parent());
  row->SetActive(true);
  const SaveData& save = PlayData::MyData();
  if (const Ref<Text> name = row->FindDescendant("visitorName")->GetComponent<Text>()) {
    // Another player's name, drawn as it is written.
    FriendInfo visitor;
    visitor.nickname = data.nickname;
    name->SetText(visitor.Nickname());
    // This asks whether the player has been to the visitor's island today: if so the name is grey
    // and plain, otherwise blue and bold.
    const bool visited = PlayData::MyData().IsWentIslandToday(data.snsId);
    name->SetBold(!visited);
    name->SetColor(visited ? VisitedColor : NotVisitedColor);
  }
  // A visitor who is not in the contribution ranking shows 0 points.
  int points = 0;
  for (const auto& rank : save.ContributionRank())
    if (rank && rank->uid == data.uid) points = rank->contributionPoint;
  if (const Ref<Text> pointText = row->FindDescendant("contributionPointText")->GetComponent<Text>())
    pointText->SetText(Numbers::NumberFormat(points));
  const Ref<Image> picture = row->FindChild("thumbnailBox/userThumbnail")->GetComponent<Image>();
  // Hidden until LoadThumbnails has a sprite for it, so the template's own image is not seen.
  picture->object().SetActive(false);
  thumbnailDic.emplace_back(data, picture);
  if (const Ref<Button> button = row->GetComponent<Button>())
    button->onClick.Set(this, [data] { SNGManager::AskToVisit(data.uid, data.snsId, data.nickname); });
}

Routine TodayVisitListPopup::LoadThumbnails() {
  const Ref<ThumbnailManager> pictures = ThumbnailManager::Instance();
  if (!pictures) co_return;
  // Goes through a copy, because the routine pauses inside the loop and a row added to
  // thumbnailDic meanwhile could move the entries it is reading.
  for (const auto& [visit, picture] : std::vector(thumbnailDic)) {
    const auto show = [&] {
      const ThumbnailData* cached = pictures->GetLoadedThumbnail(visit.uid);
      if (!cached || !picture) return false;
      picture->SetSprite(cached->tex);
      picture->object().SetActive(true);
      return true;
    };
    // A picture already in the cache goes up at once, with no request and no wait.
    if (show()) continue;
    pictures->GetThumbnail(visit.uid, true, {}, {});
    for (int look = 0; look < ThumbnailLooks; ++look) {
      co_await Seconds(ThumbnailLookSeconds);
      if (show()) break;
    }
  }
}

}  // namespace pt
