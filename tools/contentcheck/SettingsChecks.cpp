// The switches and tuning values of the catalogue's settings.

#include "contentcheck/Checks.h"
#include "platform/base/Assets.h"
#include "platform/base/Json.h"

namespace pt::contentcheck {

namespace {

constexpr float MostSpecialRate = 1.7f;

}  // namespace

void CheckSettings(Report& report, GameData& game) {
  // A switch that is off hides its feature without a word, so every player feature is switched on.
  const std::pair<const char*, bool> features[] = {
      {"useRemoteConfig", game.useRemoteConfig},
      {"useShopCostumeRotation", game.useShopCostumeRotation},
      {"useCostumeTracking", game.useCostumeTracking},
      {"useLinkButtonOnInviteCondition", game.useLinkButtonOnInviteCondition},
      {"enableCostumeBookShowOwned", game.enableCostumeBookShowOwned},
      {"useSSDecoOpen", game.useSSDecoOpen},
      {"useDecoSetOpen", game.useDecoSetOpen},
      {"enableBadWordFiltering", game.enableBadWordFiltering},
      {"island5Open", game.island5Open},
      {"useFlyFish", game.useFlyFish},
      {"useNailShop", game.useNailShop},
      {"useGiantCandy", game.useGiantCandy},
      {"deepLinkEnabled", game.deepLinkEnabled},
  };
  for (const auto& [name, on] : features) report.At(name).Require(on, "must be on, or players never see it");
  const std::pair<const char*, bool> debugging[] = {
      {"debugSeasonEvent", game.debugSeasonEvent},
      {"debugGift", game.debugGift},
      {"debugDB", game.debugDB},
      {"debugRemoteConfig", game.debugRemoteConfig},
      {"debugVisit", game.debugVisit},
  };
  for (const auto& [name, on] : debugging) report.At(name).Require(!on, "is for developers and must be off");
  // The seasons that follow each other are read on this switch alone, but shown only while the published
  // remote setting is on too: the two go together.
  const Json remote = Json::Load(Assets::Path("backend/remote_config.json"));
  const Json* seasonAuto = remote.Find(GameData::RemoteConfigKeyUseSeasonAutomation);
  const bool remoteOn = seasonAuto && seasonAuto->isBool() && seasonAuto->AsBool();
  report.At("useSeasonAutomation")
      .Require(game.useSeasonAutomation == remoteOn,
               game.useSeasonAutomation ? "would hide the season unless the server also switches it on"
                                        : "must be on while the server's use_season_auto is");
  report.At("MoreMarinaSpecialRateMod")
      .Require(game.MoreMarinaSpecialRateMod >= 1 && game.MoreMarinaSpecialRateMod < MostSpecialRate,
               "must be from 1 to below 1.7");
  report.At("badWordRegex").Require(!game.badWordRegex.empty(), "the chat filter needs its words");
}

}  // namespace pt::contentcheck
