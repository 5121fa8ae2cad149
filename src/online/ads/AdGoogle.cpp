/*
 * Adapts one rewarded ad network to the common platform class. LoadAd requests an ad, OnLoaded
 * keeps it and hooks up its events, and ShowHeldAd shows it. The event handlers gather what they
 * need from the ad at once and leave the logging and revenue reports to work that Tick runs later.
 * Initialize must come before LoadAd, which uses the network object without a check.
 */
#include "online/ads/AdGoogle.h"

#include "online/ads/AdSetting.h"
#include "online/database/DBManager.h"
#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "platform/services/Reporting.h"
#include "platform/storage/Preferences.h"

namespace pt {

namespace {

constexpr char RevenueCacheKey[] = "RidiraTroasCache";
constexpr double MicrosPerUnit = 1'000'000;
// The cache is in micros, so every showing that pays anything passes this.
constexpr float RevenueReportThreshold = 0.1F;

// These go straight to the sinks, with their values typed and without the user id.
void ReportRevenue(const AdValue& value, const std::string& adapter) {
  // Converts to whole currency units: 2,500 micros become 0.0025.
  const double revenue = static_cast<double>(value.micros) / MicrosPerUnit;
  Analytics::Send(AnalyticsSink::Attribution, "ad_revenue",
                  {{"monetizationNetwork", "first"},
                   {"mediationNetwork", "first"},
                   {"revenue", revenue},
                   {"currency", value.currencyCode},
                   {"mediationType", Strings::ToLower(adapter)}});

  // Sends one event shape for two amounts: the first call below passes the raw micros, the second
  // the converted units.
  const auto sendImpression = [&](const std::string& event, const Json& amount) {
    Analytics::Send(AnalyticsSink::Main, event,
                    {{"valuemicros", amount},
                     {"value", amount},
                     {"currency", value.currencyCode},
                     {"precision", value.precision},
                     {"adunitid", AdSetting::AndroidRewardedAdUnitId()},
                     {"network", adapter}});
  };
  sendImpression("paid_ad_impression", value.micros);
  sendImpression("Ad_Impression_Revenue", revenue);

  // Adds this showing to what earlier ones left in the preferences, still in micros.
  float sum = Preferences::GetFloat(RevenueCacheKey) + static_cast<float>(value.micros);
  if (sum >= RevenueReportThreshold) {
    // exchange hands over the old sum and leaves 0 behind, so the write below clears the cache. A
    // showing that pays 0 on an empty cache stays under the threshold and sends nothing.
    const double total = std::exchange(sum, 0) / MicrosPerUnit;
    Analytics::Send(AnalyticsSink::Main, "Ad_Revenue_01",
                    {{"valuemicros", total}, {"value", total}, {"currency", "USD"}});
  }
  Preferences::SetFloat(RevenueCacheKey, sum);
}

}  // namespace

// A second call does nothing, since the network is started once.
void AdGoogle::Initialize() {
  if (!network)
    StartNetwork(RewardedAdNetwork::Kind::First, AdSetting::AndroidAppId(),
                 AdSetting::AndroidRewardedAdUnitId());
}

// Allows one request at a time and keeps an ad that is ready. Destroy releases the old ad but
// leaves rewardedAd set, so until a new one arrives ShowRewardedAd still goes to ShowHeldAd, where
// CanShow decides.
void AdGoogle::LoadAd() {
  if (rewardedAdLoadState == AdLoadState::Loading || rewardedAdLoadState == AdLoadState::Loaded) return;
  Destroy();
  // Set before the request, so that an answer arriving inside Load isn't overwritten.
  rewardedAdLoadState = AdLoadState::Loading;
  network->Load(AdSetting::AndroidRewardedAdUnitId(), {this, &AdGoogle::OnLoaded});
}

// A null ad means that the load failed. The state then becomes Empty, which lets a later LoadAd
// try again.
void AdGoogle::OnLoaded(const std::shared_ptr<RewardedAd>& ad, const std::string& error) {
  rewardedAdLoadState = ad ? AdLoadState::Loaded : AdLoadState::Empty;
  NoteLoad(ad != nullptr);
  if (!ad) return Log::Error("Rewarded ad failed to load an ad with error : " + error);

  Log::Info("Rewarded ad loaded with response : " + ad->ResponseInfo());
  rewardedAd = ad;
  ad->onOpened.Set(this, &AdGoogle::HandleRewardedAdOpening);
  ad->onFailedToShow.Set(this, &AdGoogle::HandleRewardedAdFailedToShow);
  ad->onClosed.Set(this, &AdGoogle::HandleRewardedAdClosed);
  ad->onPaid.Set(this, &AdGoogle::HandleRewardedAdPaidEvent);
  ad->onRewarded.Set(this, &AdGoogle::HandleUserEarnedReward);
}

// Needs a non-null rewardedAd, which ShowRewardedAd checks before it calls this.
void AdGoogle::ShowHeldAd() {
  if (rewardedAd->CanShow()) return rewardedAd->Show();
  FailAsNotReady();
  // The held ad has expired or its reload failed, and nothing else would ever replace it.
  if (rewardedAdLoadState != AdLoadState::Loading) Reload();
}

void AdGoogle::HandleRewardedAdFailedToShow(const std::string& error) {
  // The report text is built now, while rewardedAd is still the ad that failed. The work itself
  // runs in a later Tick, followed by the Reload that HandleFailureToShow appends.
  HandleFailureToShow({this, [error, report = "HandleRewardedAdFailedToShow: " + rewardedAd->ResponseInfo()] {
                         DebugWarning("***HandleRewardedAdFailedToShow event received with message: " +
                                      error);
                         DBManager::LogEvent(report);
                         CrashReporter::Report(report);
                       }});
}

void AdGoogle::HandleRewardedAdPaidEvent(const AdValue& value) {
  // The adapter name is read now for the same reason: a reload may have replaced rewardedAd by the
  // time the work runs.
  adPaid.Raise({this, [value, adapter = rewardedAd->MediationAdapterName()] {
                  DebugWarning("***HandleRewardedAdPaidEvent event received");
                  DebugWarning(Format("Value: {0}\nCurrencyCode: {1}\nPrecision: {2}\nmediation: {3}",
                                      value.micros, value.currencyCode, value.precision,
                                      Strings::ToLower(adapter)));
                  ReportRevenue(value, adapter);
                }});
}

}  // namespace pt
