// How a facility celebrates: the bounce of each level, the show for a level bonus, and the pieces that drop
// in.

#include <cmath>

#include "cats/events/CatEventMoveManager.h"
#include "foundation/player/PlayData.h"
#include "platform/render/MeshRenderer.h"
#include "ui/hud/MainUI.h"
#include "ui/popups/PopupManager.h"
#include "ui/sound/SoundManager.h"
#include "world/camera/CameraEvent.h"
#include "world/effects/EffectManager.h"
#include "world/facilities/Facility.h"
#include "world/facilities/markers/WorldFacilityUI.h"
#include "world/facilities/screens/FacilityBasePopup.h"

namespace pt {
namespace {

// The camera event and the glow both last this long, and PlayMajorLevelUpEffect waits for the same
// span in two parts. It must stay above BonusLabelDelay, since the second part is the difference,
// 3 - 1 = 2 s.
constexpr float MajorEventSeconds = 3;
constexpr float BonusLabelDelay = 1;
constexpr float HudFadeSeconds = 0.5f;
constexpr float GlowSpeed = 5;
const Color GlowColor{1, 0.92156863f, 0.015686275f, 1};
// At full strength the glow would flatten the shape that it shows off.
constexpr float GlowStrength = 0.45f;
const Color NoGlow{0, 0, 0, 1};

constexpr float DropHeight = 6;
constexpr float DropInterval = 0.2f;
constexpr float FallSeconds = 0.5f;

// Keeps the panel open, and on this facility, for as long as the camera is away.
void HoldPanel(FacilityBasePopup& panel, bool hold) {
  MainUI::Instance()->ShowUI(false, HudFadeSeconds);
  panel.preventClose = hold;
  // Until the tutorial is complete, the buttons that change the facility are left alone, both on
  // holding and on letting go.
  if (!PlayData::IsTutorialCompleteAll()) return;
  hold ? panel.EnableChangeFacilityButton(false) : panel.InitFacilityChangeButtons();
}

void SetGlow(const std::vector<Ref<MeshRenderer>>& renderers, Color color) {
  for (const Ref<MeshRenderer>& renderer : renderers) {
    for (int slot = 0; slot < renderer->materialCount(); ++slot) {
      renderer->material(slot).SetColor("_EmissionColor", color);
    }
  }
}

// The piece's present height and scale are taken as its goal, so they are read before it is
// lifted. A piece at height 2 starts from 8, is back at 2 after 0.5 s, then swells and settles for
// another 0.25 s.
Tween Fall(SceneObject& piece) {
  const float height = piece.position().y;
  const Vec3 scale = piece.localScale();
  piece.SetPosition(piece.position() + WorldUp * DropHeight);
  piece.SetActive(true);
  return Tween::Sequence(&piece)
      .Append(piece.MoveAxisTo(1, height, FallSeconds).SetEase(Ease::InCubic))
      .Append(piece.ScaleTo(scale * 1.2f, 0.15f).SetEase(Ease::InOutSine))
      .Append(piece.ScaleTo(scale, 0.1f).SetEase(Ease::InOutSine));
}

}  // namespace

void Facility::Bounce() {
  // A bounce that is cut short leaves an odd scale behind. The new one ends at the stored original
  // scale, so quick level-ups can't shrink the building bit by bit.
  bounce.Kill();
  bounce =
      Tween::Sequence(this)
          .Append(facilityObject_main->ScaleTo(originalFacilityScale * 0.95f, 0.1f).SetEase(Ease::InOutSine))
          .Append(facilityObject_main->ScaleTo(originalFacilityScale, 0.08f).SetEase(Ease::InOutSine));
}

void Facility::PlayLevelUpEffect() {
  Bounce();
  EffectManager::Instance()->PlayLevelUpFx(fxTransform);
}

Routine Facility::PlayMajorLevelUpEffect(int bonusLevel) {
  if (majorLevelUpPlaying) co_await Until([this] { return !majorLevelUpPlaying; });
  majorLevelUpPlaying = true;
  const Ref<FacilityBasePopup> panel = PopupManager::Instance()->CurrentFacilityPopup;
  onUpgradeEvent = static_cast<bool>(panel);
  if (panel) HoldPanel(*panel, true);

  Bounce();
  EffectManager::Instance()->PlayMajorLevelUpFx(fxTransform);
  SoundManager::PlaySfx(SfxClip::majorFacilityUpgrade);

  // Bonus levels count from 1, so bonus 1 reads entry 0, here and in `levelBonuses` below.
  const Objects earned = facilityLevelUpAddOns_show.at(bonusLevel - 1).addOns;
  if (!earned.empty()) {
    const Ref<SceneObject> addOn = earned.front();
    if (panel) {
      // The camera frames the first add-on alone, while the glow covers all of them. Without an
      // open panel the camera stays with the player.
      CameraController::Instance()->EnterEvent(
          CameraController::CamEvent()->FacilityMajorUpgrade(addOn, MajorEventSeconds), BlendStyle::HardOut);
    }
    EffectManager::Instance()->PlayMajorLevelUpItemFx(addOn);
    // Not awaited: the glow runs beside the label and the waits below.
    StartRoutine(Glow(earned));
    co_await Seconds(BonusLabelDelay);
    if (const auto label = FindOfType<WorldFacilityUI>()) {
      label->DisplayGoldBonusUI(data->FacilityBaseData()->levelBonuses.at(bonusLevel - 1).bonusMul,
                                addOn->position());
    }
  }
  // With add-ons the show lasts 1 + 2 = 3 s, as long as the camera event. Without any, this wait
  // of 2 s is all of it.
  co_await Seconds(MajorEventSeconds - BonusLabelDelay);

  if (panel && !panel->isClosing()) HoldPanel(*panel, false);
  onUpgradeEvent = false;
  majorLevelUpPlaying = false;
}

// The list is taken by value, so that the routine has its own copy to use over many frames.
Routine Facility::Glow(Objects objects) {
  std::vector<Ref<MeshRenderer>> renderers;
  for (const Ref<SceneObject>& addOn : objects) {
    for (const auto& renderer : addOn->GetComponentsInChildren<MeshRenderer>()) renderers.push_back(renderer);
  }
  for (float time = 0; time < MajorEventSeconds; time += Time::Delta()) {
    // The sine is brought into 0 to 1 and then scaled, so the blend swings between 0 and 0.45,
    // starting at 0.225. One pulse takes about 1.26 s.
    SetGlow(renderers, Lerp(NoGlow, GlowColor, GlowStrength * (0.5f + 0.5f * std::sin(GlowSpeed * time))));
    co_await NextFrame();
  }
  // The loop can end in the middle of a pulse, so the glow is put out explicitly.
  SetGlow(renderers, NoGlow);
}

void Facility::DropIn(Objects objects) {
  // Pieces that are switched off are left out, because the drop switches on whatever is in its
  // list.
  std::erase_if(objects, [](const Ref<SceneObject>& piece) { return !piece->activeSelf(); });
  // The handle of the previous drop is passed on before it is overwritten, so drops form a queue
  // in which each waits for the one before.
  dropIn = StartRoutine(PlayUnlockEffect(std::move(objects), dropIn));
}

Routine Facility::PlayUnlockEffect(Objects objects, RoutineHandle earlier) {
  // A piece that is still falling would take its height in the air for its place.
  if (earlier) co_await earlier;
  CatEventMoveManager::CallOpenCongratulationEvent(openCongratulationSeats);
  // All are hidden before the first one falls, or the later ones would stand in place until their
  // turn.
  for (const Ref<SceneObject>& piece : objects) piece->SetActive(false);

  Tween lastFall;
  for (const Ref<SceneObject>& piece : objects) {
    lastFall = Fall(*piece);
    co_await Seconds(DropInterval);
  }
  co_await Seconds(DropInterval);
  EffectManager::Instance()->PlayUnlockEffect(uiTransform);
  // Falls overlap: three pieces start at 0, 0.2 and 0.4 s, the effect plays at 0.8 s and the last
  // piece settles at 1.15 s. Waiting for it keeps this routine alive until the pieces are in
  // place, which the next drop relies on.
  co_await lastFall;
}

}  // namespace pt
