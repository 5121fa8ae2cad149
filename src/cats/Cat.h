#pragma once

// The root of a cat: it binds the object to its record and ties its parts together. Cats on the island and
// the display-only cats of screens are made from the same template, by CatManager.

#include <memory>

#include "foundation/catalogue/SearchTypes.h"
#include "foundation/save/CatData.h"
#include "foundation/save/CatEffectStatus.h"
#include "platform/scene/Component.h"

namespace pt {

class AudioSource;
class Boat;
class CatAI;
class CatAnimator;
class CatAttachUI;
class CatCollider;
class CatCostume;
class CatFx;
class CatRenderer;
class CatSound;
class CatTalk;
class Facility;
struct FriendInfo;
struct SNGQuestInfo;

class Cat : public Component {
 public:
  Bound<CatAI> ai{this, ""};
  Bound<CatAnimator> animator{this, ""};
  Bound<CatAttachUI> ui{this, ""};
  Bound<CatTalk> catTalk{this, ""};
  Bound<CatRenderer> catRenderer{this, ""};
  Bound<CatCostume> catCostume{this, ""};
  Bound<CatFx> catFx{this, "catFx"};
  // Its children are where the partner sits in each of GameData's pair animations.
  Bound<SceneObject> pairAnimationOffsets{this, "pairAnimationOffsets"};
  Ref<CatSound> catSound;
  Ref<SceneObject> spineTransform;
  // A display-only cat has none.
  Ref<CatCollider> catCollider;

  std::shared_ptr<CatData> data;
  // The request that the cat has for a visiting friend, if any.
  std::shared_ptr<SNGQuestInfo> sngQuest;
  // Runs when a visitor has sailed away. Its record's type is none by then.
  Action<Ref<Cat>> onLeft;
  bool isGiant = false;
  bool isGhost = false;
  bool isTransparent = false;
  // Until the player first replies in this cat's travel chat.
  bool firstChat = true;
  float catColliderRadius = 0.2f;

  RECORD_FIELDS(catColliderRadius)

  void Initialize(std::shared_ptr<CatData> record, bool startThinkAfterSpawn, bool idleAtStart);
  // For a cat inside a screen. The record may be a resident's own, so its hooks and counters are left alone.
  void InitializeForDisplay(std::shared_ptr<CatData> record);

  bool IsBusy() const;
  bool IsOnCatEffect() const { return isGiant || isTransparent || isGhost; }
  bool CanMakeHairball() const;

  // Growing fonder.
  void AddXp(int xp);
  void GradeUp();
  void PlayLevelUpfx();
  void OnInvitable();
  // The sparkle and the chime of a contented cat.
  void PlayHappyEffect();

  // Coming, going and moving in.
  void EnterIsland(Ref<Boat> boat, CatType type, const std::string& rewardStr);
  void ExitIsland();
  void Left();
  void StartInviteEvent();

  void OnExitFacility(const Facility& facility);
  // Leaves the visitor's gift on the ground.
  void SpawnDrop();
  void StartFacility_test(const std::string& key);
  void SetSlopeCheck(bool value);

  // The balloons.
  void SetInviteIcon();
  void DisplayRequestInteraction(bool show);
  void DisplayRequestSocialCatRequest(bool show);
  void ShowCatEmoticon(bool show);
  void ShowTravelIcon();

  // What the cat brought back from a search.
  void RenderResourceResult(DecoResource resource, SearchResult result);
  void RemoveResource();

  // On a friend's island.
  void OpenCatPopupOnFriendIsland();
  void SetSngQuest(const FriendInfo& owner, std::shared_ptr<SNGQuestInfo> quest);
  void CompleteSngQuest();
  void ClearSngCatQuest() { sngQuest.reset(); }

  // Item effects.
  void UpdatCatEffect(CatEffect effect);
  void MakeGiantHairball();

 protected:
  void OnUpdate() override;

 private:
  void BuildBody();
  void AddTapTarget();
  void ApplyCatEffect(CatEffect effect);
  void RemoveCatEffect(CatEffect effect);
  void PlayCatEffect(const std::string& effectTemplate, float duration);
  void ChangeShader(const std::string& shaderName);
  void Resize(float scale);
  void GiveUpBoat();

  Bound<AudioSource> voiceSoundPlayer{this, "voiceSoundPlayer"};
  Bound<AudioSource> localSoundPlayer{this, "localSoundPlayer"};
  CatEffect lastAppliedEffect = CatEffect::None;
  // The part of a second that has not been counted off the visit yet.
  float time = 0;
  bool displayOnly = false;
  // Each visitor ashore accounts for one parked boat, though not always the one that it came on.
  bool hasParkedBoat = false;
  Ref<Boat> departureBoat;
};

}  // namespace pt
