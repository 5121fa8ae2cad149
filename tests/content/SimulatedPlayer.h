#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "foundation/catalogue/GameData.h"
#include "foundation/save/SaveData.h"

namespace pt {

// Plays the main quest line on paper, with the game's own prices and incomes. It buys what the quest asks
// for, saves up when that is within reach, and otherwise takes the best upgrade that it can afford. It never
// watches an ad or opens a box, and has only the cats and goods that quests give it. Goals that the clock
// holds back (hairballs shed one by one, cats that take a rub only now and then, a boat out searching, a meal
// bowl that fills again hours later) wait for it, and the player goes on upgrading meanwhile.
//
// It plays for 40 minutes at first, looks in every hour until the fourth hour, and five times a day from then
// on. A quest that it cannot meet throws, with the reason.
class SimulatedPlayer {
 public:
  // When a main quest was shown and when it was met, in seconds of play.
  struct QuestTiming {
    std::string quest;
    double shownAt = 0;
    double metAt = 0;
  };

  // The first session may be made longer.
  explicit SimulatedPlayer(double firstSessionMinutes = 40);

  // Returns the longest wait for gold, in seconds.
  double PlayTutorial();
  // Spends what there is, then lets time pass until the next visit.
  void Visit();

  bool IsFinished() const { return questIndex == game.mainQuests.size(); }
  double Hours() const { return seconds / 3600; }
  int IslandNumber() const { return save.CurrentIslandIndex() + 1; }
  int CatCount() const { return static_cast<int>(save.ResidentCatDatas().size()); }
  int Level(const std::string& facility) const;
  double IncomePerSecond() const;

  // When each island was left.
  std::vector<double> departureHours;
  std::vector<QuestTiming> questTimings;

 private:
  struct Holding {
    const FacilityBaseData* row = nullptr;
    int level = 0;
    double price = 0;  // Of the next level, or of the unlock.
    double income = 0;
    double gainPerGold = 0;
  };

  // What stands between the player and a quest's goal: a purchase, or just more upgrades of any kind.
  struct Need {
    Holding* facility = nullptr;
    bool isExpansion = false;
    // The moment, in seconds of play, before which the clock does not let the goal be met.
    double until = 0;
  };

  std::optional<Need> Attempt(const QuestData& quest);
  std::optional<Need> Unlock(Holding& facility);
  std::optional<Need> Invite(const std::string& catKey);
  void FeedFirstCat(int level);
  std::optional<Need> WaitFor(double moment) const;
  std::optional<Need> CollectHairBalls(int count);
  double HairBallSeconds(int count) const;
  double RubSeconds(int count) const;
  double FirstDailiesSeconds() const;
  std::optional<Need> SendForVisitor();
  std::optional<Need> GiveMeal();
  void MoveOn();
  void Claim(const QuestData& quest);
  bool Spend(const Need& need);

  Holding& Find(const std::string& key);
  Holding* BestUpgrade(double budget);
  bool CanUpgrade(const Holding& facility) const;
  int Score(const std::string& type) const;
  void Buy(Holding& facility);
  void Reprice(Holding& facility);
  void RepriceAll();
  void Use(const std::string& item, int count);
  void Pass(double elapsed, double paid);
  void Require(bool condition, const std::string& reason) const;

  GameData& game = GameData::Instance();
  SaveData save;
  std::vector<Holding> facilities;
  std::map<std::string, int> items;
  double gold = game.initialGolds;
  double seconds = 0;
  size_t questIndex = 0;
  double questShownAt = 0;
  double firstSession;
  int upgradesThisQuest = 0;
  int expansions = 0;
  // When the last hairballs were picked up, and when each marina slot is free again.
  double hairBallsTakenAt = 0;
  std::vector<double> marinaFreeAt;
  int visitorsSentFor = 0;
  double mealReadyAt = 0;
};

}  // namespace pt
