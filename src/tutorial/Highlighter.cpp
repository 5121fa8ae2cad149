#include "tutorial/Highlighter.h"

#include "cats/Cat.h"
#include "platform/base/Format.h"
#include "platform/camera/Camera.h"
#include "platform/input/Input.h"
#include "platform/input/Screen.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/PointerRouter.h"
#include "platform/ui/UiSystem.h"
#include "ui/popups/Popup.h"

namespace pt {
namespace {

constexpr float PulseSeconds = 1;
constexpr Color PulseStart{1, 0.92156863f, 0.015686275f, 1};
constexpr Color PulseEnd{1, 1, 0, 0};
// Around a world object, or past the edge of a button, a tap still counts as aimed at it.
constexpr float NearWorldTargetUnits = 90;
constexpr float NearButtonUnits = 12;
// Between a circled button's corners and the circle.
constexpr float RingMarginUnits = 12;
constexpr float WorldTargetHalfUnits = 44;
// How far the ring round a button grows as it pulses.
constexpr float RingBreath = 1.06f;
// A target this many times as wide as it is high, or as high as wide, is ringed rather than circled.
constexpr float LongTarget = 1.4f;
// The ring's line, and the butter inside it, in layout units.
constexpr float RingInkUnits = 12;
constexpr float RingButterUnits = 7;
constexpr Color Ink{0x5B / 255.0f, 0x46 / 255.0f, 0x36 / 255.0f, 1};
constexpr Color Butter{1, 0xD6 / 255.0f, 0x6B / 255.0f, 1};

Vec2 Project(Vec3 worldPos) { return Camera::Main()->WorldToScreenPoint(worldPos); }

Vec2 FromViewport(Vec2 viewportPos) { return Camera::ViewportToScreenPoint({viewportPos, 0}); }

// A pointer drawn over a screen that hides its target would seem to mean something on that screen.
bool IsUnderAnotherScreen(const SceneObject& target, Vec2 screenPos) {
  const Ref<Widget> top = PointerRouter::WidgetAt(screenPos);
  const Ref<Popup> screen = top ? top->GetComponentInParent<Popup>() : nullptr;
  return screen && !target.IsChildOf(screen->object());
}

// How much of a pixel lies between the two distances from an edge.
float Band(float distance, float inner, float outer) {
  return std::clamp(std::min(distance - inner, outer - distance) + 0.5f, 0.0f, 1.0f);
}

// A ring as round as a pill, hugging the inside of a picture of that many pixels: ink, with butter along its
// middle, as the circle's picture is drawn.
Picture RingAround(Vec2 pixels) {
  const int width = std::max(1, RoundToInt(pixels.x));
  const int height = std::max(1, RoundToInt(pixels.y));
  Picture ring{width, height, std::vector<std::uint8_t>(static_cast<size_t>(width) * height * 4)};
  const float ink = RingInkUnits * Widget::PixelsPerUnit();
  const float butter = RingButterUnits * Widget::PixelsPerUnit();
  const Vec2 half{width / 2.0f, height / 2.0f};
  const float radius = std::min(half.x, half.y);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // How far the pixel's middle lies outside the pill; negative inside it.
      const Vec2 from = glm::abs(Vec2{x + 0.5f, y + 0.5f} - half) - (half - Vec2{radius});
      const float outside =
          glm::length(glm::max(from, Vec2{0})) + std::min(std::max(from.x, from.y), 0.0f) - radius;
      const float line = Band(outside, -ink, 0);
      const float middle = Band(outside, -(ink + butter) / 2, -(ink - butter) / 2);
      const Color colour = glm::mix(Ink, Butter, middle);
      std::uint8_t* pixel = &ring.rgba[(static_cast<size_t>(y) * width + x) * 4];
      for (int channel = 0; channel < 3; ++channel)
        pixel[channel] = static_cast<std::uint8_t>(colour[channel] * 255);
      pixel[3] = static_cast<std::uint8_t>(line * 255);
    }
  }
  return ring;
}

}  // namespace

REGISTER_COMPONENT(Highlighter);

void Highlighter::OnCreate() {
  Singleton::OnCreate();
  if (isInstance()) UiSystem::afterLayout().Add(this, &Highlighter::FollowTargets);
}

