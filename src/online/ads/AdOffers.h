#pragma once

// The two ways to pay for something that is offered for an ad: watching one, or handing in an ad ticket; and
// which of the offers that come and go is made at the moment.

#include <string>

#include "platform/base/Action.h"

namespace pt::AdOffers {

// Logs a watched ad under `adType` and runs `onWatched`. An ad that cannot be shown becomes an alert. Either
// way the waiting popup goes, if the caller showed it.
void Watch(const std::string& adType, const Action<>& onWatched);
// A ticket counts for the quests as an ad does. Test PlayData::HaveAdTicket first.
void SpendTicket(std::string_view reason);
// For a player who chose the ad although they hold a ticket.
void LogWatchedWithTicket();

// Offers come and go: the offline gold to take once more, the plane that passes with coins, a shorter wait at
// the marina. Several at once would crowd the island, so only the most pressing is made, in that order; the
// others wait their turn. The gold buff, which can be had at any time, is offered only while none of them is.
enum class PassingOffer { none, offlineGold, airplane, marinaSkip };
PassingOffer CurrentPassingOffer();

}  // namespace pt::AdOffers
