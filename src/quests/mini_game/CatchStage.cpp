/*
 * Builds a small set in front of the main camera and animates what happens on it. Build makes the
 * root and hangs the beach, cat and effects under it; Follow then moves the root so that the
 * camera sees it from a fixed angle. Places passed in are local to that root, whatever the camera
 * does. Tick counts down two timers: the shake, which Follow turns into an offset, and the hold,
 * which freezes the cat's animation. The calls that play something do nothing when the cat or
 * effect they need is absent.
 */
#include "quests/mini_game/CatchStage.h"

#include <algorithm>

#include "cats/Cat.h"
#include "cats/CatManager.h"
#include "cats/animation/CatAnimator.h"
#include "cats/appearance/CatCostume.h"
#include "foundation/catalogue/CostumeData.h"
#include "foundation/save/CatData.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/camera/Camera.h"
#include "platform/input/Screen.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/Templates.h"
#include "ui/sound/SoundManager.h"

namespace pt {
namespace {

// The look of the stage: seen from this far above the horizontal, around a point this high above the sand.
constexpr float Pitch = 22;
// Under a flat lens this does not change the size of the picture, only how far ahead of the camera
// the stage lies.
constexpr float EyeDistance = 30;
const Vec3 LookAt{0, 2.5f, 0};
// Half the picture's height, and the least half-width, in stage units: the cat fills a fifth of a phone's
// height, and the flights start outside the picture on any window.
constexpr float HalfHeight = 4.6f;
constexpr float LeastHalfWidth = 2.75f;
constexpr float FlyerScale = 1.2f;
// Stage units, and jolts a second.
constexpr float ShakeReach = 0.12f;
constexpr float ShakeRate = 38;

const std::array<const char*, 5> Treats{"MiniGame/fish", "MiniGame/salmon", "MiniGame/churu", "MiniGame/milk",
                                        "MiniGame/shrimp"};
const std::array<const char*, 3> Junk{"MiniGame/cucumber", "MiniGame/lemon", "MiniGame/boot"};

const std::array<const char*, 5> CatSounds{"cat_lightHouse#cute", "cat_lightHouse#normal",
                                           "cat_rub02_onGoing_loop#fat", "cat_interaction_ready02#cute",
                                           "cat_interaction_ready00#cute"};

// A little in front of the face, so that a treat vanishes into the mouth rather than behind the head.
const Vec3 MouthFromHead{0, -0.32f, -0.55f};
const Vec3 MouthAtRest{0, 1.25f, -0.6f};

Quat EyeTurn() { return FromEuler({Pitch, 0, 0}); }

// The eye in stage measure: 2.5 + 30 × sin 22°, about 13.7 above the sand, and 30 × cos 22°, about
// 27.8 in front of the cat.
Vec3 EyePlace() { return LookAt - EyeTurn() * WorldForward * EyeDistance; }

}  // namespace

CatchStage::~CatchStage() { Tear(); }

void CatchStage::Build(const std::string& catKind, const std::vector<std::string>& costumes) {
  root = SceneObject::Create("CatchStage");
  Templates::Instantiate("MiniGame/beach", root);
  Follow();

  if (!catKind.empty()) cat = CatManager::SpawnRenderOnlyCat(std::make_shared<CatData>(catKind), root, false);
  if (cat) {
    // It sits on its towel and faces the camera.
    cat->transform().SetLocalPose({0, 0.33f, 0}, FromEuler({0, 180, 0}));
    SetCatCostume(costumes);
    cat->animator->animator->SetController("CatMiniGame");
    cat->animator->AttachObjectImmediate({"catPawGlove"});
    // The first attached prop whose name contains the key is taken, and a search through the whole
    // cat is the fallback. Paw reports this object's place.
    for (const Ref<SceneObject>& prop : cat->animator->attachedObjects()) {
      if (!glove && prop->name().find("catPawGlove") != std::string::npos) glove = prop;
    }
    if (!glove) glove = cat->object().FindDescendant("catPawGlove");
    if (!glove) Log::Error("catPawGlove not found!");
    head = cat->object().FindDescendant("Bip001 Head");
  }
  // Comes after the search for the head, on which the dizzy stars hang, and before the return,
  // because the other effects are made without a cat too.
  InitFx();
  if (!cat) return;
  InitCatSound();
  Play("sit_minigame_idle", 0);
}

void CatchStage::SetCatCostume(const std::vector<std::string>& costumes) {
  for (const std::string& key : costumes) {
    // A key without costume data is skipped, and the rest are still put on.
    if (const CostumePartData* part = CostumeData::Instance().Find(key))
      cat->catCostume->ApplyCostume(part->category, key);
  }
}

// Made once a play and moved to where they play; the dizzy stars sit on the cat's head.
void CatchStage::InitFx() {
  hitFx = MakeEffect("Effects/catchHit", root);
  catHitFx = MakeEffect("Effects/catchCatHit", root);
  eatFx = MakeEffect("Effects/catchEat", root);
  if (!head) return;
  dizzyFx = MakeEffect("Effects/catDizzy", head);
  dizzyFx->object().SetLocalPosition({0, -0.1f, 0});
}

void CatchStage::InitCatSound() {
  catAudio = cat->object().AddComponent<AudioSource>();
  for (const char* name : CatSounds) catSounds.emplace_back(name);
}

Ref<ParticleSystem> CatchStage::MakeEffect(const std::string& path, Ref<SceneObject> parent) {
  return Templates::Instantiate(path, parent,
                                [](SceneObject& effect) {
                                  // Keeps the effect from starting by itself as it is made; it
                                  // waits for a Play call.
                                  if (const Ref<ParticleSystem> particles =
                                          effect.GetComponentInChildren<ParticleSystem>(Search::All))
                                    particles->playOnCreate = false;
                                })
      ->GetComponentInChildren<ParticleSystem>(Search::All);
}

void CatchStage::Tear() {
  // The beach, cat, effects and flyers all hang under the root and go with it. Clearing the root
  // lets the destructor call this again after an earlier Tear.
  if (root) root->Destroy();
  root = nullptr;
  cat = nullptr;
  glove = head = nullptr;
}

void CatchStage::UseFlatLens(bool on) {
  if (const Ref<Camera> camera = Camera::Main()) camera->orthographic = on;
}

void CatchStage::Follow() {
  const Ref<Camera> camera = Camera::Main();
  if (!root || !camera) return;
  // Solves for the pose that puts the stage's eye exactly on the camera: turn × EyeTurn is the
  // camera's rotation, and place + turn × EyePlace its position. The LookAt point so ends up 30
  // units straight ahead of the camera.
  const Quat turn = camera->object().rotation() * glm::inverse(EyeTurn());
  Vec3 place = camera->object().position() - turn * EyePlace();
  if (shakeTimer > 0) {
    const float left = shakeTimer / shakeSeconds;
    const float phase = shakeTimer * ShakeRate;
    // The reach fades with the time left: after Shake(0.4), with 0.1 seconds to go, it is 0.12 ×
    // 0.25 = 0.03. The place is worked out afresh on each call, so jolts do not add up.
    place += turn * Vec3{std::sin(phase * 1.3f), std::cos(phase), 0} * (ShakeReach * left);
  }
  // A still camera leaves the root untouched; a dot product near 1 means the same rotation.
  if (glm::distance(place, root->position()) > 1e-4f || glm::dot(turn, root->rotation()) < 0.999999f) {
    root->SetPosition(place);
    root->SetRotation(turn);
  }
  // Both sizes are kept at 1 or more, so a window of no height does not divide by zero.
  const float aspect = static_cast<float>(std::max(Screen::Width(), 1)) / std::max(Screen::Height(), 1);
  // The size is half the picture's height. At an aspect of 0.5 the width needs 2.75 / 0.5 = 5.5,
  // which beats 4.6; at 0.75 it needs only 3.67, and 4.6 stays.
  camera->orthographicSize = std::max(HalfHeight, LeastHalfWidth / aspect);
}

CatchStage::Flyer CatchStage::MakeFlyer(bool good) {
  Flyer flyer;
  flyer.object = SceneObject::Create(good ? "treat" : "junk", root);
  const int count = LookCount(good);
  for (int i = 0; i < count; ++i) {
    flyer.looks.push_back(Templates::Instantiate(good ? Treats[i] : Junk[i], flyer.object));
    flyer.looks.back()->SetLocalScale(FlyerScale);
    flyer.looks.back()->SetActive(false);
  }
  // The flyer comes back hidden with no look chosen: ShowLook picks one, and the caller must
  // switch the object on.
  flyer.object->SetActive(false);
  return flyer;
}

int CatchStage::LookCount(bool good) { return static_cast<int>(good ? Treats.size() : Junk.size()); }

void CatchStage::ShowLook(Flyer& flyer, int look) const {
  // An index outside the list hides every look.
  for (int i = 0; i < std::ssize(flyer.looks); ++i) flyer.looks[i]->SetActive(i == look);
}

void CatchStage::Place(const Flyer& flyer, Vec3 at, Quat turn) const { flyer.object->SetLocalPose(at, turn); }

Vec3 CatchStage::ToLocal(Vec3 world) const { return root ? root->InverseTransformPoint(world) : world; }

Vec3 CatchStage::Mouth() const {
  if (!head || !cat) return MouthAtRest;
  // The head bobs with every state, so the mouth is taken from the sitting pose's height.
  const Vec3 at = ToLocal(head->position());
  // Only the height follows the head; its sway sideways and in depth is dropped. A head at (0.2,
  // 1.6, 0.1) gives a mouth at (0, 1.28, -0.55).
  return Vec3{0, at.y, 0} + MouthFromHead;
}

Vec3 CatchStage::Paw() const { return glove ? ToLocal(glove->position()) : Mouth(); }

Vec2 CatchStage::ToScreen(Vec3 local) const {
  const Ref<Camera> camera = Camera::Main();
  if (!root || !camera) return {};
  return Vec2(camera->WorldToScreenPoint(root->TransformPoint(local)));
}

void CatchStage::Play(const std::string& state, float fade) {
  if (!cat) return;
  Animator& animator = *cat->animator->animator;
  // An unknown state changes nothing, so a running hold goes on as well.
  if (!animator.HasState(state) && !animator.FindClip(state)) return;
  // A new state cancels a hold; at speed 0 it would start frozen.
  animator.speed = 1;
  holdTimer = 0;
  animator.CrossFade(state, fade);
}

void CatchStage::HitStop(float seconds) {
  if (!cat) return;
  PauseAnim();
  // Tick ends the hold, so the cat stays frozen unless Tick runs or another state is played.
  holdTimer = seconds;
}

void CatchStage::PauseAnim() {
  if (cat) cat->animator->animator->speed = 0;
}

void CatchStage::ResumeAnim() {
  if (cat) cat->animator->animator->speed = 1;
}

// Both take the same value, so that the shake starts at full reach.
void CatchStage::Shake(float seconds) { shakeTimer = shakeSeconds = seconds; }

void CatchStage::Tick(float dt) {
  shakeTimer = std::max(0.0f, shakeTimer - dt);
  if (holdTimer <= 0 || !cat) return;
  // HitStop(0.08) with steps of 0.03 leaves 0.05, 0.02 and then -0.01, so the cat moves again on
  // the third Tick.
  holdTimer -= dt;
  if (holdTimer <= 0) ResumeAnim();
}

void CatchStage::PlayHitFx(Vec3 at) {
  if (!hitFx) return;
  hitFx->object().SetLocalPosition(at);
  hitFx->Play();
}

void CatchStage::PlayEatFx(Vec3 at) {
  if (!eatFx) return;
  eatFx->object().SetLocalPosition(at);
  eatFx->Play();
}

void CatchStage::PlayCatHitFx(Vec3 at) {
  if (!catHitFx) return;
  catHitFx->object().SetLocalPosition(at);
  catHitFx->Play();
}

void CatchStage::ShowDizzy(bool shown) {
  if (!dizzyFx) return;
  if (shown) {
    dizzyFx->Play();
  } else {
    dizzyFx->Stop();
  }
}

void CatchStage::PlayCatSound() {
  if (!catAudio || catSounds.empty()) return;
  const std::string& name = catSounds[Random::Visual().Range(0, static_cast<int>(catSounds.size()))];
  Log::Info("catSounds[rnd]: " + name);
  // The pitch belongs to the shared source, so the last cry is stopped before it changes.
  catAudio->Stop();
  catAudio->pitch = Random::Visual().Range(0.8f, 1.2f);
  catAudio->PlayOneShot(SoundManager::GetCatSoundClip(name));
}

}  // namespace pt
