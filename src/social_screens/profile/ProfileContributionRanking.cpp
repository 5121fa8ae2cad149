/*
 * Turns an island's stored contribution records into ranked rows and draws them. RankContributions
 * filters, sorts and works out shares without touching any screen; a row then receives one result,
 * through UpdateUI in the list or through SetMyrankData for the viewer's own place. Pictures come
 * from the cache of ThumbnailManager: UpdateUI asks for a missing one, and OnUpdate looks into the
 * cache until it has arrived.
 */
#include "social_screens/profile/ProfileContributionRanking.h"

#include <algorithm>

#include "foundation/save/FriendInfo.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Time.h"
#include "social/SNGManager.h"
#include "social/ThumbnailManager.h"
#include "ui/localization/TextExtensions.h"

namespace pt {
namespace {

constexpr float PicturePollSeconds = 0.3f;
constexpr int ListedRows = 10;

}  // namespace

REGISTER_COMPONENT(ProfileContributionRankingItem);
REGISTER_COMPONENT(ProfileContributionRankingList);

ContributionRanking RankContributions(const std::vector<ContributionRankData>& ranking,
                                      const std::vector<std::string>& bannedUsers,
                                      const std::string& ownUid) {
  std::vector<ContributionRankData> candidates;
  for (const ContributionRankData& entry : ranking)
    if (std::ranges::find(bannedUsers, entry.uid) == bannedUsers.end()) candidates.push_back(entry);
  std::ranges::stable_sort(candidates, std::ranges::greater{}, &ContributionRankData::contributionPoint);

  ContributionRanking ranked;
  int sum = 0;
  const ContributionRankData* own = nullptr;
  int ownPlace = ProfileContributionShowData::OutOfRank;
  // The loop runs on past the ten listed rows, so that a viewer in 37th place is found too; the
  // sum covers the listed ten alone.
  for (size_t i = 0; i < candidates.size(); ++i) {
    const int place = static_cast<int>(i) + 1;
    if (i < ListedRows) {
      ranked.rows.push_back({candidates[i], place, 0});
      sum += candidates[i].contributionPoint;
    }
    if (!own && candidates[i].uid == ownUid) {
      own = &candidates[i];
      ownPlace = place;
    }
  }
  // Ten rows of nothing share nothing: their bars stay empty.
  const auto share = [sum](int points) { return sum > 0 ? static_cast<float>(points) / sum : 0.0f; };
  for (ProfileContributionShowData& row : ranked.rows) row.percent = share(row.data.contributionPoint);
  // The own share is measured against the same ten: with a sum of 200, a viewer outside them with
  // 10 points gets 0.05. A viewer who is not found leaves mine with an empty uid and rank 999, and
  // the profile tests for that empty uid.
  if (own) ranked.mine = {*own, ownPlace, share(own->contributionPoint)};
  return ranked;
}

void ProfileContributionRankingItem::UpdateUI() {
  rankCountText->SetText(std::to_string(Data.rank));
  heartCount->SetText(std::to_string(Data.data.contributionPoint));
  progressBarImage->SetFillAmount(Data.percent);
  TextExtensions::SetText(*nicknameText, FriendInfo{.nickname = Data.data.nickname}.Nickname());
  outOfRankObject.SetActive(false);
  rankCountText->object().parent()->SetActive(true);
  // A refresh for the same person keeps the picture, so it does not flicker off and on.
  if (shownUid != Data.data.uid) {
    shownUid = Data.data.uid;
    thumnailLoaded = false;
    thumbnailImage.SetActive(false);
  }
  if (const Ref<ThumbnailManager> pictures = ThumbnailManager::Instance(); pictures && !thumnailLoaded) {
    if (const ThumbnailData* cached = pictures->GetLoadedThumbnail(Data.data.uid))
      ShowPicture(cached->tex);
    else
      pictures->GetThumbnail(Data.data.uid, false, {}, {});
  }
  if (const Ref<Button> button = object().GetComponent<Button>()) {
    button->onClick.Clear();
    // The handler holds its own copy, so it does not depend on what Data holds at the moment of
    // the click.
    const ContributionRankData who = Data.data;
    button->onClick.Set(this, [who] { SNGManager::AskToVisit(who.uid, who.snsId, who.nickname); });
  }
}

void ProfileContributionRankingItem::SetMyrankData(const ProfileContributionShowData& row) {
  Data = row;
  UpdateUI();
  // This has to follow UpdateUI, which switches the number on and the mark off. Place 49 still
  // shows its number; 50 and the 999 of an unranked viewer show the mark.
  if (row.rank >= FirstUnlistedRank) {
    outOfRankObject.SetActive(true);
    rankCountText->object().parent()->SetActive(false);
  }
}

void ProfileContributionRankingItem::ShowPicture(const Sprite& tex) {
  // An empty sprite leaves thumnailLoaded false, so OnUpdate goes on looking.
  if (!tex) return;
  thumbnailImage->SetSprite(tex);
  thumbnailImage.SetActive(true);
  thumnailLoaded = true;
}

void ProfileContributionRankingItem::OnUpdate() {
  if (thumnailLoaded || Data.data.uid.empty()) return;
  if (!cooldownChecker.CheckTime(PicturePollSeconds, Time::Delta())) return;
  if (const Ref<ThumbnailManager> pictures = ThumbnailManager::Instance())
    if (const ThumbnailData* cached = pictures->GetLoadedThumbnail(Data.data.uid)) ShowPicture(cached->tex);
}

}  // namespace pt
