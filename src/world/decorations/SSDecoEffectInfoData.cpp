/*
 * Turns one effect of a super-special decoration into the icon and text for its row. Main effects
 * share one icon and have their bonus put into the text as a percentage. The others have an icon
 * of their own and a fixed text, both found by the effect's name.
 */
#include "world/decorations/SSDecoEffectInfoData.h"

#include "foundation/catalogue/GameData.h"
#include "platform/base/Format.h"
#include "ui/localization/ImageData.h"
#include "ui/localization/Locale.h"

namespace pt {
namespace {

// The share that a main effect saves or adds.
float BonusOf(DecoEffect effect) {
  const GameData& data = GameData::Instance();
  switch (effect) {
    // A wait modifier of 0.8 saves 1 - 0.8 = 0.2, given to the text as 20; a rate modifier of 1.5
    // adds 0.5, given as 50.
    case DecoEffect::ReduceMarinaWaitTime: return 1 - data.ReduceMarinaWaitTimeMod;
    case DecoEffect::MoreMarinaSpecialRate: return data.MoreMarinaSpecialRateMod - 1;
    case DecoEffect::MoreGoldBuffTime: return data.MoreGoldBuffTimeMod - 1;
    case DecoEffect::MoreAirplaneBonus: return data.MoreAirplaneBonusMod - 1;
    case DecoEffect::MoreInteractionBonus: return data.MoreInteractionBonusMod - 1;
    case DecoEffect::MoreHairBallBonus: return data.MoreHairBallBonusMod - 1;
    case DecoEffect::ReduceCatMealWaitTime: return 1 - data.CatMealWaitReduceTimeMod;
    default: return 0;
  }
}

}  // namespace

bool SSDecoEffectInfoData::IsMainEffect() const {
  // Relies on the main effects standing together in the enum. One added inside this range also
  // needs a case in BonusOf, or its text shows 0.
  return decoEffect >= DecoEffect::ReduceMarinaWaitTime && decoEffect <= DecoEffect::ReduceCatMealWaitTime;
}

Sprite SSDecoEffectInfoData::GetDecoEffectIcon() const {
  return ImageData::Get(IsMainEffect() ? "SSDecoEffect.majorEffect" : "SSDecoEffect." + EnumName(decoEffect));
}

std::string SSDecoEffectInfoData::GetDecoDesc() const {
  const std::string key = "ui.SSDecoItemEffect." + EnumName(decoEffect);
  return IsMainEffect() ? Locale::Get(key, Format("{0:0}", BonusOf(decoEffect) * 100)) : Locale::Get(key);
}

}  // namespace pt
