/*
 * Dresses a hairball in its cat's fur, sizes it and pays for it when it is tapped. A tap arrives
 * through the collider, is paid at the home or the friend's rate, and destroys the ball, whose
 * OnDestroy then takes it off the manager's list.
 */
#include "cats/hairballs/HairBall.h"

#include "cats/Cat.h"
#include "cats/appearance/CatRenderer.h"
#include "cats/hairballs/HairBallCollider.h"
#include "cats/hairballs/HairBallManager.h"
#include "cats/interaction/CatCollider.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/catalogue/RewardBoxData.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/ComponentRegistry.h"
#include "social/SNGManager.h"
#include "social_screens/visit/MainSNGUI.h"
#include "ui/sound/SoundManager.h"
#include "world/decorations/DecoManager.h"
#include "world/drops/GoldPayment.h"
#include "world/facilities/FacilityManager.h"
#include "world/input/InputManager.h"

namespace pt {

REGISTER_COMPONENT(HairBall);

// Init reads isGiant a single time, so MakeGiant has to be called before this runs.
void HairBall::OnStart() { hairballCollider->Init(*this); }

// Runs after a tap and after a timeout alike, so both free the ball's place. The manager may
// already be gone, hence Find and the check.
void HairBall::OnDestroy() {
  if (const Ref<HairBallManager> manager = HairBallManager::Find()) manager->Remove(object());
}

// Without a coat texture it returns before the tint as well, and the ball keeps its template's
// look.
void HairBall::SetTexture(const Cat& cat) {
  const TexturePtr coat = cat.catRenderer->BodyTexture();
  if (!coat) return Log::Error("tex is null!, cat: " + cat.data->name);
  meshRenderer->material().SetMainTexture(coat);
  hairParticle->tint = cat.catRenderer->CoatColor();
}

// The scale is multiplied and the bonus is set: a second call would grow the ball again but not
// raise its worth.
void HairBall::Enlarge() {
  transform().SetLocalScale(transform().localScale() * GameData::Instance().giantHairBallScaleMod);
  bonusMod = GameData::Instance().giantHairBallBonusMod;
}

void HairBall::MakeGiant() {
  Enlarge();
  isGiant = true;
}

void HairBall::OnClick() {
  if (InputManager::IsInputOverUI()) return Log::Warning("HairBall IsInputOverUI!!!");
  if (CatCollider::AreTapsBlocked()) return;
  SoundManager::PlaySfx(SfxClip::getHairBall);
  SNGManager::IsMyData() ? PayAtHome() : PayAtFriends();
  // Comes after the payment, which still reads the ball's position for the flying gold.
  object().Destroy();
}

// The decoration bonus lengthens the time paid for, and bonusMod multiplies the gold. With
// goldSecond at 60, a decoration bonus of 1.5 and a bonusMod of 2, the tap pays twice the earnings
// of 90 seconds.
void HairBall::PayAtHome() {
  double seconds = RewardBoxData::Find("hairball")->goldSecond;
  if (DecoManager::IsMoreHairBallBonus()) seconds *= GameData::Instance().MoreHairBallBonusMod;
  const double gold = FacilityManager::GetElapseTimeGoldEarningWithoutBonus(seconds) * bonusMod;
  HairBallManager::Instance()->onHairBallClick();
  GoldPayment::Promise(gold, "hair")->FlyFrom(transform().position());
}

// Uses the friend's saved earning rate, without the decoration bonus: 5 gold a second for 60
// seconds with a bonusMod of 2 pays 600. onHairBallClick is not raised here.
void HairBall::PayAtFriends() {
  const int seconds = RewardBoxData::Find("Friend_Hairball")->goldSecond;
  const double gold =
      SNGManager::savedFacility_GoldEarningPerSecondWithoutTemporaryBonus() * seconds * bonusMod;
  SNGManager::GetFriendHarball();
  GoldPayment::Promise(gold, "hair_friend")->FlyFrom(transform().position());
  MainSNGUI::ShowGoldTextAtFriendIsland(gold, static_cast<float>(seconds));
}

}  // namespace pt
