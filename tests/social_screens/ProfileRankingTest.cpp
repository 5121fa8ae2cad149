/*
 * Feeds hand-made contributor lists to RankContributions and checks the listed rows and the
 * viewer's own entry, which is kept apart from them. The function gets all it needs as arguments,
 * so no game or backend is started.
 */
#include <gmock/gmock.h>

#include "social_screens/profile/ProfileContributionRanking.h"

namespace pt {
namespace {

using testing::ElementsAre;
using testing::FloatEq;

ContributionRankData Contributor(const std::string& uid, int points) { return {uid, "", uid, points, 0}; }

std::vector<std::string> Uids(const ContributionRanking& ranked) {
  std::vector<std::string> uids;
  for (const ProfileContributionShowData& row : ranked.rows) uids.push_back(row.data.uid);
  return uids;
}

// Blocked players are left out before the places are counted, ties keep the stored order, and only ten are
// listed while the viewer's own place is found further down.
TEST(ProfileRanking, TheBestTenWithoutTheBlockedAndTheViewersOwnPlace) {
  std::vector<ContributionRankData> stored{Contributor("blocked", 900), Contributor("b", 50),
                                           Contributor("a", 50)};
  // Points run from 100 for x0 to 109 for x9, so the best is stored last and must be moved up.
  for (int i = 0; i < 10; ++i) stored.push_back(Contributor("x" + std::to_string(i), 100 + i));
  stored.push_back(Contributor("me", 10));
  const ContributionRanking ranked = RankContributions(stored, {"blocked"}, "me");
  ASSERT_EQ(ranked.rows.size(), 10u);
  EXPECT_EQ(ranked.rows.front().data.uid, "x9");
  EXPECT_EQ(ranked.rows.front().rank, 1);
  EXPECT_EQ(ranked.mine.data.uid, "me");
  // Ten x players, b and a come before the viewer; counting the blocked one would make it 14.
  EXPECT_EQ(ranked.mine.rank, 13);

  const ContributionRanking tied =
      RankContributions(stored, {"blocked", "x0", "x1", "x2", "x3", "x4", "x5"}, "");
  // Seven remain, so all fit. At 50 points each, b stays before a because it was stored first.
  EXPECT_THAT(Uids(tied), ElementsAre("x9", "x8", "x7", "x6", "b", "a", "me"));
  EXPECT_TRUE(tied.mine.data.uid.empty());
}

TEST(ProfileRanking, BarsShareTheListedPointsAndStayEmptyWhenThereAreNone) {
  const ContributionRanking some = RankContributions({Contributor("a", 30), Contributor("b", 10)}, {}, "b");
  // 30 of 40 points.
  EXPECT_THAT(some.rows[0].percent, FloatEq(0.75f));
  EXPECT_THAT(some.mine.percent, FloatEq(0.25f));
  // The points add up to 0 here, and the share must still come out as 0.
  const ContributionRanking none = RankContributions({Contributor("a", 0), Contributor("b", 0)}, {}, "a");
  EXPECT_EQ(none.rows[0].percent, 0);
  EXPECT_EQ(none.mine.percent, 0);
  EXPECT_TRUE(RankContributions({}, {}, "a").rows.empty());
}

}  // namespace
}  // namespace pt
