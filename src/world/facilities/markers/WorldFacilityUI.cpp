/*
 * Follows one facility at a time, shows how far its payout interval has run and sends up a label
 * for each amount. Show subscribes to the facility's earnings and Close undoes that; `facility` is
 * set only in between, and OnUpdate does nothing without it. Payouts and bonuses both end in Rise,
 * whose labels then live on their own.
 */
#include "world/facilities/markers/WorldFacilityUI.h"

#include "foundation/numbers/Numbers.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/camera/Camera.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Templates.h"
#include "world/facilities/Facility.h"

namespace pt {
namespace {

constexpr float RiseHeight = 2;
constexpr float RiseSeconds = 1;
constexpr float FadeSeconds = 0.4f;
constexpr float HoldSeconds = 0.8f;
// Fading in, holding and fading out take 0.4 + 0.8 + 0.4 = 1.6 s, so this must not fall below
// that.
constexpr float LifeSeconds = 1.8f;
// As a share of the screen's height. It leaves the rising amounts room under the top bar.
constexpr float HighestPlace = 0.78f;

// Over the facility, or in front of one that is too tall for that.
Vec3 PlaceOver(const Facility& facility) {
  const Vec3 top = facility.uiTransform->position();
  const Vec3 foot(top.x, facility.transform().position().y, top.z);
  const Ref<Camera> camera = Camera::Main();
  // With the foot at 0.3 of the screen's height and the top at 0.9, the share is 0.48 / 0.6 = 0.8,
  // and the label sits four fifths of the way up.
  const float share =
      InverseLerp(camera->WorldToViewportPoint(foot).y, camera->WorldToViewportPoint(top).y, HighestPlace);
  return Lerp(foot, top, share);
}

}  // namespace

REGISTER_COMPONENT(WorldFacilityUI);

void WorldFacilityUI::Show(Ref<Facility> shown) {
  // Drops the subscription to the former facility, whose payouts would otherwise still appear
  // here.
  Close();
  Log::Info("WorldFacilityUI:+" + shown->object().name());
  facility = shown;
  facility->onGoldEarning.Add(this, &WorldFacilityUI::DisplayGold);
  SetActive(true);
  // Places and fills the label at once, so that it doesn't appear with the former facility's
  // values.
  OnUpdate();
}

void WorldFacilityUI::Close() {
  if (!facility) return;
  Log::Info("WorldFacilityUI:-" + facility->object().name());
  facility->onGoldEarning.Remove(this);
  facility = nullptr;
  SetActive(false);
}

void WorldFacilityUI::OnUpdate() {
  if (!facility) return;
  transform().SetPosition(PlaceOver(*facility));
  // It would stand in the way of a new add-on.
  GetComponent<Widget>()->SetAlpha(facility->IsOnUpgradeEvent() ? 0 : 1);
  const float interval = facility->data->FacilityBaseData()->goldEarningInterval;
  // The record counts down while the label counts up: 2 s left of 5 shows 3.0 and a bar at 0.6.
  const float elapsed = interval - facility->data->remainGoldEarningTime;
  progressBar->SetFillAmount(elapsed / interval);
  timeText->SetText(Numbers::Decimal(elapsed, "F1"));
}

void WorldFacilityUI::DisplayGold(double gold) {
  Rise("facilities/RisingGold", Numbers::NumberFormat(gold), transform().position());
}

// A multiplier of 1.25 is shown as a gain of 25 percent.
void WorldFacilityUI::DisplayGoldBonusUI(float percent, Vec3 position) {
  Rise("facilities/RisingBonus", Format("+{0:P0}", percent - 1), position + WorldUp * RiseHeight);
}

void WorldFacilityUI::Rise(std::string_view layout, const std::string& text, Vec3 position) {
  if (!object().activeInHierarchy()) return;
  // The new label is a sibling, so it neither moves with this one nor vanishes when this one turns
  // transparent during an upgrade event.
  const Ref<Widget> label = Templates::Instantiate<Widget>(layout, object().parent());
  label->Bind<Text>("amountText")->SetText(text);
  label->SetAlpha(0);

  SceneObject& rising = label->object();
  rising.SetPosition(position);
  rising.MoveTo(position + WorldUp * RiseHeight, RiseSeconds).SetEase(Ease::OutCubic);
  Tween::Sequence(&rising)
      .Append(label->FadeTo(1, FadeSeconds))
      .AppendInterval(HoldSeconds)
      .Append(label->FadeTo(0, FadeSeconds));
  Tween::Sequence(&rising)
      .Append(rising.ScaleTo(1.2f, 0.2f).SetEase(Ease::InOutSine))
      .Append(rising.ScaleTo(1, 0.15f).SetEase(Ease::InOutSine));
  rising.Destroy(LifeSeconds);
}

}  // namespace pt
