#pragma once

#include "platform/base/EnumNames.h"

namespace pt {

// Every animation a cat can play. A member's name is also the name of its animator state and its clip, and
// its number is stored in saved poses, so neither may change.
// clang-format off
NAMED_ENUM(CatAnimState,
  None = -1,
  // Locomotion and idles
  stand_idle_lookaround = 256, stand_walk, stand_run, sit_idle_lookaround, sit_idle_wait, sit_idle_yawn,
  sit_idle_catchbutterfly, sit_idle_eatGrass, sit_idle_catchTail, sit_idle_sleep, sit_idle_sneeze,
  sit_idle_watchGrassHopper, lie_idle_groom01, lie_idle_groom02, lie_idle_sleep_start, lie_idle_sleep_loop,
  lie_idle_sleep_end, lie_idle_sleep2_start, lie_idle_sleep2_loop, lie_idle_sleep2_end,
  lie_idle_sleep3_start, lie_idle_sleep3_loop, lie_idle_sleep3_end, lie_idle_sleep4_start,
  lie_idle_sleep4_loop, lie_idle_sleep4_end, lie_idle_yawn, stand_jump_down, stand_jump_forward,
  stand_jump_forward_force, stand_jump_up,
  // Facility activities
  facilityDummy = 512, lie_facility_sunbed01, lie_facility_sunbed02, sit_facility_drinkshop_start,
  sit_facility_drinkshop_loop, sit_facility_drinkshop_end, sit_facility_fishing, stand_facility_tube_ready,
  stand_facility_tube_ready_reverse, stand_facility_tube_start, stand_facility_tube_start_reverse,
  stand_facility_tube_loop, sit_facility_springride_start, sit_facility_springride_loop,
  sit_facility_springride_end, sit_facility_scratcher, sit_facility_yogaBooth_start,
  sit_facility_yogaBooth_loop, sit_facility_yogaBooth_end, sit_facility_fancyRestaurant_start,
  sit_facility_fancyRestaurant_loop, sit_facility_fancyRestaurant_end, sit_facility_balloonRider_start,
  sit_facility_balloonRider_loop, sit_facility_balloonRider_end, sit_facility_cave,
  sit_facility_waterfallObservatory_start, sit_facility_waterfallObservatory_loop,
  sit_facility_waterfallObservatory_end, sit_facility_stoneMountainObservatory00_start,
  sit_facility_stoneMountainObservatory00_loop, sit_facility_stoneMountainObservatory00_end,
  sit_facility_stoneMountainObservatory01, stand_walk_happy, stand_run_fast, sit_facility_butterflyField,
  sit_facility_filmingSite, sit_facility_hotAirBalloon_loop, sit_facility_lightHouse_start,
  sit_facility_lightHouse_loop, sit_facility_lightHouse_end, sit_facility_sandPlay01,
  sit_facility_sandPlay02, sit_facility_catTree01_start, sit_facility_catTree01_loop,
  sit_facility_catTree01_end, sit_facility_catTree02_start, sit_facility_catTree02_loop,
  sit_facility_catTree02_end, sit_facility_catTree01_slide, sit_facility_catTree02_slide,
  sit_facility_artStudio, sit_facility_camping, sit_facility_hawaiianShaveIce, sit_facility_paragliding,
  sit_facility_trampoline, stand_facility_sauna, sit_facility_rifleRange, sit_facility_photoStudio,
  sit_facility_desertCafe01, sit_facility_desertCafe02, sit_facility_karaoke, sit_facility_aquarium,
  sit_facility_bungeeJump, sit_facility_flyFish, sit_facility_nailShop,
  // Actions and pair plays
  actionDummy = 1024, stand_twopair_play01, stand_twopair_play02, sit_reaction_jump,
  sit_twopair02_play01_start, sit_twopair02_play01_loop, sit_twopair02_play01_end,
  sit_twopair_watchFly_play01, sit_twopair_watchFly_play02, sit_twopair_bothering_play01,
  sit_twopair_bothering_play02, sit_twopair_punch_play01, sit_twopair_punch_play02,
  // Events
  sit_event_happy = 2048, sit_event_delivery, sit_event_checkDeliveryBox, sit_event_eat,
  sit_event_eatChuru_loop,
  // Poses
  sit_pose_angry = 4096, sit_pose_ballet, sit_pose_beforehunt, sit_pose_boast, sit_pose_chu,
  sit_pose_clumsy_loop, sit_pose_crossedEye, sit_pose_dab, sit_pose_doubleWink, sit_pose_failure,
  sit_pose_fighting, sit_pose_heart, sit_pose_heart_loop, sit_pose_hello, sit_pose_no, sit_pose_ok,
  sit_pose_punch, sit_pose_salute, sit_pose_selfie, sit_pose_shame, sit_pose_teamVictory_loop,
  sit_pose_think_loop, sit_pose_tiltRight_loop, sit_pose_ulaula_loop, sit_pose_wink, sit_pose_zoneOut_loop,
  // Touch interaction
  sit_interaction_ready = 8192, sit_interaction_refuse01, sit_interaction_refuse02,
  sit_interaction_refuse03, sit_interaction_rub01_onGoing_loop, sit_interaction_rub01_ready_loop,
  sit_interaction_rub00_onGoing_loop, sit_interaction_rub00_ready_end, sit_interaction_rub00_ready_loop,
  sit_interaction_rub00_ready_start, sit_interaction_rub02_onGoing_loop, sit_interaction_rub02_ready_end,
  sit_interaction_rub02_ready_loop, sit_interaction_rub02_ready_start, sit_interaction_sulk_lookaround,
  // Decoration actions
  sit_decoaction_cherryBlossom_cushionSeat = 10000, sit_decoaction_summer_surfingPhotoZone,
  sit_decoaction_summer_iceCream, sit_decoaction_fall_rockingChair, sit_decoaction_winter_snowball,
  sit_decoaction_winter_JackInTheBox, sit_decoaction_fleaMarket_dalgona,
  sit_decoaction_fleaMarket_dalgona_fail, sit_decoaction_fleaMarket_dalgona_success,
  sit_decoaction_fleaMarket_cottonCandy,
  // The mini-game
  sit_minigame_idle = 20000, sit_minigame_fail, sit_minigame_no_1, sit_minigame_no_2, sit_minigame_yes,
  sit_minigame_pose_failure,
  // Super-special decoration actions
  sit_decoaction_SuperSpecial_musicBox = 30000, sit_decoaction_SuperSpecial_MusicVideoGame,
  sit_decoaction_SuperSpecial_MusicVideoGame_fail, sit_decoaction_SuperSpecial_MusicVideoGame_success,
  sit_decoaction_SuperSpecial_spinningSwing,
  // Super-special idles
  sit_idle_SSCatDog_panting = 40000, sit_idle_SSLion_yawn, sit_idle_SSMeerkat_trafficControl,
  sit_idle_SSPandaCat_sleeping);
// clang-format on

}  // namespace pt
