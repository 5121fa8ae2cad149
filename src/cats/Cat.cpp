/*
 * Ties a cat's record to its parts and passes events on to them: body, voice, talk, balloons and
 * effects. Initialize or InitializeForDisplay has to run first, since the rest counts on the
 * record and on the body that BuildBody makes from it. From then on OnUpdate counts down the
 * visit, the record's hooks report level-ups and readiness to be invited, and CatManager pushes
 * timed item effects in through UpdatCatEffect. A display-only cat gets the body alone, with no
 * tap target, hooks or running clock.
 */
#include "cats/Cat.h"

#include <limits>

#include "cats/CatManager.h"
#include "cats/ai/CatAI.h"
#include "cats/animation/CatAnimator.h"
#include "cats/appearance/CatCostume.h"
#include "cats/appearance/CatFx.h"
#include "cats/appearance/CatRenderer.h"
#include "cats/hairballs/HairBallManager.h"
#include "cats/interaction/CatCollider.h"
#include "cats/talk/CatSound.h"
#include "cats/talk/CatTalk.h"
#include "cats/world_ui/CatAttachUI.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/collections/Lists.h"
#include "foundation/player/PlayData.h"
#include "foundation/save/FriendInfo.h"
#include "foundation/save/SocialSaveRecords.h"
#include "platform/base/Format.h"
#include "platform/base/Random.h"
#include "platform/physics/Collider.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Templates.h"
#include "tutorial/TutorialManager.h"
#include "ui/popups/PopupManager.h"
#include "ui/sound/SoundManager.h"
#include "world/behaviours/ModelBehaviours.h"
#include "world/camera/CameraController.h"
#include "world/effects/EffectManager.h"
#include "world/facilities/Facility.h"

