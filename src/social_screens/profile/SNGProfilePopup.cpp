/*
 * Shows the profile of the player or of the friend being visited, and runs the upgrade of the
 * profile board. IsOwn decides nearly everything: where texts and counts come from, which buttons
 * work, and whether the upgrade or the viewer's rank is displayed. OnShow draws what is already
 * known and starts the fetches; later answers arrive through the manager's events or callbacks and
 * redraw their parts. The edit windows call back into RefreshNicknameAndMessage, and the upgrade
 * runs as a timed routine that ends in a full redraw.
 */
#include "social_screens/profile/SNGProfilePopup.h"

#include "cat_screens/info/CatInfoPopup.h"
#include "cats/Cat.h"
#include "cats/CatManager.h"
#include "cats/interaction/CatCollider.h"
#include "core/network/NetworkManager.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/catalogue/RewardBoxData.h"
#include "foundation/player/PlayData.h"
#include "foundation/save/SocialSaveRecords.h"
#include "online/auth/AuthenticationManager.h"
#include "platform/base/Random.h"
#include "platform/base/Strings.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Time.h"
#include "platform/services/Device.h"
#include "social/SNGManager.h"
#include "social/ThumbnailManager.h"
#include "social_screens/profile/SNGProfileObject.h"
#include "tutorial/TutorialManager.h"
#include "ui/hud/MainUI.h"
#include "ui/localization/Locale.h"
#include "ui/popups/PopupManager.h"
#include "ui/screenshot/CatPopupTitle.h"
#include "ui/widgets/UpgradeButton.h"
#include "world/camera/CameraController.h"
#include "world/camera/CameraEvent.h"

