/*
 * Orders friend and travel-cat entries through one shared template, so both boards sort alike.
 */
#include "social/SocialRecords.h"

#include "platform/base/EnumNames.h"
#include "ui/localization/Locale.h"

namespace pt {

namespace {

template <class Entry>
bool ComesFirst(const Entry& a, const Entry& b) {
  if (a.language == b.language) return a.timeStamp > b.timeStamp;
  const std::string own = EnumName(Locale::currentLanguage());
  // The languages differ here, so at most one is the player's own: a Korean player sees a Korean
  // entry of tick 5 before an English one of tick 9.
  if (a.language == own || b.language == own) return a.language == own;
  return a.timeStamp > b.timeStamp;
}

}  // namespace

bool RecommandFriend::operator<(const RecommandFriend& other) const { return ComesFirst(*this, other); }
bool RecommandTravelCat::operator<(const RecommandTravelCat& other) const { return ComesFirst(*this, other); }

}  // namespace pt
