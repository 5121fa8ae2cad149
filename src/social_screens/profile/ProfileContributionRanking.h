#pragma once

// The ranking of those who have helped on an island most: the best ten, and the viewer's own place.

#include <string>
#include <vector>

#include "foundation/save/SocialSaveRecords.h"
#include "foundation/utility/CooldownChecker.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/lists/ListUI.h"

namespace pt {

struct ProfileContributionShowData {
  static constexpr int OutOfRank = 999;

  ContributionRankData data;
  int rank = OutOfRank;
  float percent = 0;
};

class ProfileContributionRankingItem : public ListItemRenderer<ProfileContributionShowData> {
 public:
  // From this place on the row shows the out-of-rank mark in place of a number.
  static constexpr int FirstUnlistedRank = 50;

  void UpdateUI() override;
  void SetMyrankData(const ProfileContributionShowData& row);

 protected:
  void OnInit() override { UpdateUI(); }
  void OnUpdate() override;

 private:
  void ShowPicture(const Sprite& tex);

  Bound<Text> rankCountText{this, "rankCountText"};
  Bound<Image> progressBarImage{this, "progressBarImage"};
  Bound<Image> thumbnailImage{this, "thumbnailImage"};
  Bound<Text> nicknameText{this, "nicknameText"};
  Bound<Text> heartCount{this, "heartCount"};
  Bound<SceneObject> outOfRankObject{this, "outOfRankObject"};
  CooldownChecker cooldownChecker;
  bool thumnailLoaded = false;
  // Whose picture the row holds: a row handed out again for someone else starts without it.
  std::string shownUid;
};

class ProfileContributionRankingList : public ListUI<ProfileContributionRankingItem> {};

// The ranking of one island, as the profile shows it: blocked players left out, highest first with ties in
// stored order, the best ten with their share of those ten's points, and the viewer's own row.
struct ContributionRanking {
  std::vector<ProfileContributionShowData> rows;
  ProfileContributionShowData mine;
};
ContributionRanking RankContributions(const std::vector<ContributionRankData>& ranking,
                                      const std::vector<std::string>& bannedUsers, const std::string& ownUid);

}  // namespace pt
