#pragma once

// Pays for the time away. Every reading of the server's clock moves the save's mark of when the player was
// last seen, so the first reading after a return measures the absence, and no later one can pay for it again.

#include "foundation/singletons/Singleton.h"
#include "platform/base/TimeSpan.h"

namespace pt {

class OfflineRewardManager : public Singleton<OfflineRewardManager> {
 public:
  static constexpr double OffRewardEffeciency = 0.75;

  // Under the debug rules, pays for short absences too.
  bool debugShow = false;

  // From now on readings count.
  void OfflineManagerCheckOn() { checkOn = true; }
  void RefreshTime();

  // The absence that is being paid for, up to the cap, and its gold. The reward screen reads them as it
  // opens.
  double OfflineMinutes() const;
  double RewardGold() const;

  // Taking the last reward a second time. With `showDouble` the reward screen shows both takes together.
  void TryGetAdditionalOfflineGold();
  void TryGetAdditionalOfflineReward();
  void GetAdditionalOfflineRewardByTicket(bool showDouble);
  void GetAdditionalOfflineRewardByAd(bool showDouble, const Action<>& onWatchAdWithTicket = {});

  static void AddAdditionalOfflineGold(double minutes);
  static void ClearRewards();

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  void OpenOfflineRewardPopup();
  void Pay(TimeSpan away);
  static void TakeAgain(bool showDouble);

  double offlineMinutes = 0;
  bool checkOn = false;
  bool refreshOnce = false;
};

}  // namespace pt
