#pragma once

#include "foundation/player/PlayData.h"
#include "platform/base/ProcessState.h"

namespace pt {

// What PlayData's source files share. Nothing else includes this.
struct PlayerState {
  std::shared_ptr<SaveData> myData;
  std::shared_ptr<SaveData> friendData;

  Observable<double> golds;
  Observable<int> gems;
  PlayData::Counter churu;
  PlayData::Counter adTicket;
  PlayData::Counter catnip;
  PlayData::Counter skein;
  PlayData::Counter seasonEventPoint;
  PlayData::Counter sandGlass;
  PlayData::Counter freeItemGachaTicket;

  PlayData::Flags flags;
  bool isDirty = false;
  bool shouldUploadToCloud = false;  // A forced download was taken, and goes back up without its flag.
  bool toldSaveFailed = false;       // Since the last save that reached the disk.
  PlayData::KeptSave keptSave;       // The device's text, kept aside at this start.
  TimeSpan playingTimeSpan;          // Played before the current scene was loaded.
  DateTime loadedTime;

  static PlayerState& Get() {
    static ProcessState<PlayerState> state;
    return *state;
  }
};

}  // namespace pt