Highlighter::Locator Highlighter::Fixed(Vec2 screenPos) {
  return [screenPos] { return Sighting{screenPos}; };
}

Highlighter::Locator Highlighter::InWorld(Ref<SceneObject> target) {
  // A label that hangs over the island has been projected already.
  if (target && target->GetComponent<Widget>()) return OnScreen(target);
  return [target]() -> std::optional<Sighting> {
    if (!target) return std::nullopt;
    const Vec2 position = Project(target->position());
    return Sighting{position, !IsUnderAnotherScreen(*target, position)};
  };
}

Highlighter::Locator Highlighter::OnScreen(Ref<SceneObject> target) {
  return [widget = target ? target->RequireComponent<Widget>() : nullptr]() -> std::optional<Sighting> {
    if (!widget) return std::nullopt;
    // A button of a screen that is on its way out no longer answers.
    const Ref<Popup> screen = widget->GetComponentInParent<Popup>();
    const bool isLeaving = screen && screen->isClosing();
    const Rect rect = widget->ScreenRect();
    return Sighting{
        rect.center(),
        widget->IsVisible() && !isLeaving && !IsUnderAnotherScreen(widget->object(), rect.center()),
        Vec2{rect.width, rect.height} / 2.0f};
  };
}

void Highlighter::CircleWorldTransform(Ref<SceneObject> target, int loops) {
  ShowCircle(InWorld(target), loops);
}

void Highlighter::CircleScreenPointTransform(Ref<SceneObject> target, int loops) {
  ShowCircle(OnScreen(target), loops);
}

void Highlighter::CircleScreenPointPosition(Vec2 screenPos, int loops) {
  ShowCircle(Fixed(screenPos), loops);
}

void Highlighter::CircleWorldPosition(Vec3 worldPos, int loops) {
  CircleScreenPointPosition(Project(worldPos), loops);
}

void Highlighter::CircleViewportPointPosition(Vec2 viewportPos) {
  CircleScreenPointPosition(FromViewport(viewportPos));
}

void Highlighter::FingerWorldTransform(Ref<SceneObject> target) { ShowFinger(InWorld(target)); }
void Highlighter::FingerScreenPointTransform(Ref<SceneObject> target) { ShowFinger(OnScreen(target)); }
void Highlighter::FingerScreenPointPosition(Vec2 screenPos) { ShowFinger(Fixed(screenPos)); }
void Highlighter::FingerWorldPosition(Vec3 worldPos) { FingerScreenPointPosition(Project(worldPos)); }
void Highlighter::FingerViewportPointPosition(Vec2 viewportPos) {
  FingerScreenPointPosition(FromViewport(viewportPos));
}

void Highlighter::HighlightCat(Cat& cat, std::string_view transformName, bool showFinger) {
  const Ref<SceneObject> part = cat.object().FindDescendant(transformName, Search::ActiveOnly);
  if (!part) return;
  CircleWorldTransform(part);
  if (showFinger) FingerWorldTransform(part);
  Log::Warning(Format("HighlightCatPart: {0}, transformName: {1}", cat.name(), transformName));
}

void Highlighter::ShowCircle(Locator locator, int loops) {
  StopCircle();
  const std::optional<Sighting> first = locator();
  if (!first) return;
  locateCircle = std::move(locator);
  if (dotSize == Vec2{0}) dotSize = circle->widget().size();
  // Round a long button or a row, or one that the pulsing circle would cross, rather than across its words:
  // a thin ring hugging it, drawn at its size, which only breathes.
  const Vec2 half = first->halfSize / Widget::PixelsPerUnit();
  const float diameter = 2 * (glm::length(half) + RingMarginUnits);
  const bool roundsTarget =
      half != Vec2{0} &&
      (half.x > LongTarget * half.y || half.y > LongTarget * half.x || diameter > dotSize.x * endScale);
  if (roundsTarget) {
    const Vec2 size = 2.0f * (half + Vec2{RingMarginUnits});
    circle->SetPicture(RingAround(size * Widget::PixelsPerUnit()));
    circle->widget().SetSize(size);
  } else {
    circle->SetSprite(Sprite::FromKey("Ui.circle"));
    circle->widget().SetSize(dotSize);
  }
  // A smaller button still starts inside the circle.
  const float spread = half == Vec2{0} ? 1 : std::max(1.0f, diameter / (dotSize.x * startScale));
  const float from = roundsTarget ? 1 : startScale * spread;
  const float to = roundsTarget ? RingBreath : endScale * spread;
  const auto pulse = [this, from, to](float share) {
    circle.object().SetLocalScale(Lerp(from, to, share));
    // It keeps its colour until it has nearly grown, so that a glance never misses it.
    circle->SetColor(glm::mix(PulseStart, PulseEnd, share * share * share));
  };
  pulse(0);
  circle.SetActive(true);
  circleHighlightSeq = Tween::Over(this, PulseSeconds, pulse).SetEase(Ease::Linear).SetLoops(loops);
  FollowTargets();
}

