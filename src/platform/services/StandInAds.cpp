#include "platform/services/StandInAds.h"

#include "platform/base/ProcessState.h"
#include "platform/scene/Jobs.h"
#include "platform/services/Device.h"
#include "platform/services/RewardedAds.h"

namespace pt {

namespace {

ProcessState<StandInAds> standInAds;

class StandInAd : public RewardedAd, public std::enable_shared_from_this<StandInAd> {
 public:
  bool CanShow() const override { return !spent && !standInAds->expired; }
  void Destroy() override { spent = true; }
  std::string ResponseInfo() const override { return "stand-in ad"; }
  std::string MediationAdapterName() const override { return "StandIn"; }

  void Show() override {
    const bool showable = CanShow() && standInAds->showing != StandInAds::Showing::Fail;
    spent = true;
    Jobs::Post([self = shared_from_this(), showable] { showable ? self->Open() : self->FailToShow(); });
  }

 private:
  void FailToShow() const { onFailedToShow("The ad cannot be shown"); }

  void Open() {
    const bool card = standInAds->showing == StandInAds::Showing::Card;
    if (card && !standInAds->showCard) return FailToShow();
    onOpened();
    onImpression(ResponseInfo());
    if (standInAds->paidMicros > 0) onPaid({standInAds->paidMicros, "USD", "Estimated"});
    if (!card) return Close(standInAds->showing == StandInAds::Showing::Reward);
    standInAds->showCard(Unowned{[self = shared_from_this()](bool watched) { self->Close(watched); }});
  }

  void Close(bool watched) const {
    if (watched) onRewarded({});
    onClosed();
  }

  bool spent = false;
};

class StandInNetwork : public RewardedAdNetwork {
 public:
  // A stand-in ad is fit for any age.
  void SetAgeRestricted(bool) override {}

  void Load(const std::string& adUnitId, OnLoaded onLoaded) override {
    standInAds->requestedUnits.push_back(adUnitId);
    Jobs::Post([onLoaded = std::move(onLoaded)] {
      if (!Device::IsNetworkReachable()) return onLoaded(nullptr, "There is no network");
      if (!standInAds->fills) return onLoaded(nullptr, "No fill");
      onLoaded(std::make_shared<StandInAd>(), "");
    });
  }
};

}  // namespace

StandInAds& StandInAds::Instance() { return *standInAds; }

std::unique_ptr<RewardedAdNetwork> RewardedAdNetwork::Start(Kind) {
  return std::make_unique<StandInNetwork>();
}

}  // namespace pt
