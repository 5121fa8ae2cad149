/*
 * Keeps a small ledger of gold, goods, facility levels and a clock, and moves it through the main
 * quests one at a time. Visit drives it: Attempt either meets the current quest or returns a Need,
 * Claim pays out a met quest, and Spend turns a Need into one purchase. Time moves only in Pass,
 * which also pays income. Facility levels live in the holdings, while cats and the island index
 * live in the save that the income formulas read. PlayTutorial must come before Visit, since it
 * brings the first cat and starts the quest timings.
 */
#include "content/SimulatedPlayer.h"

#include "cats/hairballs/HairBallManager.h"
#include "cats/interaction/CatInteraction.h"
#include "foundation/catalogue/DecoItem.h"
#include "foundation/catalogue/RewardBoxData.h"
#include "foundation/save/CatData.h"
#include "foundation/save/QuestStatus.h"
#include "world/marina/MarinaManager.h"

namespace pt {

namespace {

constexpr double Minute = 60;
constexpr double Hour = 3600;
constexpr double OfflineRate = 0.75;

// The player saves for a quest's purchase once it costs no more than this many of the best upgrade.
constexpr double SavingReach = 8;
// Stands for any costume part that no cat has been given yet.
constexpr char SparePart[] = "costume part";
// The shedding loop sleeps this long between its looks for a cat, on top of the pause after each hairball.
constexpr double ShedLookSeconds = 2;
// The first day's dailies, which the quest that starts them always draws.
constexpr const char* FirstDailies[] = {"shareScreenshot", "hairBall", "catInteraction"};

// BestUpgrade picks only among these; other facilities are bought only when a quest or the
// tutorial names them.
bool IsCatFacility(const FacilityBaseData& row) { return row.usingTime > 0; }

}  // namespace

// The holdings follow the catalogue's order, which Unlock relies on. The list never grows after
// this, so pointers to holdings in a Need stay valid.
SimulatedPlayer::SimulatedPlayer(double firstSessionMinutes) : firstSession(firstSessionMinutes * Minute) {
  for (const FacilityBaseData& row : game.facilityBaseDatas) facilities.push_back({.row = &row});
  RepriceAll();
}

// Plays a fixed list of purchases, waiting for gold where needed. A step that asks for level 10
// buys every level up to it, and its wait is the sum of the waits for all of them.
double SimulatedPlayer::PlayTutorial() {
  struct Step {
    double scriptSeconds;  // The scenes and messages before the purchase, read at an easy pace.
    const char* facility;
    int level;
  };
  constexpr Step Steps[] = {{0, "marina", 1},
                            {45, "fishingSpot", 1},
                            {85, "fishingSpot", 10},
                            {45, "catHouse", 1},
                            {15, "catHouse", 2}};
  constexpr double ClosingSeconds = 60;
  constexpr int GiftCount = 20;

  double longestWait = 0;
  for (const Step& step : Steps) {
    Pass(step.scriptSeconds, step.scriptSeconds);
    const double start = seconds;
    for (Holding& facility = Find(step.facility); facility.level < step.level; Buy(facility)) {
      // Without this, a player with too little gold and no income would wait in the loop below
      // forever.
      Require(gold >= facility.price || IncomePerSecond() > 0, "the first play runs out of gold");
      while (gold < facility.price) Pass(1, 1);
    }
    longestWait = std::max(longestWait, seconds - start);
  }
  items[GameData::TutorialInviteItemKey] = GiftCount;
  // Invite returns no Need when the cat has moved in. It fits because the last step raised the cat
  // house to level 2, which has room for one.
  Require(!Invite(GameData::TutorialCatKey), "the first cat can't be invited");
  Pass(ClosingSeconds, ClosingSeconds);
  questShownAt = seconds;
  hairBallsTakenAt = seconds;
  return longestWait;
}

// Claims and buys until nothing more can be done with the gold at hand, then passes time. The
// clock stands still inside the loop, so everything in one visit happens at the same moment.
void SimulatedPlayer::Visit() {
  while (!IsFinished()) {
    const QuestData& quest = game.mainQuests[questIndex];
    // The game passes over a quest that can't be played yet, and pays it out.
    const std::optional<Need> need = QuestStatus::IsPlayable(quest.goalType) ? Attempt(quest) : std::nullopt;
    if (!need) {
      Claim(quest);
    } else if (!Spend(*need)) {
      break;
    }
  }
  if (seconds < firstSession) return Pass(5, 5);
  // After the fourth hour this is 4.8 hours. The pay for time away is capped first and then cut to
  // the offline rate: one hour away earns at most 2700 seconds of income.
  const double away = seconds < 4 * Hour ? Hour : 24 * Hour / 5;
  Pass(away, std::min<double>(away, GameData::RewardFullTimeSeconds()) * OfflineRate);
}

// Returns nothing when the goal is met, and Visit then claims it at once. Goods are used up and
// timers restarted only on that path, so trying the same quest again after a Need does not charge
// twice.
std::optional<SimulatedPlayer::Need> SimulatedPlayer::Attempt(const QuestData& quest) {
  const std::string& target = quest.goalParams;
  const auto needs = [](bool isMet, Need need) { return isMet ? std::nullopt : std::optional(need); };
  switch (quest.goalType) {
    case GoalType::facilityUnlock: return Unlock(Find(target));
    case GoalType::facilityLevelMet:
      // CanUpgrade refuses an unbuilt facility, so the quest line has to unlock it before asking
      // for a level.
      Require(Level(target) >= quest.goalCount || CanUpgrade(Find(target)), "the level is out of reach");
      return needs(Level(target) >= quest.goalCount, {&Find(target)});
    // An empty Need asks for no purchase in particular, so Spend takes whichever upgrade is best.
    case GoalType::facilityLevelUp: return needs(upgradesThisQuest >= quest.goalCount, {});
    case GoalType::getScore: return needs(Score(target) >= quest.goalCount, {});
    case GoalType::catHouseSpecialUpgrade:
      // The first expansion is allowed from the second island, the second from the third.
      Require(quest.goalCount < IslandNumber(), "this island does not allow that expansion");
      return needs(expansions >= quest.goalCount, {.isExpansion = true});
    case GoalType::catInvite:
    case GoalType::catBonusUpgrade_cat: return Invite(target);
    case GoalType::catLevelMet: FeedFirstCat(quest.goalCount); break;
    case GoalType::catBonusUpgrade_level: FeedFirstCat(save.ResidentCatDatas().front()->level + 1); break;
    case GoalType::startPose:
      Require(save.ResidentCatDatas().front()->level >= game.poseSlots.front().value, "no cat knows a pose");
      break;
    case GoalType::giveCostume:
    case GoalType::catBonusUpgrade_costume: Use(SparePart, quest.goalCount); break;
    case GoalType::favoriteCatUpgrade:
    case GoalType::travelCatTutorialComplete:
      Require(IslandNumber() > 1, "the first island does not have that");
      break;
    case GoalType::hairBall: return CollectHairBalls(quest.goalCount);
    case GoalType::catInteraction: return WaitFor(questShownAt + RubSeconds(quest.goalCount));
    case GoalType::finishDailyQuest: return WaitFor(questShownAt + FirstDailiesSeconds());
    case GoalType::catVisit: return SendForVisitor();
    case GoalType::giveCatMeal: return GiveMeal();
    case GoalType::make_decoItem: Use("cloth", GameData::FindDecoItem(GameData::TutorialDeco)->cloth); break;
    case GoalType::install_decoItem: Use(GameData::TutorialDeco, 1); [[fallthrough]];
    case GoalType::make_decoItem_recipe:
    case GoalType::search_decoItem: Require(Level(GameData::Atelier) > 0, "the workshop is not built"); break;
    case GoalType::transferIsland: MoveOn(); break;
    default: break;  // The other goals take only taps.
  }
  return std::nullopt;
}

// The first unbuilt facility of the island, in catalogue order, must be the one the quest names; a
// quest line that skips one throws here.
std::optional<SimulatedPlayer::Need> SimulatedPlayer::Unlock(Holding& facility) {
  if (facility.level > 0) return std::nullopt;
  const std::string& island = game.islands.at(save.CurrentIslandIndex()).key;
  const auto next = std::ranges::find_if(
      facilities, [&](const Holding& other) { return other.level == 0 && other.row->islandKey == island; });
  Require(next != facilities.end() && &*next == &facility, "it is not the next facility of this island");
  return Need{&facility};
}

// Checks the conditions first, then the room, and takes the goods last, so a Need leaves
// everything untouched. Unmet conditions, on score or level alike, are left to ordinary upgrades.
std::optional<SimulatedPlayer::Need> SimulatedPlayer::Invite(const std::string& catKey) {
  auto cat = std::make_shared<CatData>(catKey);
  for (const InviteCondition& condition : cat->CatBaseData()->conditions) {
    const std::string& type = condition.requiredType;
    const int reached = condition.mainType == InviteConditionType::score ? Score(type) : Level(type);
    if (reached < condition.requiredScore) return Need{};
  }
  Require(CatCount() < game.roomLimitPerSpecialLv.at(expansions), "the cat house can't hold another room");
  // With the house at level 3 and two cats, 3 - 1 <= 2 holds, so one more level is needed before
  // the third cat.
  if (Level(GameData::CatHouse) - 1 <= CatCount()) return Need{&Find(GameData::CatHouse)};

  Use(cat->FavoriteCatItem(), cat->InviteItemCost());
  cat->grade = 1;
  save.ResidentCatDatas().push_back(std::move(cat));
  // The incomes are worked out from the save, so a new resident makes the stored ones stale.
  RepriceAll();
  return std::nullopt;
}

// Needs at least one resident. Going from level 3 to 5 pays the costs of levels 3 and 4, one treat
// for each point; a cat already at the level costs nothing.
void SimulatedPlayer::FeedFirstCat(int level) {
  for (CatData& cat = *save.ResidentCatDatas().front(); cat.level < level; ++cat.level) {
    Require(cat.CanLevelUp(), "the cat is at the limit of its grade");
    Use(GameData::churu, cat.NextXP());
  }
  RepriceAll();
}

// A returned moment lies after the present one and so is above 0, which is how Spend tells a wait
// from a purchase.
std::optional<SimulatedPlayer::Need> SimulatedPlayer::WaitFor(double moment) const {
  return seconds < moment ? std::optional(Need{.until = moment}) : std::nullopt;
}

std::optional<SimulatedPlayer::Need> SimulatedPlayer::CollectHairBalls(int count) {
  // The deadline counts from when the quest was shown, so it stays put however often the quest is
  // tried.
  if (auto need = WaitFor(questShownAt + HairBallSeconds(count))) return need;
  hairBallsTakenAt = seconds;
  return std::nullopt;
}

// One cat sheds at a time, and no more lie about than there are residents: the older ones roll away.
double SimulatedPlayer::HairBallSeconds(int count) const {
  const double perBall = HairBallManager::HairBallCreateDelay + ShedLookSeconds;
  // Balls shed before the quest was shown count too. If ten could have been shed but only three
  // cats live here, at most three lie about, and a quest for five waits for two more.
  const int lying = std::min({CatCount(), HairBallManager::MAX_HAIRBALL_COUNT,
                              static_cast<int>((questShownAt - hairBallsTakenAt) / perBall)});
  return std::max(0, count - lying) * perBall;
}

// Each cat takes a rub only once in a while, and then not always.
double SimulatedPlayer::RubSeconds(int count) const {
  const double rubsARound = std::max(1, CatCount()) * game.catInteractionSuccessRate;
  // The first round needs no wait. If a round gives one successful rub, three rubs take three
  // rounds and two cooldowns.
  return std::max(0.0, std::ceil(count / rubsARound) - 1) * CatInteraction::rubCoolTime;
}

// They are played side by side.
double SimulatedPlayer::FirstDailiesSeconds() const {
  // Takes the longest of them, not the sum. A daily that is neither of the two timed kinds adds no
  // time.
  double longest = 0;
  for (const char* id : FirstDailies) {
    const auto daily = std::ranges::find(game.dailyQuests, std::string_view(id), &QuestData::id);
    Require(daily != game.dailyQuests.end(), std::string("there is no daily ") + id);
    if (daily->goalType == GoalType::hairBall) longest = std::max(longest, HairBallSeconds(daily->goalCount));
    if (daily->goalType == GoalType::catInteraction)
      longest = std::max(longest, RubSeconds(daily->goalCount));
  }
  return longest;
}

// A search takes a free slot until its visitor comes; an ordinary visitor is the one to reckon with.
std::optional<SimulatedPlayer::Need> SimulatedPlayer::SendForVisitor() {
  // One slot for each marina level. Slots added by an upgrade start at 0, which means free, and
  // the others keep their times.
  marinaFreeAt.resize(std::max(1, Level(GameData::Marina)), 0);
  const auto slot = std::ranges::min_element(marinaFreeAt);
  if (auto need = WaitFor(*slot)) return need;
  // The goal is met when the search is sent off, not when the visitor comes; the hours only keep
  // the slot busy.
  const double hours =
      visitorsSentFor++ == 0 ? MarinaManager::FirstSearchHours : GameData::VisitCatWaitHourNormal;
  *slot = seconds + hours * Hour;
  return std::nullopt;
}

// The first meal is ready from the start, and giving one starts the cooldown for the next.
std::optional<SimulatedPlayer::Need> SimulatedPlayer::GiveMeal() {
  if (auto need = WaitFor(mealReadyAt)) return need;
  mealReadyAt = seconds + GameData::MealCooldownMinute * Minute;
  return std::nullopt;
}

void SimulatedPlayer::MoveOn() {
  // The ship is found before the index changes, because its name comes from the island being left.
  Holding& ship = Find(fmt::format("ship{:02}", IslandNumber()));
  Require(ship.level >= game.islands.at(save.CurrentIslandIndex()).moveNextIslandLv, "the ship is not ready");
  // At level 0 the ship no longer adds to scores and can't be upgraded.
  ship.level = 0;
  save.SetCurrentIslandIndex(save.CurrentIslandIndex() + 1);
  departureHours.push_back(Hours());
}

void SimulatedPlayer::Claim(const QuestData& quest) {
  // The timing is recorded before questShownAt moves on to the next quest.
  questTimings.push_back({quest.id, questShownAt, seconds});
  questShownAt = seconds;
  const auto reward = RewardBoxData::Find(quest.rewardKey);
  // Part of the gold is given as seconds of income: 600 seconds at 5 gold a second add 3000.
  gold += reward->gold + reward->goldSecond * IncomePerSecond();
  // Costume parts are pooled under one name, since quests here ask only for a number of them.
  for (const auto& [key, count] : reward->AllItems())
    items[reward->costumeDic.Contains(key) ? SparePart : key] += count;
  ++questIndex;
  // The next quest counts only the upgrades made after this one was claimed.
  upgradesThisQuest = 0;
}

// Makes one purchase. False when the player waits for more gold instead.
bool SimulatedPlayer::Spend(const Need& need) {
  // Only the clock stands in the way, and the player upgrades meanwhile.
  if (need.until > 0) {
    Holding* affordable = BestUpgrade(gold);
    if (affordable) Buy(*affordable);
    return affordable;
  }
  // The best upgrade at any price, used to judge whether the goal's price is worth saving for.
  const Holding* best = BestUpgrade(INFINITY);
  if (need.facility || need.isExpansion) {
    const double price = need.facility ? need.facility->price
                                       : Find(GameData::CatHouse).row->specialUpgradeCosts.at(expansions);
    if (gold >= price) {
      if (need.facility) {
        Buy(*need.facility);
      } else {
        gold -= price;
        ++expansions;
      }
      return true;
    }
    // If the best upgrade costs 100, the player saves for anything up to 800 and keeps upgrading
    // when the goal costs more. With no upgrade left, saving is all that remains.
    if (!best || price <= SavingReach * best->price) return false;
  }
  // Only a Need for plain upgrades can get here with none left, and waiting would never meet it.
  Require(best, "it is not met even with every facility at its highest level");
  Holding* affordable = BestUpgrade(gold);
  if (affordable) Buy(*affordable);
  return affordable;
}

// Returns the upgrade within the budget that adds the most income for its gold, or null when there
// is none. On a tie the earlier one in the catalogue wins.
SimulatedPlayer::Holding* SimulatedPlayer::BestUpgrade(double budget) {
  Holding* best = nullptr;
  for (Holding& facility : facilities) {
    if (facility.price > budget || !IsCatFacility(*facility.row) || !CanUpgrade(facility)) continue;
    if (!best || facility.gainPerGold > best->gainPerGold) best = &facility;
  }
  return best;
}

bool SimulatedPlayer::CanUpgrade(const Holding& facility) const {
  constexpr int MostMarinaSlots = 4;
  if (facility.level == 0) return false;
  // The marina's limit is 2 on the first island, 3 on the second and 4 from the third on.
  if (facility.row->key == GameData::Marina)
    return facility.level < std::min(IslandNumber() + 1, MostMarinaSlots);
  const IslandBaseData& island = game.islands.at(save.CurrentIslandIndex());
  return facility.level < (facility.row->IsShip() ? island.moveNextIslandLv : island.maxLv);
}

// Does not check the gold, so callers must. The price is paid before Reprice replaces it with the
// next level's. An unlock counts as an upgrade too.
void SimulatedPlayer::Buy(Holding& facility) {
  gold -= facility.price;
  ++facility.level;
  ++upgradesThisQuest;
  Reprice(facility);
}

void SimulatedPlayer::Reprice(Holding& facility) {
  const FacilityBaseData& row = *facility.row;
  if (facility.level == 0) {
    facility.price = row.unlockCost;
    return;
  }
  const auto incomeAt = [&](int level) {
    return row.GetGoldsEarningPerSecondWithoutTemporaryBonusForCloud(save, level);
  };
  facility.price = row.GetUpgradeCost(facility.level);
  facility.income = incomeAt(facility.level);
  // An upgrade from 10 to 12 gold a second for 400 gold scores 0.005.
  facility.gainPerGold = (incomeAt(facility.level + 1) - facility.income) / facility.price;
}

// Needed whenever the cats change. A purchase changes only the holding's own level, so Buy
// reprices just that one.
void SimulatedPlayer::RepriceAll() {
  for (Holding& facility : facilities) Reprice(facility);
}

// Throws on an unknown key, whereas Level answers 0 for it.
SimulatedPlayer::Holding& SimulatedPlayer::Find(const std::string& key) {
  const auto facility =
      std::ranges::find_if(facilities, [&](const Holding& held) { return held.row->key == key; });
  Require(facility != facilities.end(), "there is no facility " + key);
  return *facility;
}

int SimulatedPlayer::Level(const std::string& facility) const {
  for (const Holding& held : facilities) {
    if (held.row->key == facility) return held.level;
  }
  return 0;
}

int SimulatedPlayer::Score(const std::string& type) const {
  int score = 0;
  for (const Holding& held : facilities) {
    if (held.level > 0 && EnumName(held.row->scoreType) == type)
      score += held.row->GetScorePoints(held.level);
  }
  return score;
}

// Adds up the stored incomes, so it is right only once Reprice has followed a change.
double SimulatedPlayer::IncomePerSecond() const {
  double income = 0;
  for (const Holding& held : facilities) income += held.income;
  return income;
}

// An item never received starts at 0, so using any of it throws.
void SimulatedPlayer::Use(const std::string& item, int count) {
  items[item] -= count;
  Require(items[item] >= 0, "earlier quests did not give enough of " + item);
}

// Income is taken as constant over the whole span, and paid may be shorter than elapsed when the
// player was away.
void SimulatedPlayer::Pass(double elapsed, double paid) {
  seconds += elapsed;
  gold += IncomePerSecond() * paid;
}

// Names the current quest; during the tutorial that is the first of the main quests.
void SimulatedPlayer::Require(bool condition, const std::string& reason) const {
  if (!condition)
    throw std::runtime_error(fmt::format("Quest {}: {}", game.mainQuests.at(questIndex).id, reason));
}

}  // namespace pt
