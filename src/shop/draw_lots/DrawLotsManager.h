#pragma once

// The daily draw board: while its period runs, the player opens a row of papers each local day, each paying
// one prize of GameData::drawLotsList; no prize comes twice in a day, so the weights only set the order in
// which they come. The first paper of the day is free, the others take an ad ticket or an ad. The day's
// state lives in the save, and the board starts afresh at local midnight.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/singletons/Singleton.h"
#include "platform/base/DateTime.h"

namespace pt {

class DrawLotsDBData;
class SaveData;

class DrawLotsManager : public Singleton<DrawLotsManager> {
 public:
  static constexpr char NeverReset[] = "1999-01-01";
  static constexpr char DayPattern[] = "yyyy-MM-dd";

  // A period has been read from the event configuration.
  bool receivedDrawLotsData = false;
  DateTime drawLotsStartDate;
  DateTime drawLotsEndDate;

  // Keeps the period when its dates read.
  bool CheckDrawLotsData(const DrawLotsDBData& data);
  // Papers still to open today; none without an own save.
  static int GetRemainDrawCount();
  static bool IsRemainPaper();
  // No paper opened today yet.
  static bool IsNotiOn();
  // Opens paper `paperUIIndex`: a prize not yet won today, by weight.
  void GetDrawLotsReward(int paperUIIndex);
  // A new day: every paper closed and every prize to win again.
  void ResetDrawLots();
  // The HUD button shows inside the period while papers remain.
  void RefreshDrawLotsButton() const;
  bool IsButtonOffered() const;
  // Both lists hold one entry per prize. A save from before the table grew is made up with zeros.
  static void FitToTable(SaveData& save);
  // The local day of now, by server time.
  static DateTime LocalToday();
  // The prize that a roll from 1 to the weights left gives; -1 for none.
  static int PickPrize(const std::vector<std::uint8_t>& won, int roll);
  static int RemainWeight(const std::vector<std::uint8_t>& won);

 protected:
  void OnStart() override;

 private:
  Routine RefreshLoop();
  void Refresh();
};

}  // namespace pt