namespace pt {
namespace {

constexpr int SpecialVisitSeconds = 180;
constexpr int DebugSpecialVisitSeconds = 30;
constexpr float GiantFxSeconds = 3;
constexpr float GrowSeconds = 1;
constexpr float LongestGiantHairballWait = 30;

// The record's type decides, so it must be set before Initialize. The tutorial cat's largest int
// lasts some 68 years at one count a second, which is as good as no limit.
int VisitSeconds(const CatData& record) {
  if (record.type == CatType::tutorial) return std::numeric_limits<int>::max();
  if (record.type != CatType::eventGuest) return GameData::Instance().catCommonData.visitTime;
  return Runtime::IsDebugBuild() ? DebugSpecialVisitSeconds : SpecialVisitSeconds;
}

}  // namespace

REGISTER_COMPONENT(Cat);

void Cat::Initialize(std::shared_ptr<CatData> record, bool startThinkAfterSpawn, bool idleAtStart) {
  data = std::move(record);
  data->remainTime = VisitSeconds(*data);
  data->facilityUseCount = 0;
  data->onInvitable.Set(this, &Cat::OnInvitable);
  data->onLevelUp.Set(this, &Cat::PlayLevelUpfx);
  // The order matters from here: the body needs the record, the tap target needs the spine that
  // BuildBody finds, and thinking starts only once the cat is whole.
  BuildBody();
  AddTapTarget();
  if (!startThinkAfterSpawn) return;
  ai->Init();
  ai->Think(true, idleAtStart);
}

void Cat::InitializeForDisplay(std::shared_ptr<CatData> record) {
  data = std::move(record);
  // Set ahead of BuildBody, which reads it to leave out the animation event relay.
  displayOnly = true;
  BuildBody();
}

void Cat::BuildBody() {
  object().SetName("Cat (" + data->key + ")");
  // Comes before the other parts, which use the renderer's animator and target transform.
  catRenderer->Init(data->key);
  const CatBaseData* kind = data->CatBaseData();
  animator->Init(kind, catRenderer->animator);
  catSound = catRenderer->targetTransform->AddComponent<CatSound>();
  if (!displayOnly) catRenderer->targetTransform->AddComponent<AnimationEventRelay>();
  // A kind that the catalogue does not know still gets a body, but its talk and sound are not set
  // up.
  if (kind) {
    catTalk->Init(*kind, ui);
    catSound->Init(voiceSoundPlayer, localSoundPlayer, kind->catSoundType);
  }
  catCostume->Init(data);
  catFx->Init(*this);
  spineTransform = Bind("Bip001 Spine2");
  spineTransform->SetTag("Cat");
}

void Cat::AddTapTarget() {
  // Hung from the spine bone rather than the root, so that the place to tap follows the body as it
  // sits, lies or jumps.
  const Ref<SceneObject> target = SceneObject::Create("catCollider", spineTransform);
  target->AddComponent<SphereCollider>()->radius = catColliderRadius;
  catCollider = target->AddComponent<CatCollider>();
  catCollider->cat = this;
  catCollider->Init();
}

void Cat::OnUpdate() {
  if (!data || displayOnly || ai->currentAction == CatAI::CatAction::exitIsland) return;
  time += Time::Delta();
  if (time < 1) return;
  // Takes off one second instead of starting at zero, so no fraction is lost: 0.9 plus a frame of
  // 0.3 counts one second and leaves 0.2. After a long frame the seconds still owed go one per
  // frame.
  time -= 1;
  --data->remainTime;
}

// A giant counts as busy, which keeps it out of CatManager's idle lists and so out of calls to
// gather.
bool Cat::IsBusy() const { return ai->IsBusy() || isGiant; }
bool Cat::CanMakeHairball() const { return ai->CanMakeHairball() && !ai->IsRidingBoat(); }

void Cat::AddXp(int xp) {
  data->AddXp(xp);
  // The balloon is left out while a floating edit popup is open; the experience itself is added
  // either way.
  if (!PopupManager::Instance()->IsFloatingEditPopupOpen()) ui->DiplayChuru(xp);
  catFx->EmitLoveFx(xp);
  SoundManager::PlayGiveChuruSound();
}

void Cat::GradeUp() {
  data->GradeUp();
  // Reads the grade after the record has risen, so the effect is that of the new grade.
  catFx->PlayGradeUpFX(data->grade);
  ai->TryHappyAction();
  catTalk->Talk(CatTalkSituation::LevelUp);
  SoundManager::PlaySfx(SfxClip::catGradeUp);
}

void Cat::PlayLevelUpfx() {
  catFx->PlayLevelUpFX();
  catTalk->Talk(CatTalkSituation::LevelUp);
  SoundManager::PlaySfx(SfxClip::catLevelup);
}

void Cat::OnInvitable() {
  ui->ShowInviteIcon(true);
  catTalk->Talk(CatTalkSituation::InviteReady);
}

void Cat::PlayHappyEffect() {
  EffectManager::Instance()->PlayCatFX_happy(&object());
  catSound->PlayLocalSound(SfxClip::event_happy);
}

// Counts the use for each kind of cat. A resident gains 1 experience if it is among the facility's
// favourites and can still level up. The tutorial cat leaves its gift here, provided that no drop
// is waiting and the tutorial step is still open; other visitors are only counted.
void Cat::OnExitFacility(const Facility& facility) {
  ++data->facilityUseCount;
  if (data->type == CatType::resident) {
    if (Contains(facility.data->favoriteCats, data->key) && data->CanLevelUp()) AddXp(1);
  } else if (data->type == CatType::tutorial && CatManager::Instance()->currentDrops.empty() &&
             !PlayData::IsTutorialComplete(TutorialProgress::UseFacilityAndReward)) {
    data->facilityUseCount = 1;
    Log::Warning("firstTimeUsedFacility!!!");
    TutorialManager::Instance()->firstTimeUsedFacility = true;
    SpawnDrop();
    catTalk->Talk(CatTalkSituation::GiveGift, true);
  }
}

void Cat::StartFacility_test(const std::string& key) { ai->StartFacility_test(key); }
void Cat::SetSlopeCheck(bool value) { ai->SetSlopeCheck(value); }

void Cat::SetInviteIcon() { ui->ShowInviteIcon(false); }
void Cat::DisplayRequestInteraction(bool show) { ui->DisplayRequestInteraction(show); }
void Cat::ShowCatEmoticon(bool show) { ui->Show(show); }
void Cat::ShowTravelIcon() { ui->ShowTravelIcon(); }

void Cat::DisplayRequestSocialCatRequest(bool show) {
  ui->Show(show);
  ui->DisplayRequestSocialCatRequest(show);
}

void Cat::RenderResourceResult(DecoResource resource, SearchResult result) {
  if (result != SearchResult::success_great && result != SearchResult::success_normal) return;
  // The key is the resource's name with _L for a great success and _S for a normal one. Other
  // results have returned above and attach nothing.
  const std::string key = Format(result == SearchResult::success_great ? "{0}_L" : "{0}_S", resource);
  // The model takes the cat's own layer, because a cat in a screen may have been moved to the UI
  // layer when it was made.
  animator->AttachResource(key, object().layer());
}

void Cat::RemoveResource() { animator->DetachResource(); }

void Cat::OpenCatPopupOnFriendIsland() {
  CameraController::Instance()->SetFocusTarget(&object(), "");
  PopupManager::Instance()->OpenCatInfoPopup(Ref(this), false);
}

void Cat::SetSngQuest(const FriendInfo& owner, std::shared_ptr<SNGQuestInfo> quest) {
  // The quest must not be null, as its owner's details are written into it at once. It is shared,
  // so other holders see those details and the later completed mark.
  sngQuest = std::move(quest);
  sngQuest->snsId = owner.snsId;
  sngQuest->uid = owner.uid;
  sngQuest->nickname = owner.nickname;
  DisplayRequestSocialCatRequest(true);
}

void Cat::CompleteSngQuest() {
  if (sngQuest) sngQuest->completed = true;
  PlayData::SetSaveData();
  DisplayRequestSocialCatRequest(false);
}

void Cat::UpdatCatEffect(CatEffect effect) {
  // CatManager repeats the current effect at each check; without this return a giant would replay
  // its burst and restart its growth each time.
  if (effect == lastAppliedEffect) return;
  // The old effect goes before the new one comes. From Ghost to Transparent the shader passes
  // through the standard one; the other way round, the removal would wipe out the new shader.
  RemoveCatEffect(std::exchange(lastAppliedEffect, effect));
  ApplyCatEffect(effect);
  isGiant = effect == CatEffect::Giant;
  isGhost = effect == CatEffect::Ghost;
  isTransparent = effect == CatEffect::Transparent;
}

void Cat::RemoveCatEffect(CatEffect effect) {
  if (effect == CatEffect::None) return;
  Log::Warning(Format("RemoveCatEffect cat: {0}, effect: {1}", data->key, effect));
  // Giant is the one effect that changes size; the others change the shader, so putting back the
  // standard one undoes them.
  effect == CatEffect::Giant ? Resize(1) : ChangeShader(GameData::Instance().standardShader);
}

void Cat::ApplyCatEffect(CatEffect effect) {
  const GameData& game = GameData::Instance();
  if (effect == CatEffect::Ghost) ChangeShader(game.ghostShader);
  if (effect == CatEffect::Transparent) ChangeShader(game.transparentShader);
  if (effect != CatEffect::Giant) return;
  PlayCatEffect(game.giantFx, GiantFxSeconds);
  Resize(game.giantModifier);
}

void Cat::PlayCatEffect(const std::string& effectTemplate, float duration) {
  // Made without a parent, so the burst stays where the cat stood and does not grow or walk off
  // with it.
  Templates::Instantiate(effectTemplate, nullptr, [this](SceneObject& effect) {
    effect.SetPosition(transform().position());
  })->Destroy(duration);
}

void Cat::ChangeShader(const std::string& shaderName) {
  // The names in GameData must match the Shader enum's spelling. Body and costume change together,
  // or a ghost would wear solid clothes.
  const Shader shader = ParseEnum<Shader>(shaderName).value();
  catRenderer->ChangeCatMaterials(shader);
  catCostume->ChangeCostumeMaterials(shader);
}

void Cat::Resize(float scale) {
  // The tween belongs to this component, so that it outlives a sequence that kills the object's tweens.
  Tweens::Kill(this);
  // Starts from the present scale, so an effect that ends halfway through the growth shrinks the
  // cat from there without a jump.
  Tween::To(
      this, [this] { return transform().localScale().x; },
      [this](float value) { transform().SetLocalScale(value); }, scale, GrowSeconds);
}

void Cat::MakeGiantHairball() {
  // The hairball comes at a random moment within the next 30 seconds, not at the call.
  const float delay = Random::Range(0, LongestGiantHairballWait);
  if (Runtime::IsDebugBuild()) Log::Info(Format("---create giant hairball in {0} sec", delay));
  After(delay, [this] { HairBallManager::Instance()->MakeHairBall(this, true); });
}

}  // namespace pt
