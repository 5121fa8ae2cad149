/*
 * Attaches the heart particles to the cat's head bone in Init and, for a super-special cat, also
 * prepares a second effect that waits for EmitSSLoveFx. Hearts share one emitter, while a level or
 * grade burst is a new instance with its own time to live. Init has to come before EmitSSLoveFx,
 * which for other cats just logs an error.
 */
#include "cats/appearance/CatFx.h"

#include "cats/Cat.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Templates.h"
#include "ui/localization/ImageData.h"

namespace pt {
namespace {

constexpr double ShortestLoveGap = 0.12;
constexpr float LevelUpSeconds = 3;
constexpr float GradeUpSeconds = 6;
const Vec3 SuperLovePosition{0, 2, 1.27f};

}  // namespace

REGISTER_COMPONENT(CatFx);

void CatFx::Init(const Cat& cat) {
  loveParticle.object().SetParent(cat.object().FindDescendant("Bip001 Head"), Keep::LocalPose);
  if (!cat.data->IsSuperSpecial()) return;
  ssLoveParticle = Templates::Instantiate(ssLoveFX_template, object().parent(), [](SceneObject& effect) {
                     effect.SetLocalPosition(SuperLovePosition);
                     effect.RequireComponent<ParticleSystem>()->playOnCreate = false;
                   })->GetComponent<ParticleSystem>();
}

void CatFx::EmitLoveFx(int num) {
  // Calls within 0.12 seconds of the last shown one are dropped, their num included. Starting
  // lastDisplayedTime at -1 lets a call at scene time 0 through, as 0 - (-1) = 1.
  if (Time::SinceSceneLoad() - lastDisplayedTime <= ShortestLoveGap) return;
  lastDisplayedTime = Time::SinceSceneLoad();
  loveParticle->Emit(num);
}

void CatFx::EmitSSLoveFx() {
  if (!ssLoveParticle) return Log::Error("ssLoveParticle is null!");
  ssLoveParticle->Play();
}

void CatFx::PlayLevelUpFX() {
  Templates::Instantiate(levelUpFX_template, &object())->Destroy(LevelUpSeconds);
}

void CatFx::PlayGradeUpFX(int grade) {
  const Ref<SceneObject> effect = Templates::Instantiate(gradeUpFX_template, &object());
  effect->Destroy(GradeUpSeconds);
  const Sprite badge = ImageData::Get(Format("IntimacyGrade.{0}", grade));
  effect->FindChild("circle/grade")->RequireComponent<ParticleSystem>()->SetTexture(badge);
}

}  // namespace pt