void Highlighter::ShowFinger(Locator locator) {
  locateFinger = std::move(locator);
  finger.SetActive(locateFinger().has_value());
  FollowTargets();
}

std::optional<Highlighter::Sighting> Highlighter::TargetSighting() const {
  const Locator& locate = finger.object().activeSelf()   ? locateFinger
                          : circle.object().activeSelf() ? locateCircle
                                                         : Locator{};
  std::optional<Sighting> sighting = locate ? locate() : std::nullopt;
  if (sighting && !sighting->isInSight) sighting.reset();
  return sighting;
}

std::optional<Vec2> Highlighter::TargetPosition() const {
  const std::optional<Sighting> sighting = TargetSighting();
  return sighting ? std::optional(sighting->position) : std::nullopt;
}

bool Highlighter::IsOnTarget(Vec2 screenPos) const {
  const std::optional<Sighting> sighting = TargetSighting();
  if (!sighting) return false;
  const float unit = Widget::PixelsPerUnit();
  if (sighting->halfSize == Vec2{0})
    return glm::distance(screenPos, sighting->position) <= NearWorldTargetUnits * unit;
  const Vec2 offset = glm::abs(screenPos - sighting->position);
  return glm::all(glm::lessThanEqual(offset, sighting->halfSize + Vec2{NearButtonUnits * unit}));
}

void Highlighter::HoldBackTouch() {
  tapShield.SetActive(true);
  StartRoutine(shieldRoutine, LowerShieldOnLift());
}

// A finger lifted in this frame is still listed, so the shield is there when the release is read.
Routine Highlighter::LowerShieldOnLift() {
  while (!Input::Touches().empty()) co_await NextFrame();
  tapShield.SetActive(false);
}

void Highlighter::StopCircle() {
  circleHighlightSeq.Kill();
  circle.SetActive(false);
}

void Highlighter::StopAll() {
  StopCircle();
  StopFinger();
}

void Highlighter::FollowTargets() {
  if (circle.object().activeSelf()) Place(circle->widget(), locateCircle);
  if (!finger.object().activeSelf()) return;
  const std::optional<Sighting> sighting = Place(*finger, locateFinger);
  // The finger stays on the target's middle, where a tap lands, but the hand is drawn against the target's
  // corner, so that it hides no price or label written on it.
  if (sighting) {
    // A cat or a gift on the island is taken to be about this big, so that the hand leaves it in view.
    const Vec2 half = sighting->halfSize == Vec2{0} ? Vec2{WorldTargetHalfUnits}
                                                    : sighting->halfSize / Widget::PixelsPerUnit();
    finger->SetProperty("halfWidth", double{half.x});
    finger->SetProperty("halfHeight", double{half.y});
  }
  const Vec2 middle = finger->ScreenPosition();
  finger->SetProperty("roomRight",
                      double{(static_cast<float>(Screen::Width()) - middle.x) / Widget::PixelsPerUnit()});
  finger->SetProperty("roomBelow", double{middle.y / Widget::PixelsPerUnit()});
}

std::optional<Highlighter::Sighting> Highlighter::Place(Widget& marker, const Locator& locate) {
  std::optional<Sighting> sighting = locate();
  if (!sighting) return sighting;
  marker.SetScreenPosition(sighting->position);
  marker.SetAlpha(sighting->isInSight ? 1 : 0);
  return sighting;
}

}  // namespace pt
