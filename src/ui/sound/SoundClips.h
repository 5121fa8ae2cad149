/*
 * Names the sounds and the ways to start them as enums whose member names become strings at run
 * time. SoundManager builds the load path from the name, so a new sound needs a member and an
 * audio file spelled alike.
 */
#pragma once

// The game's sounds. A member's name is also the name of its file, so the spellings stay as they are.

#include "platform/base/EnumNames.h"

namespace pt {

NAMED_ENUM(SfxClip, None = -1, catMeal, Click_OK, Click_calcel, fx_congratulation_facility, itemDrop,
           catGradeUp, photo, gachaEmbient_ongoing, fire_01, fire_02, fire_03, fx_UI_btn_Open,
           fx_UI_btn_Close, catLevelup, fx_congratulation_invite, waveEmbient, facilityUpgrade01,
           facilityUpgrade02, facilityUpgrade03, getHairBall, getGold, event_happy, facility_cave,
           waterfall_loop, majorFacilityUpgrade, giveChuru01, giveChuru02, giveChuru03, goldBonus,
           gachaEmbient_Intro, event_handRub_loop00, event_handRub_loop01, event_handRub_loop02,
           searchDecoResource, fx_aniaml_count1, fx_aniaml_count2, fx_aniaml_count3, airplane_loop,
           airplane_event, goldCoinDrop, minigame_cat_attack01, minigame_cat_attack02, minigame_hit,
           minigame_eat, TimeOut);

// PlayMusic compares this name with that of the loaded clip to tell whether a track is already on.
NAMED_ENUM(BGMClip, None = -1, BGM_main, BGM_invite, BGM_catchcatch, BGM_21halloween, BGM_jingleBells,
           BGM_musicVideoGame, BGM_musicBox);

// PlayBGM tells both fading modes apart; PlayLoopingSFx2D treats them alike.
NAMED_ENUM(SoundStartMode, FadeUp_Start, FadeDownAndUp_Start, Immediately);

NAMED_ENUM(SoundVolume, Off, Low, Normal);

}  // namespace pt
