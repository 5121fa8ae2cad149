#pragma once

// A cat's own particle effects: hearts when it is fed, and the bursts of a new level or grade.

#include "platform/scene/Component.h"

namespace pt {

class Cat;
class ParticleSystem;

class CatFx : public Component {
 public:
  std::string levelUpFX_template;
  std::string gradeUpFX_template;
  std::string ssLoveFX_template;

  RECORD_FIELDS(levelUpFX_template, gradeUpFX_template, ssLoveFX_template)

  void Init(const Cat& cat);
  void EmitLoveFx(int num);
  void EmitSSLoveFx();
  void PlayLevelUpFX();
  void PlayGradeUpFX(int grade);

 private:
  Bound<ParticleSystem> loveParticle{this, "loveGO"};
  Ref<ParticleSystem> ssLoveParticle;
  double lastDisplayedTime = -1;
};

}  // namespace pt
