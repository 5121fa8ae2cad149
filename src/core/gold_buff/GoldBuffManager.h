#pragma once

// The temporary multipliers of the facilities' income: the gold buff, which an ad or a ticket starts, and a
// friend's help at one facility. Both end by the server's clock, so they survive a restart.

#include <string>

#include "foundation/singletons/Singleton.h"
#include "platform/base/DateTime.h"

namespace pt {

class GoldBuffManager : public Singleton<GoldBuffManager> {
 public:
  static constexpr float DefaultGoldBuff = 1;
  static constexpr float MaxGoldBuff = 2;
  static constexpr float FacilityHelpGoldBuff = 1.2f;
  static constexpr float FacilityHelpTimeInSec = 1200;

  struct FacilityHelp {
    bool running = false;
    float ratio = 1;
    std::string nickname;
    TimeSpan left;
  };

  static float GoldBuffMinites();
  static float GoldBuffSeconds() { return GoldBuffMinites() * 60; }

  // Both multipliers together.
  static float GetGoldBuffBonus(const std::string& facilityKey);

  void Init();
  void SetGoldBuffButton();
  void SetGoldBuff();
  // Negative once the buff is over.
  TimeSpan LeftBuffTime() const;
  bool IsGoldBuff() const { return LeftBuffTime() > TimeSpan::Zero(); }

  void OnGoldBuffButtonClick();
  void StartGoldBuffByTicket();
  void StartGoldBuffByAd(const Action<>& onWatchAdWithTicket = {});
  // Waits for the server's time, if need be. A running buff is replaced.
  void StartGoldBuff();

  // A friend's help, which always belongs to the own island.
  static void StartFacilityHelpBuff(const std::string& facilityKey, const std::string& nickname);
  static FacilityHelp GetFacilityHelpBuffData(const std::string& facilityKey);
  static float GetFacilityHelpBuff(const std::string& facilityKey);
  static bool IsFacilityHelpBuff(const std::string& facilityKey);

 protected:
  void OnUpdate() override;

 private:
  void OfferGoldBuff();
  void OnStartGoldBuff();

  DateTime goldBuffEndDate;
  float goldBuffBonus = DefaultGoldBuff;
  float timer = 0;
};

}  // namespace pt