namespace pt {
namespace {

constexpr float PicturePollSeconds = 0.3f;

// The pointer leads into the value held by SNGManager, so it is meant for immediate use; what must
// outlast the call, such as the uid, is copied.
const FriendInfo* VisitedFriend() {
  const auto& friendInfo = SNGManager::visitFriendInfo();
  return friendInfo ? &*friendInfo : nullptr;
}

const std::vector<ProfileObjectUpgradeData>& UpgradeRows() {
  return GameData::Instance().profileObjectUpgradeData;
}

// The last row is taken for the highest level, so the table has to be in ascending order of level.
int MaxProfileLevel() { return UpgradeRows().empty() ? 0 : UpgradeRows().back().upgradeLevel; }

// Rows are found by their level, not by their position, and a level missing from the table gives
// null.
const ProfileObjectUpgradeData* UpgradeRow(int level) {
  for (const ProfileObjectUpgradeData& row : UpgradeRows())
    if (row.upgradeLevel == level) return &row;
  return nullptr;
}

}  // namespace

REGISTER_COMPONENT(SNGProfilePopup);

void PopupManager::OpenSNGProfilePopup() {
  if (CurrentSNGProfilePopup) return;
  const auto popup = Create<SNGProfilePopup>("social/SNGProfilePopup");
  popup->Show();
  Track(CurrentSNGProfilePopup, popup);
  popup->ListenToManager();
}

void SNGProfilePopup::ListenToManager() {
  const Ref<SNGManager> social = SNGManager::Instance();
  if (!social) return;
  social->onFollowListRead.Add(this, &SNGProfilePopup::RefreshFollows);
  social->onFollowerListRead.Add(this, &SNGProfilePopup::RefreshFollowers);
  social->onFriendActionsCredited.Add(this, &SNGProfilePopup::RefreshFriendAction);
  social->ListenUntilClosed(*this);
}

void SNGProfilePopup::OnCreate() {
  Popup::OnCreate();
  editNicknameButton->onClick.Set(this, [] { PopupManager::Instance()->OpenProfileNameEditPopup(); });
  changeMesageButton->onClick.Set(this, [] { PopupManager::Instance()->OpenProfileDescEditPopup(); });
  idCopyButton->onClick.Set(this, &SNGProfilePopup::OnClickIdCopy);
  blockingObject.SetActive(false);
}

// With no visited friend the profile counts as the player's own. So whenever this is false
// VisitedFriend is not null, and the friend branches below rely on that when they dereference it.
bool SNGProfilePopup::IsOwn() const { return SNGManager::IsMyData() || !VisitedFriend(); }

void SNGProfilePopup::OnShow() {
  const Ref<AuthenticationManager> auth = AuthenticationManager::Instance();
  // The uid is kept for the whole showing, because OnUpdate needs it to look for the picture.
  uid = IsOwn() ? auth->UserId() : VisitedFriend()->uid;
  thumbnailImage.SetActive(false);
  if (const Ref<ThumbnailManager> pictures = ThumbnailManager::Instance()) {
    // A picture not yet in the cache is requested without callbacks; OnUpdate finds it once it has
    // come.
    if (const ThumbnailData* cached = pictures->GetLoadedThumbnail(uid))
      SetCurrentThumbnail(cached->tex);
    else
      pictures->GetThumbnail(uid, true, {}, {});
  }
  thumbnailButton->onClick.Clear();
  thumbnailButton->SetInteractable(IsOwn());
  if (IsOwn()) thumbnailButton->onClick.Set(this, &SNGProfilePopup::OnClickThumbnail);
  const Ref<SNGManager> social = SNGManager::Instance();
  if (social) {
    social->RefreshFollowerList(false);
    social->RefreshFollowList(false);
  }
  RefreshAll();
  if (social) {
    social->RefreshFollowerList(false);
    social->RefreshFollowList(false);
    // The callback is tied to the PopupManager and not to this window, so it does not depend on
    // the profile still being open.
    social->RefreshFriendAction(
        {PopupManager::Instance().get(), [] { PopupManager::Instance()->OpenSNGEventPopupOnMyIsland(); }});
  }
  RefershContributionPoint();
  additionalSNGProfilePopupButton->onClick.Set(this,
                                               [] { PopupManager::Instance()->OpenTodayVisitlistPopup(); });
  additionalSNGProfilePopupButton->SetInteractable(IsOwn());
  upgradeBaseObj.SetActive(IsOwn());
  myRankObject.SetActive(!IsOwn());
  if (IsOwn()) upgradeButton->AddOnClickListener({this, &SNGProfilePopup::OnClickUpgrade});
  RefreshUpgradeButton();
  editNickNameIcon.SetActive(IsOwn());
  editMessageIcon.SetActive(IsOwn());
  editNicknameButton->SetInteractable(IsOwn());
  changeMesageButton->SetInteractable(IsOwn());
  // The lesson on the profile starts at the first opening of the player's own profile, never on a
  // friend's.
  if (IsOwn() && !PlayData::IsMiniTutorialComplete(MiniTutorial::OpenProfile))
    TutorialManager::Instance()->StartMiniTutorial(MiniTutorial::OpenProfile);
  // An empty user id means that no one is signed in, so the request to sign in is opened over the
  // profile.
  if (auth->UserId().empty()) PopupManager::Instance()->OpenAuthForSngPopup();
}

void SNGProfilePopup::OnUpdate() {
  // A visible picture ends the search, so the cache is looked at only while the picture is
  // missing.
  if (thumbnailImage->object().activeSelf() || uid.empty() || !ThumbnailManager::Instance()) return;
  pictureLook -= Time::Delta();
  if (pictureLook > 0) return;
  pictureLook = PicturePollSeconds;
  if (const ThumbnailData* cached = ThumbnailManager::Instance()->GetLoadedThumbnail(uid))
    SetCurrentThumbnail(cached->tex);
}

void SNGProfilePopup::RefreshAll() {
  const Ref<SNGManager> social = SNGManager::Instance();
  // This is the save of the island on screen, the friend's during a visit, while MyData is the
  // player's own.
  const SaveData& shown = PlayData::Data();
  if (IsOwn()) {
    snsIdText->SetText(AuthenticationManager::Instance()->snsId);
    followCountText->SetText(std::to_string(social ? social->followList.size() : 0));
    followerCountText->SetText(std::to_string(social ? social->followerList.size() : 0));
    totalVisitCountText->SetText(std::to_string(shown.TotalContributionPoint()));
    todayVisitCountText->SetText(std::to_string(shown.TodayContributionPoint()));
    RefershContributionPoint();
    myRankObject.SetActive(false);
  } else {
    const FriendInfo& friendInfo = *VisitedFriend();
    snsIdText->SetText(friendInfo.snsId);
    // Points that the manager holds for this visit are put on top of the friend's save for display
    // only: 120 in total and 5 today, with 3 added, read 123 and 8.
    const int added = social ? social->addContributionPoitonOfFriend : 0;
    totalVisitCountText->SetText(std::to_string(shown.TotalContributionPoint() + added));
    todayVisitCountText->SetText(std::to_string(shown.TodayContributionPoint() + added));
    // The counts last received are shown at once, and the requests below replace them.
    followCountText->SetText(friendFollowCount);
    followerCountText->SetText(friendFollowerCount);
    // RefreshAll can run again while the counts are being fetched; the flag keeps it from starting
    // a second pair of requests, and the second answer lowers it.
    if (!pendingFriendCount) {
      pendingFriendCount = true;
      const std::string friendUid = friendInfo.uid;
      AuthenticationManager::Instance()->GetFollowCount(
          friendUid, {this, [this, friendUid](int follows) {
                        friendFollowCount = std::to_string(follows);
                        followCountText->SetText(friendFollowCount);
                        // The follower count is asked for after the follow count has arrived, so
                        // the two requests run one after the other.
                        AuthenticationManager::Instance()->GetFollowerCount(
                            friendUid, {this, [this](int followers) {
                                          friendFollowerCount = std::to_string(followers);
                                          followerCountText->SetText(friendFollowerCount);
                                          RefershContributionPoint();
                                          pendingFriendCount = false;
                                        }});
                      }});
    }
    myRankObject.SetActive(true);
  }
  RefreshNicknameAndMessage();
  RefreshUpgradeButton();
}

void SNGProfilePopup::RefershContributionPoint() {
  const Ref<AuthenticationManager> auth = AuthenticationManager::Instance();
  SaveData& shown = PlayData::Data();
  if (!IsOwn()) {
    // The owner is no contributor of the own island.
    const std::string owner = VisitedFriend()->uid;
    // This removes the owner and any null entries from the loaded save's own list, not from a
    // copy. The owner's uid was copied beforehand for the comparison.
    std::erase_if(shown.ContributionRank(), [&](const auto& entry) { return !entry || entry->uid == owner; });
  }
  std::vector<ContributionRankData> ranking;
  // On the player's own island the removal above does not run, so null entries are passed over
  // here.
  for (const auto& entry : shown.ContributionRank())
    if (entry) ranking.push_back(*entry);
  // The block list is the viewer's own, on a friend's island too: whom the friend has blocked
  // plays no part.
  const std::vector<std::string> banned =
      PlayData::HasMyData() ? PlayData::MyData().BannedUsers() : std::vector<std::string>{};
  ContributionRanking ranked = RankContributions(ranking, banned, auth->UserId());
  // A viewer who is not in the ranking still gets a row, with their name, zero points and rank
  // 999, which the row draws as the out-of-rank mark.
  if (ranked.mine.data.uid.empty()) {
    ranked.mine.data = {auth->UserId(), auth->snsId, auth->snsNickname, 0,
                        NetworkManager::GetCurrentTime().Ticks()};
    ranked.mine.rank = ProfileContributionShowData::OutOfRank;
    ranked.mine.percent = 0;
  }
  myContributionRankingItem->SetMyrankData(ranked.mine);
  noRankingText.SetActive(ranked.rows.empty());
  profileContributionList->ShowList(ranked.rows);
}

bool SNGProfilePopup::AbleToUpgradeProfile() {
  if (!SNGManager::IsMyData() || !PlayData::HasMyData()) return false;
  const SaveData& own = PlayData::MyData();
  const int level = own.ProfileObjectLevel();
  if (level >= MaxProfileLevel()) return false;
  const ProfileObjectUpgradeData* row = UpgradeRow(level + 1);
  // The points are a threshold, not a price: UpgradeSequence subtracts none. If the next level's
  // row asks for 500, a total of 499 is too little and 500 is enough. A level absent from the
  // table cannot be reached.
  return row && own.TotalContributionPoint() >= row->point;
}

bool SNGProfilePopup::AbleToGetReward() {
  const Ref<SNGManager> social = SNGManager::Instance();
  // Gifts count as waiting when the manager returns at least one friend action for the player's
  // own data; during a visit the answer is no.
  return SNGManager::IsMyData() && social &&
         !social->GetFriendActions(SaveData::DataType::MyData, true, false).empty();
}

void SNGProfilePopup::RefreshUpgradeButton() {
  if (!SNGManager::IsMyData() || !PlayData::HasMyData() || UpgradeRows().empty()) return;
  const SaveData& own = PlayData::MyData();
  const int level = own.ProfileObjectLevel();
  const bool atMax = level >= MaxProfileLevel();
  // At the top level there is no next row, so the last one stays on display while the button is
  // disabled.
  const ProfileObjectUpgradeData* row = atMax ? &UpgradeRows().back() : UpgradeRow(level + 1);
  if (!row) return;
  upgradeCompletedObj.SetActive(atMax);
  upgradeButton->button->SetInteractable(!atMax);
  // Missing points are passed on to the button as a state; OnClickUpgrade tests the condition
  // again itself and does not rely on how the button looks.
  if (!atMax) upgradeButton->UpdateStateByPoint(own.TotalContributionPoint() >= row->point);
  upgradeRewardText->SetText(std::to_string(row->gemReward));
  upgradeRewardDescText->SetText(Locale::Get("ui.sng.profileui.upgradeDesc", row->point));
  if (upgradeButton->costText)
    upgradeButton->costText->SetText(Locale::Get("ui.sng.profileui.upgradeCost", row->point));
}

void SNGProfilePopup::OnClickUpgrade() {
  // The routine takes over two seconds, so a further click meanwhile must not start a second
  // upgrade.
  if (!AbleToUpgradeProfile() || upgradeRoutine.isRunning()) return;
  // The blocking object goes up before the routine starts, and the routine takes it down near its
  // end.
  blockingObject.SetActive(true);
  StartRoutine(upgradeRoutine, UpgradeSequence());
}

Routine SNGProfilePopup::UpgradeSequence() {
  SaveData& own = PlayData::MyData();
  // The row has to be read before the level is raised, or it would be the row of the level after.
  const ProfileObjectUpgradeData* row = UpgradeRow(own.ProfileObjectLevel() + 1);
  const auto reward = std::make_shared<RewardBoxData>();
  reward->gem = row ? row->gemReward : 0;
  // Level and reward are both entered before the first wait, so an animation cut short cannot
  // leave one without the other.
  own.SetProfileObjectLevel(own.ProfileObjectLevel() + 1);
  PlayData::AddReward(reward, "upgrade_profileobj");
  PlayData::SetSaveData();
  const Ref<CameraEvent> camera = CameraController::CamEvent();
  if (camera) camera->StartProfileObjectUpgrade();
  // The overlay is hidden for the animation and must be brought back below.
  MainUI::Instance()->ShowCanvasOverlayOnlyAlpha(false);
  const Ref<SNGManager> social = SNGManager::Instance();
  const Ref<SNGProfileObject> board = social ? social->profileObj.As<SNGProfileObject>() : nullptr;
  if (board) board->EffectObjectOnOff(true);
  // The board takes its new form 1.4 seconds in, while the effect is on, and the effect ends a
  // second later, 2.4 seconds after the start.
  co_await Seconds(1.4);
  if (social) {
    social->RefreshProfileObject();
    social->RefreshProfileHeartCount();
  }
  co_await Seconds(1);
  if (board) board->EffectObjectOnOff(false);
  MainUI::Instance()->ShowCanvasOverlayOnlyAlpha(true);
  blockingObject.SetActive(false);
  if (camera) camera->EndProfileObjectUpgrade();
  PopupManager::Instance()->ShowRewards(reward);
  // The full redraw brings in the new level, the next threshold and the state of the button.
  RefreshAll();
}

// A new picture is made in the screenshot mode, of a cat of the island.
void SNGProfilePopup::OnClickThumbnail() {
  const CatManager::CatList cats = CatManager::Instance()->ResidentCats();
  // With no cat to look at, the profile stays where it is.
  if (cats.empty()) return;
  Close();
  const Ref<Cat> cat = Random::Pick(cats);
  // The chosen cat becomes the camera's target first; its info window is then opened, and the
  // screenshot mode is entered through that window's title.
  CameraController::Instance()->SetFocusTarget(cat->spineTransform);
  const Ref<CatInfoPopup> screen = PopupManager::Instance()->OpenCatInfoPopup(cat, false);
  // If the info window does not open, the screenshot mode is skipped and the message below still
  // appears.
  if (screen) {
    if (const Ref<CatPopupTitle> title = screen->GetComponentInChildren<CatPopupTitle>())
      title->OnClickScreenshot();
  }
  PopupManager::Instance()->OpenMessagePopup(Locale::Get("ui.sng.makeProfileThumbnail"), 2, -1500, 0);
}

void SNGProfilePopup::RefreshNicknameAndMessage() {
  // Other players' words are drawn as they are, never as markup.
  if (IsOwn()) {
    // The own texts come from AuthenticationManager, not from the save, so a confirmed edit shows
    // as soon as the edit window calls this method.
    const Ref<AuthenticationManager> auth = AuthenticationManager::Instance();
    inputFieldNickname->SetText(auth->snsNickname);
    inputField->SetText(auth->snsMessage);
    // The player's own message button stays visible even when the message is empty, as it is the
    // way to write one.
    changeMesageButton->object().SetActive(true);
    return;
  }
  const FriendInfo& friendInfo = *VisitedFriend();
  inputFieldNickname->SetText(friendInfo.nickname);
  const bool blank = Strings::IsBlank(friendInfo.message);
  inputField->SetText(blank ? "" : friendInfo.message);
  // A friend who wrote nothing leaves no empty slab on their profile.
  changeMesageButton->object().SetActive(!blank);
}

void SNGProfilePopup::SetCurrentThumbnail(const Sprite& tex) {
  // An empty sprite hides the image, and a hidden image makes OnUpdate go on looking.
  thumbnailImage.SetActive(static_cast<bool>(tex));
  if (tex) thumbnailImage->SetSprite(tex);
}

void SNGProfilePopup::SetTutorialMode(int step) {
  // Steps 0 to 2 are the lesson, during which the window cannot be closed. Step 0 allows neither
  // editor, step 1 the nickname alone and step 2 the message alone; another value, such as -1 or
  // 3, ends the lesson.
  const bool lesson = step >= 0 && step <= 2;
  preventClose = lesson;
  editNicknameButton->SetInteractable(!lesson || step == 1);
  changeMesageButton->SetInteractable(!lesson || step == 2);
  idCopyButton->SetInteractable(!lesson);
  thumbnailButton->SetInteractable(!lesson && IsOwn());
  additionalSNGProfilePopupButton->SetInteractable(!lesson && IsOwn());
  upgradeButton->button->SetInteractable(!lesson);
  // The line above enables the upgrade button whatever the level, so its real state is worked out
  // again when the lesson ends.
  if (!lesson) RefreshUpgradeButton();
}

void SNGProfilePopup::OnClickIdCopy() {
  const std::string code = IsOwn() ? AuthenticationManager::Instance()->snsId : VisitedFriend()->snsId;
  // With no code to copy, the clipboard keeps its content and no success message appears.
  if (code.empty()) return;
  Device::SetClipboard(code);
  PopupManager::Instance()->Alert(Locale::Get("ui.sng.success"), Locale::Get("ui.sng.idCopiedToClipboard"));
}

}  // namespace pt
