#pragma once

// One facility on the island. It pays out, is unlocked and upgraded, wears the add-ons that its level has
// earned, and lends its seats to cats. Its parts are the model's nodes (docs/art/world.md).

#include <memory>
#include <string>
#include <vector>

#include "foundation/catalogue/CatAnimState.h"
#include "foundation/save/FacilityData.h"
#include "platform/scene/Component.h"

namespace pt {

class Animator;
class Cat;
class FacilityCollider;
class MeshRenderer;

// Objects that are shown or hidden together.
struct FacilityAddOnObject {
  std::vector<Ref<SceneObject>> addOns;

  void SetActive(bool active) const;
};

class Facility : public Component {
 public:
  using Objects = std::vector<Ref<SceneObject>>;

  std::string key;
  // What a cat may play here when the facility has no activity of its own.
  std::vector<CatAnimState> ActivityAnims;

  RECORD_FIELDS(key, ActivityAnims)

  // Never null. It is a locked record until the manager hands over the saved one.
  std::shared_ptr<FacilityData> data;
  // With the amount of each payout.
  Action<double> onGoldEarning;

  Bound<SceneObject> baseObj{this, "baseObj"};
  Bound<SceneObject> facilityObject_main{this, "facilityObject_main"};
  // The tap area, and what the camera looks at.
  Bound<SceneObject> touchCollider{this, "TouchCollider"};
  Bound<SceneObject> enterTransform{this, "enterTransform"};
  Bound<SceneObject> exitTransform{this, "exitTransform"};
  Bound<SceneObject> uiTransform{this, "uiTransform"};
  Bound<SceneObject> fxTransform{this, "fxTransform"};
  Bound<SceneObject> facilityParticle{this, "facilityParticle", Need::Optional};
  Ref<Animator> facilityAnimator;
  std::vector<Ref<Animator>> facilityAnimators;
  Objects facilityObject_seat;
  // A seat or a waiting place is free exactly while its point is active.
  Objects availableSeats;
  Objects waitingSeats;
  Objects openCongratulationSeats;
  Objects eventPoints;

  void Initialize(std::shared_ptr<FacilityData> record);
  bool IsUnlocked() const { return data->level > 0; }

  // These two charge the player, and do nothing when the gold is short. Level caps are the screens' business.
  bool Unlock(bool showEffect, bool admin);
  void Upgrade();
  // The caller has charged for these two.
  void AddSeat();
  void UpgradeSpecialLevel_catHouseExpand();

  void UpdateSpecialAddons() { ApplyAddOns(); }
  void UpdateStatus();
  void UpdateCollider();

  bool CanUse() const { return CanTakeSeat() || CanTakeWaitingSeat(); }
  bool CanTakeSeat() const;
  bool CanTakeWaitingSeat() const;
  // A random free one, or none.
  Ref<SceneObject> TakeSeat(Ref<Cat> cat = nullptr);
  Ref<SceneObject> TakeWaitingSeat();
  void ReturnSeat(Ref<SceneObject> seat);
  CatAnimState ActivityAnim() const;
  // `index` is the seat's.
  void SetTextureSwitchMaterialValue(int index, std::string_view propertyName, float value);

  bool IsMajorLevelUpEffectPlaying() const { return majorLevelUpPlaying; }
  // Whether a level bonus is being shown off behind an open panel.
  bool IsOnUpgradeEvent() const { return onUpgradeEvent; }

 protected:
  void OnBuilt() override;
  void OnCreate() override;
  void OnUpdate() override;

 private:
  Objects Entries(std::string_view list) const;
  FacilityAddOnObject FindAddOns(const std::string& mark) const;
  // Gives the level add-ons that are now shown.
  Objects ApplyAddOns();

  void Bounce();
  void PlayLevelUpEffect();
  Routine PlayMajorLevelUpEffect(int bonusLevel);
  Routine Glow(Objects objects);
  void DropIn(Objects objects);
  Routine PlayUnlockEffect(Objects objects, RoutineHandle earlier);

  Bound<SceneObject> unlockSign{this, "unlockSign"};
  Ref<FacilityCollider> facilityCollider;
  std::vector<FacilityAddOnObject> facilityLevelUpAddOns_show;
  std::vector<FacilityAddOnObject> facilitySpecialAddOns_show;
  std::vector<Ref<MeshRenderer>> textureSwitchTargetRenderers;
  Vec3 originalFacilityScale{1};
  Tween bounce;
  RoutineHandle dropIn;
  bool majorLevelUpPlaying = false;
  bool onUpgradeEvent = false;
};

}  // namespace pt
