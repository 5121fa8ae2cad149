/*
 * Checks the cats' part of the loaded catalogue: the kinds themselves, the tables of grades and
 * poses, and the cats that the lessons depend on. CheckCats is the entry; it tests ids, short keys
 * and templates itself and hands the rest to helpers, which share only the catalogue they read and
 * the report they add to. Some helpers rest on each other's rules. CheckTalk counts lines by the
 * start of their keys, which works only while CheckSpeakerKeys finds no overlap, and grade rows
 * are looked up by the grade's number, an order that CheckGrades confirms.
 */
#include "cats/talk/CatTalkSituation.h"
#include "contentcheck/Checks.h"
#include "foundation/catalogue/CostumeData.h"
#include "foundation/catalogue/RewardBoxData.h"
#include "platform/base/Strings.h"

namespace pt::contentcheck {

namespace {

constexpr char Table[] = "catBaseDatas";
// Only super-special cats go up to this grade; CheckGrades holds the others to one less, 5.
constexpr size_t TopIntimacyGrade = 6;
// The most that an invitation may cost in a lesson: an inviteItemCost of 20 passes and 21 fails.
constexpr int TutorialGiftCount = 20;
constexpr int TutorialLevel = 10;
constexpr int LinesPerCharacter = 3;
constexpr size_t MostPoseSlots = 27;
constexpr int LandingAndInvitingSeconds = 60;

// A facility condition asks for a level, so the cap alone limits it; a score condition is limited
// by what all matching facilities give together.
void CheckCondition(const Row& row, const InviteCondition& condition, const GameData& game) {
  // The cap is read from the last island, so this relies on that entry having the highest maxLv.
  const int levelCap = game.islands.back().maxLv;
  if (condition.mainType == InviteConditionType::facility) {
    const auto names = MemberNames<FacilityType>();
    row.Require(std::ranges::count(names, condition.requiredType) > 0,
                "a condition can't name the facility " + condition.requiredType);
    row.Require(condition.requiredScore <= levelCap, "asks for a level above the cap");
    return;
  }
  int reachable = 0;
  // Sums the points that the facilities of the wanted score type give at the cap, leaving ships
  // out. If two match and give 40 and 60, 100 is reachable: a condition of 100 passes and 101
  // fails.
  for (const FacilityBaseData& facility : game.facilityBaseDatas) {
    if (!facility.IsShip() && EnumName(facility.scoreType) == condition.requiredType) {
      reachable += facility.GetScorePoints(levelCap);
    }
  }
  // A main type that is neither facility nor score fails here too, whatever score it asks for.
  row.Require(condition.mainType == InviteConditionType::score && condition.requiredScore <= reachable,
              "no island can meet its condition on " + condition.requiredType);
}

// The game draws a line number below the count of a group's keys, so the numbers may have no gaps.
void CheckTalk(Report& report, const Row& row, const std::string& speaker, int leastLines) {
  for (const std::string& situation : MemberNames<CatTalkSituation>()) {
    const std::string group = fmt::format("catTalk.{}.{}", situation, speaker);
    int count = 0;
    // The keys are sorted, so a group's lines lie side by side and the walk can stop at the first
    // key without the prefix.
    for (auto line = report.english.lower_bound(group);
         line != report.english.end() && line->first.starts_with(group); ++line) {
      ++count;
    }
    // Asks for every number below the count, which turns a gap into a missing text. Keys #0, #1
    // and #3 give a count of 3, so #2 is asked for and reported. With no keys at all, leastLines
    // still makes the first ones required.
    for (int line = 0; line < std::max(count, leastLines); ++line)
      row.NeedsText(fmt::format("{}#{}", group, line));
  }
}

// The tests before the early return hold for every kind; those after it are for super-special
// cats, which also need talk lines, a controller and a costume set of their own.
void CheckKind(Report& report, const CatBaseData& cat, const GameData& game) {
  const Row row = report.At(Table, cat.key);
  row.NeedsText("catName." + cat.key);
  row.NeedsText("ui.AdditionalCatInfoPopup." + cat.key);
  row.NeedsIcon("Cat." + cat.key);
  row.NeedsTemplate("Cat/" + cat.key);
  // Counting to exactly one catches a missing entry and a repeated one alike.
  row.Require(std::ranges::count(game.catSkins, "Cat/" + cat.key) == 1, "is not in catSkins");
  row.Require(std::ranges::count(game.catShortKey, cat.key, &CatShortKey::key) == 1, "needs one short key");
  row.NeedsAsset("mesh", cat.key, CostumeData::Instance().catNameMeshMap.Contains(cat.key));
  // Fails only when useDBOpen is set and isOpen is not.
  row.Require(cat.isOpen || !cat.useDBOpen, "a kind that the server opens must be written as open");
  const InvenItemInfo* item = GameData::FindItem(cat.favoriteCatItem);
  row.Require(item && item->category == InvenItemCategory::CatItem && item->grade == cat.grade,
              "its favourite is no cat item of its grade");
  for (const InviteCondition& condition : cat.conditions) CheckCondition(row, condition, game);

  if (cat.grade != Grade::SuperSpecial) return;
  CheckTalk(report, row, cat.key, 1);
  row.Require(game.ssAlterAnimMap.Contains(cat.key), "is not in ssAlterAnimMap");
  row.Require(std::ranges::count(game.ssCatAnimatorControllers, cat.key) == 1,
              "has no controller of its own");
  row.Require(std::ranges::count(game.ssCatCostumeSetPairList, cat.key, &SSCatCostumeSetPair::cat) == 1,
              "has no costume set");
}

void CheckGrades(Report& report, const GameData& game) {
  report.At("catCommonData")
      .Require(game.catCommonData.levelUpLimits.size() == TopIntimacyGrade, "needs 6 levelUpLimits");
  report.At("catCommonData").Require(game.catCommonData.GetNextXP(1) >= 1, "a level must cost experience");
  // Walks the grades by number from 0. The row at each index must belong to the grade of that
  // number, because CheckLessonCat and CheckHouseAndGrowth index the table the same way.
  for (int index = 0; index <= static_cast<int>(Grade::SuperSpecial); ++index) {
    const auto grade = static_cast<Grade>(index);
    const CatGradeStatData& stats = game.catGradeStatDatas.at(index);
    // This gives 6 for super-special and 5 for the rest. Bonuses and gem rewards need exactly that
    // many entries, while costs need at least one fewer, 5 or 4.
    const size_t top = grade == Grade::SuperSpecial ? TopIntimacyGrade : TopIntimacyGrade - 1;
    const Row row = report.At("catGradeStatDatas", EnumName(grade));
    row.Require(stats.grade == grade, "is out of order");
    row.Require(stats.gradeUpBonuses.size() == top && stats.gradeUpGemRewards.size() == top &&
                    stats.gradeUpCosts.size() >= top - 1,
                fmt::format("its lists must reach intimacy grade {}", top));
    row.Require(std::ranges::any_of(
                    game.catBaseDatas,
                    [&](const auto& cat) { return cat.grade == grade && cat.isOpen && !cat.useDBOpen; }),
                "has no kind that is always open");
  }
  // Grade 0 has odds, texts and an icon as well, so this covers seven grades, 0 to 6.
  for (size_t grade = 0; grade <= TopIntimacyGrade; ++grade) {
    const Row row = report.At("searchSuccessDatas", std::to_string(grade));
    const auto odds = std::ranges::find(game.searchSuccessDatas, grade, &SearchSuccessData::intimacyGrade);
    // A great success gets what the other two leave. A fail of 30 with a normal success of 68
    // makes 98 and passes; 30 with 69 makes 99 and fails.
    row.Require(odds != game.searchSuccessDatas.end() && odds->fail > 10 && odds->success_normal > 0 &&
                    odds->fail + odds->success_normal < 99,
                "needs odds with fail above 10 and room for a great success");
    row.NeedsText(fmt::format("cat.grade.{}", grade));
    row.NeedsText(fmt::format("cat.grade.morethan{}", grade));
    row.NeedsIcon(fmt::format("IntimacyGrade.{}", grade));
  }
}

// A lesson locks the screen on the invite button, so what came before it must meet the cat's conditions.
void CheckLessonCat(Report& report, const GameData& game, const std::string& key,
                    const std::string& facility) {
  const Row row = report.At(Table, key);
  const auto cat = std::ranges::find(game.catBaseDatas, key, &CatBaseData::key);
  // Stops here because a missing cat leaves the iterator at the end of the list, where the reads
  // below would be invalid.
  if (!row.Require(cat != game.catBaseDatas.end() && cat->isOpen && !cat->useDBOpen, "must always be open"))
    return;
  // The size is tested first so that conditions[0] exists. A second condition fails the check even
  // if it would be easy to meet.
  row.Require(cat->conditions.size() == 1 && cat->conditions[0].requiredType == facility &&
                  cat->conditions[0].requiredScore <= TutorialLevel,
              fmt::format("its one condition must be {} at level 10 or less", facility));
  row.Require(game.catGradeStatDatas.at(static_cast<int>(cat->grade)).inviteItemCost <= TutorialGiftCount,
              "its invitation costs more than the lesson gives");
}

// The talk lines of a super-special cat are counted by the start of their keys, and so are the characters'.
void CheckSpeakerKeys(Report& report, const GameData& game) {
  std::vector<std::string> speakers = MemberNames<CatCharacter>();
  for (const CatBaseData& cat : game.catBaseDatas) {
    if (cat.grade == Grade::SuperSpecial) speakers.push_back(cat.key);
  }
  for (const CatBaseData& cat : game.catBaseDatas) {
    if (cat.grade != Grade::SuperSpecial) continue;
    // Each super-special key is tested against all speakers, itself excepted. A key "nabi" beside
    // a speaker "nabiKing" fails, since CheckTalk would count the lines of "nabiKing" as lines of
    // "nabi" too.
    for (const std::string& other : speakers) {
      report.At(Table, cat.key)
          .Require(other == cat.key || !other.starts_with(cat.key), "its key begins the speaker " + other);
    }
  }
}

// The house keeps one cat of each kind, the first gift pays the first invitation, and levels stay countable.
void CheckHouseAndGrowth(Report& report, const GameData& game) {
  // The match is exact, so adding a kind to catBaseDatas means raising the last entry as well.
  report.At("roomLimitPerSpecialLv")
      .Require(!game.roomLimitPerSpecialLv.empty() &&
                   game.roomLimitPerSpecialLv.back() == std::ssize(game.catBaseDatas),
               fmt::format("its last entry must make room for all {} kinds", game.catBaseDatas.size()));
  const auto tutorialCat = std::ranges::find(game.catBaseDatas, GameData::TutorialCatKey, &CatBaseData::key);
  // A missing tutorial cat is passed over here, as CheckLessonCat already reports it.
  if (tutorialCat != game.catBaseDatas.end()) {
    report.At(Table, tutorialCat->key)
        .Require(tutorialCat->favoriteCatItem == GameData::TutorialInviteItemKey,
                 fmt::format("the first play pays its invitation in {}", GameData::TutorialInviteItemKey));
    const Row gift = report.At("rewardBoxList", "tutorialReward");
    // The box is fetched and dereferenced only after its existence has been confirmed.
    if (gift.Require(RewardBoxData::IsExist("tutorialReward"), "is missing; the first cat's gift")) {
      const auto& items = RewardBoxData::Get("tutorialReward")->invenItemDic;
      const int* paid = items.Find(GameData::TutorialInviteItemKey);
      gift.Require(
          paid && *paid >= game.catGradeStatDatas.at(static_cast<int>(tutorialCat->grade)).inviteItemCost,
          "must give enough of the first cat's favourite to invite it");
    }
  }
  const CatCommonData& common = game.catCommonData;
  const Row row = report.At("catCommonData");
  row.Require(common.visitTime >= LandingAndInvitingSeconds,
              "visitTime leaves no time to land and be invited");
  // An empty list has no last entry to read, and CheckGrades already reports it for its size.
  if (common.levelUpLimits.empty()) return;
  for (int level = 1; level <= common.levelUpLimits.back(); ++level) {
    // Adds a fixed, a linear and an exponential part. With a baseCost of 100, a levelCoefficient
    // of 10, an expCoefficient of 5 and an expFactor of 2, level 3 needs 100 + 20 + 20 = 140. The
    // sum is held as a double so that one beyond the 32-bit range can still be compared.
    const double xp = common.baseCost + common.levelCoefficient * (level - 1) +
                      common.expCoefficient * std::pow(common.expFactor, level - 1);
    if (!row.Require(xp >= 1 && xp < std::numeric_limits<int32_t>::max(),
                     fmt::format("level {} needs experience outside 1 to 2^31", level))) {
      // One bad level is enough; a curve that runs away would otherwise add a message for each
      // later level.
      break;
    }
  }
}

void CheckPoses(Report& report, const GameData& game) {
  report.At("poseSlots").Require(game.poseSlots.size() <= MostPoseSlots, "has more than 27 slots");
  report.UniqueIds("poseSlots", game.poseSlots, &PoseSlotInfo::key);
  for (const PoseSlotInfo& slot : game.poseSlots) {
    report.At("poseSlots", slot.key)
        .Require(slot.condition == "level" || slot.condition == "gem", "unknown condition");
  }
  // The lesson's slot is whichever comes first in the list, so putting another slot in front
  // changes what is tested here.
  const PoseSlotInfo& first = game.poseSlots.at(0);
  report.At("poseSlots", first.key)
      .Require(first.condition == "level" && first.value <= TutorialLevel,
               "the lesson needs it open at level 10");
  for (const std::string& state : MemberNames<CatAnimState>()) {
    // States are chosen by prefix, so a new sit_pose_ member of CatAnimState needs its icon
    // straight away.
    if (state.starts_with("sit_pose_")) report.At("poseSlots").NeedsIcon("Pose." + state);
  }
}

}  // namespace

void CheckCats(Report& report, GameData& game) {
  report.UniqueIds(Table, game.catBaseDatas, &CatBaseData::key);
  // Favourites must differ as well, so two kinds can't share one item.
  report.UniqueIds(Table, game.catBaseDatas, &CatBaseData::favoriteCatItem);
  for (const CatBaseData& cat : game.catBaseDatas) CheckKind(report, cat, game);
  std::map<std::string, std::string> shortKeys;
  for (const CatShortKey& entry : game.catShortKey) {
    const Row row = report.At("catShortKey", entry.key);
    row.Require(Strings::Length16(entry.shortKey) == 1, "must be one character");
    // emplace leaves an earlier entry in place, so on a clash first->second names the cat that
    // took the short key first, and the later row gets the message.
    const auto [first, isNew] = shortKeys.emplace(entry.shortKey, entry.key);
    row.Require(isNew, fmt::format("shares its short key \"{}\" with {}", entry.shortKey, first->second));
  }
  for (const std::string& character : MemberNames<CatCharacter>()) {
    const Row row = report.At("characters", character);
    row.NeedsText(character);
    row.NeedsIcon("CatCharacter." + character);
    CheckTalk(report, row, character, LinesPerCharacter);
  }
  for (const CatIdleAnimationData& idle : game.catIdleAnimations) {
    // Equal loop bounds are allowed, but a probability of zero is not.
    report.At("catIdleAnimations", idle.key)
        .Require(ParseEnum<CatAnimState>(idle.key) && idle.probability > 0 && idle.loopMin <= idle.loopMax,
                 "needs a known state, a weight and a range of loops");
  }
  for (const AttachedMeshData& prop : game.attachedMeshes) {
    report.At("attachedMeshes", prop.key).NeedsTemplate(prop.targetTemplate);
  }
  report.At("catTemplate").NeedsTemplate(game.catTemplate);
  report.At("worldDropTemplate").NeedsTemplate(game.worldDropTemplate);
  report.At("hairBallTemplate").NeedsTemplate(game.hairBallTemplate);
  CheckGrades(report, game);
  CheckLessonCat(report, game, GameData::TutorialCatKey, "fishingSpot");
  CheckLessonCat(report, game, "bobTail", "scratcher");
  CheckPoses(report, game);
  CheckSpeakerKeys(report, game);
  CheckHouseAndGrowth(report, game);
}

}  // namespace pt::contentcheck
