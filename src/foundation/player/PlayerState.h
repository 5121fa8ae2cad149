#pragma once

#include <optional>
#include <vector>
#include "foundation/player/PlayData.h"
#include "foundation/player/SaveSummary.h"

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
  // Saves asked for while a batch of the device's store was open, made once as it closes.
  bool saveWanted = false;
  std::optional<SaveReason> serverSaveWanted;
  std::vector<Action<>> onServerSaved;
  bool isSavingNow = false;     // A save that must not wait for the batch.
  PlayData::KeptSave keptSave;  // The device's text, kept aside at this start.
  TimeSpan playingTimeSpan;     // Played before the current scene was loaded.
  DateTime loadedTime;
  // The device's save text as this game last wrote or read it, and its summary.
  struct DeviceSave {
    std::string text;
    SaveSummary summary;
  } deviceSave;

  static PlayerState& Get() {
    static ProcessState<PlayerState> state;
    return *state;
  }
};

}  // namespace pt
