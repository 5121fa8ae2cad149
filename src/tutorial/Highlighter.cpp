#include "tutorial/Highlighter.h"

#include <array>
#include <limits>
#include <optional>

#include "cats/Cat.h"
#include "platform/base/Format.h"
#include "platform/camera/Camera.h"
#include "platform/input/Input.h"
#include "platform/input/Screen.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/PointerRouter.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"
#include "ui/hud/MainUI.h"
#include "ui/hud/TouchBlocker.h"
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
// How far, in layout units, the ring round a button grows out as it breathes.
constexpr float RingBreathUnits = 6;
// Where there is little room round a button, a thinner ring hugs it closer, to pass between its words and its
// neighbour's.
constexpr float ThinRingInkUnits = 7;
// How many times the room of its words a tile that holds them may take, to be ringed in their place.
constexpr float LargestHolder = 6;
// How much deeper over words a squarer or thinner ring may lie than the one before it and still not be taken,
// summed along its line.
constexpr float NegligibleDepthUnits = 1;
// A ring is drawn again when its button has grown or shrunk by this much.
constexpr float RingRedrawUnits = 2;
// The words are looked for again every so many frames.
constexpr int64_t WordsEveryFrames = 8;
// For about a second after the hand is shown, the screen it is on may still be opening and filling in.
constexpr int64_t SettlingFrames = 60;
// A pose or a ring that covers less than this much more of the words than the one shown, in square layout
// units, is not worth a jump.
constexpr float WorthAJump = 400;
// The ring's line, and the butter inside it, in layout units.
constexpr float RingInkUnits = 12;
constexpr float RingButterUnits = 7;
constexpr Color Ink{0x5B / 255.0f, 0x46 / 255.0f, 0x36 / 255.0f, 1};
constexpr Color Butter{1, 0xD6 / 255.0f, 0x6B / 255.0f, 1};

Vec2 Project(Vec3 worldPos) { return Camera::Main()->WorldToScreenPoint(worldPos); }

Vec2 FromViewport(Vec2 viewportPos) { return Camera::ViewportToScreenPoint({viewportPos, 0}); }

Rect Around(const Rect& a, const Rect& b) {
  if (b.width <= 0 || b.height <= 0) return a;
  const float left = std::min(a.x, b.x);
  const float bottom = std::min(a.y, b.y);
  return {left, bottom, std::max(a.x + a.width, b.x + b.width) - left,
          std::max(a.y + a.height, b.y + b.height) - bottom};
}

// A pointer drawn over a screen that hides its target would seem to mean something on that screen. While a
// screen opens, the cover that holds back touches lies over everything, and the screen is looked for under
// it.
bool IsUnderAnotherScreen(const SceneObject& target, Vec2 screenPos) {
  const Ref<Widget> top = TouchBlocker::SeenAt(screenPos);
  const Ref<Popup> screen = top ? top->GetComponentInParent<Popup>() : nullptr;
  return screen && !target.IsChildOf(screen->object());
}

// The HUD and the screens, as against the labels that hang over the island.
bool IsOnAScreen(const Widget& widget) {
  return widget.GetComponentInParent<Popup>() || widget.GetComponentInParent<MainUI>();
}

// A point of the island is in sight when it lies on the screen with nothing drawn over it: no screen, none of
// the HUD, and no label hanging over the island, such as a balloon, which would take the tap meant for what
// lies under it. A pointer at anything else would point at what the player can't reach.
bool IsWorldPointInSight(Vec2 screenPos) {
  const Rect screen{0, 0, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
  if (!screen.Contains(screenPos)) return false;
  // The pointer's own ring and hand, where they hang over the island, are not in its way.
  const Ref<Widget> top = PointerRouter::WidgetAt(screenPos);
  if (top && (IsOnAScreen(*top) || !top->GetComponentInParent<Highlighter>())) return false;
  // The HUD's words, such as the gold earned a second, take no taps but hide what lies under them all the
  // same.
  const Ref<MainUI> hud = MainUI::Find();
  if (!hud) return true;
  for (const Ref<Text>& words : hud->object().GetComponentsInChildren<Text>()) {
    const Ref<Widget> shown = words->object().GetComponent<Widget>();
    if (shown && shown->IsVisible() && !words->text().empty() && shown->ScreenRect().Contains(screenPos))
      return false;
  }
  return true;
}

// How much of a pixel lies between the two distances from an edge.
float Band(float distance, float inner, float outer) {
  return std::clamp(std::min(distance - inner, outer - distance) + 0.5f, 0.0f, 1.0f);
}

// A ring with corners of that radius and a line that wide, hugging the inside of a picture of that many
// pixels: ink, with butter along its middle, as the circle's picture is drawn.
Picture RingAround(Vec2 pixels, float cornerPixels, float inkPixels) {
  const int width = std::max(1, RoundToInt(pixels.x));
  const int height = std::max(1, RoundToInt(pixels.y));
  Picture ring{width, height, std::vector<std::uint8_t>(static_cast<size_t>(width) * height * 4)};
  const float ink = inkPixels;
  const float butter = inkPixels * RingButterUnits / RingInkUnits;
  const Vec2 half{width / 2.0f, height / 2.0f};
  const float radius = std::clamp(cornerPixels, ink, std::min(half.x, half.y));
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

// Points along the middle of a ring's line, round a button of that half size, from its middle, in layout
// units.
// Close enough together that no word slips between two of them.
constexpr float RingPointSpacingUnits = 6;

std::vector<Vec2> RingPoints(Vec2 half, float margin, float corner, float ink) {
  const Vec2 outer = half + Vec2{margin};
  const float radius = std::clamp(corner, ink, std::min(outer.x, outer.y)) - ink / 2;
  const Vec2 straight = outer - Vec2{ink / 2} - Vec2{radius};
  const auto steps = [](float length) {
    return std::max(1, static_cast<int>(length / RingPointSpacingUnits));
  };
  const int perCorner = steps(glm::half_pi<float>() * radius);
  const int across = steps(2 * straight.x);
  const int down = steps(2 * straight.y);
  std::vector<Vec2> points;
  for (const Vec2& quarter : {Vec2{1, 1}, Vec2{-1, 1}, Vec2{-1, -1}, Vec2{1, -1}}) {
    const Vec2 centre = straight * quarter;
    for (int step = 0; step <= perCorner; ++step) {
      const float angle = glm::half_pi<float>() * static_cast<float>(step) / static_cast<float>(perCorner);
      points.push_back(centre + radius * quarter * Vec2{std::cos(angle), std::sin(angle)});
    }
    for (int step = 1; step < across; ++step)
      points.push_back(quarter * Vec2{Lerp(straight.x, -straight.x, static_cast<float>(step) / across),
                                      straight.y + radius});
    for (int step = 1; step < down; ++step)
      points.push_back(quarter * Vec2{straight.x + radius,
                                      Lerp(straight.y, -straight.y, static_cast<float>(step) / down)});
  }
  return points;
}

// The hand drawn with its tip at the origin, pointing up, as round patches in layout units with y down. It
// bobs along its length, which the patches allow for.
constexpr Highlighter::Patch HandShape[] = {
    {{0, 40}, 26}, {{0, 100}, 28}, {{-10, 150}, 62}, {{45, 150}, 62}, {{25, 200}, 40},
};

// Where the fingertip may touch a target of that half size, and how the hand then lies: from below on the
// right, as it is best read, then on the left, leaning over, from the sides and from above; then the same at
// the very corners, for a target with words near its own; and last straight up or down, and from a side with
// the fingertip well on the target, for one at the edge of the screen with no room beside it.
constexpr std::pair<Vec2, float> HandPoses[] = {
    {{0.7f, 0.7f}, -27},   {{-0.7f, 0.7f}, 27},   {{0.7f, 0.7f}, -62},    {{-0.7f, 0.7f}, 62},
    {{0.9f, 0}, -100},     {{-0.9f, 0}, 100},     {{0.7f, -0.7f}, 207},   {{-0.7f, -0.7f}, 153},
    {{0.95f, 0.95f}, -27}, {{-0.95f, 0.95f}, 27}, {{0.95f, -0.95f}, 207}, {{-0.95f, -0.95f}, 153},
    {{0, 0.9f}, 0},        {{0, -0.9f}, 180},     {{-0.5f, 0}, 100},      {{0.5f, 0}, -100},
};

// The patches of a hand posed so, and drawn at that share of its size, on the screen, in pixels.
std::vector<Highlighter::Patch> HandOnScreen(Vec2 targetPixels, Vec2 tip, float turn, float scale = 1) {
  const float unit = Widget::PixelsPerUnit();
  const float angle = glm::radians(turn);
  const float cos = std::cos(angle);
  const float sin = std::sin(angle);
  std::vector<Highlighter::Patch> patches;
  for (const Highlighter::Patch& patch : HandShape) {
    const Vec2 turned{patch.middle.x * cos - patch.middle.y * sin,
                      patch.middle.x * sin + patch.middle.y * cos};
    const Vec2 down = tip + scale * turned;
    patches.push_back({targetPixels + Vec2{down.x, -down.y} * unit, scale * patch.radius * unit});
  }
  return patches;
}

// How much of the words a round patch lies over, and of it off the screen, in square pixels. A hand that
// comes in from beyond the edge looks natural enough, so only its fingertip must be on the screen.
constexpr float PalmOffScreen = 0.05f;
// Words hidden are worse than a hand cut off by the edge.
constexpr float WordsWeigh = 8;

// A hand over another button reads as pointing at it, which is nearly as bad as hiding words.
constexpr float ControlsWeigh = 6;

float Overlap(const Highlighter::Patch& patch, const Rect& rect) {
  const float across = std::min(patch.middle.x + patch.radius, rect.x + rect.width) -
                       std::max(patch.middle.x - patch.radius, rect.x);
  const float down = std::min(patch.middle.y + patch.radius, rect.y + rect.height) -
                     std::max(patch.middle.y - patch.radius, rect.y);
  return std::max(across, 0.0f) * std::max(down, 0.0f);
}

float Covered(const Highlighter::Patch& patch, const std::vector<Rect>& words, float offScreen = 1) {
  float covered = 0;
  for (const Rect& rect : words) covered += Overlap(patch, rect);
  const float side = 2 * patch.radius;
  const Rect screen{0, 0, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
  return WordsWeigh * covered + offScreen * (side * side - Overlap(patch, screen));
}

float HandCovers(const std::vector<Highlighter::Patch>& hand, const std::vector<Rect>& words,
                 const std::vector<Rect>& controls = {}) {
  float covered = 0;
  for (size_t index = 0; index < hand.size(); ++index) {
    covered += Covered(hand[index], words, index == 0 ? 1 : PalmOffScreen);
    for (const Rect& control : controls) covered += ControlsWeigh * Overlap(hand[index], control);
  }
  return covered;
}

// The buttons in sight other than the one pointed at and what holds it, on the screens rather than over the
// island, greyed ones too: a hand on any of them reads as pointing at it. A screen's backdrop, which takes a
// tap anywhere, is no button to keep off, nor is one that another screen covers.
std::vector<Rect> ControlsBeside(Vec2 target) {
  const float screenArea = static_cast<float>(Screen::Width()) * static_cast<float>(Screen::Height());
  std::vector<Rect> found;
  for (const Ref<Button>& button : FindAllOfType<Button>()) {
    const Ref<Widget> widget = button->object().GetComponent<Widget>();
    if (!widget || !widget->IsVisible() || !IsOnAScreen(*widget)) continue;
    const Rect rect = widget->ScreenRect();
    if (rect.width * rect.height > screenArea / 4 || rect.Contains(target)) continue;
    // A button that another screen covers is out of sight; one whose own screen lays a face over it, as a
    // lock over a button not yet open, is still there to be mistaken for the target.
    const Ref<Widget> top = TouchBlocker::SeenAt(rect.center());
    if (top && !top->object().IsChildOf(button->object()) &&
        top->GetComponentInParent<Popup>() != widget->GetComponentInParent<Popup>())
      continue;
    found.push_back(rect);
  }
  // A bar that shows how far something has come, and the tick beside it, answer whether a thing is done
  // yet: a hand on them hides the answer as surely as one on words.
  for (const Ref<Image>& mark : FindAllOfType<Image>()) {
    const std::string& name = mark->object().name();
    if (name != "progressImage" && name != "checkImage") continue;
    const Ref<Widget> widget = mark->object().GetComponent<Widget>();
    if (!widget || !widget->IsVisible() || !IsOnAScreen(*widget)) continue;
    const Rect rect = widget->ScreenRect();
    const Ref<Widget> top = TouchBlocker::SeenAt(rect.center());
    if (top && top->GetComponentInParent<Popup>() != widget->GetComponentInParent<Popup>()) continue;
    found.push_back(rect);
  }
  return found;
}

// How much of the hand must lie on the screen for it to be shown; a fingertip peeping in from the edge reads
// as nothing at all.
constexpr float HandInSight = 0.5f;
// A pose in sight is taken over one that leaves the hand mostly beyond the edge when it hides no more than
// this much more, in square layout units weighed as in HandCovers.
constexpr float HandWorthShowing = 1500;
// The sizes the hand is drawn at, from its own: a smaller one fits between the buttons round a target in a
// corner.
constexpr std::array HandScales{1.0f, 0.75f, 0.6f};

// How much of the hand lies on the screen, as a share of all of it.
float ShareOnScreen(const std::vector<Highlighter::Patch>& hand) {
  const Rect screen{0, 0, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
  float all = 0, seen = 0;
  for (const Highlighter::Patch& patch : hand) {
    all += 4 * patch.radius * patch.radius;
    seen += Overlap(patch, screen);
  }
  return all > 0 ? seen / all : 0;
}

// How far a line through those points, that wide each side of them, lies over the words: a line that only
// touches their edge counts for nothing, one that cuts across a corner of them for the depth of the cut.
float DepthOnWords(const std::vector<Vec2>& points, const std::vector<Rect>& words, float reach) {
  float depth = 0;
  for (const Vec2& point : points) {
    float deepest = 0;
    for (const Rect& rect : words) {
      const Vec2 nearest =
          glm::clamp(point, Vec2{rect.x, rect.y}, Vec2{rect.x + rect.width, rect.y + rect.height});
      deepest = std::max(deepest, reach - glm::distance(nearest, point));
    }
    depth += deepest;
  }
  return depth;
}

}  // namespace

// The "!" on a badge is a mark rather than words, and a ring may pass over its edge.
bool Highlighter::IsMark(std::string_view words) { return words == "!"; }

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
    return Sighting{position, IsWorldPointInSight(position)};
  };
}

Highlighter::Locator Highlighter::OnScreen(Ref<SceneObject> target) {
  Ref<Widget> shown = target ? target->RequireComponent<Widget>() : nullptr;
  // Words are shown by what holds them, such as a tile or a ribbon: a ring hugging the words alone would
  // cross the caption beside them. Not by a whole screen, though.
  if (shown && shown->GetComponent<Text>() && target->parent()) {
    const Ref<Widget> holder = target->parent()->GetComponent<Widget>();
    const Rect words = shown->ScreenRect();
    const Rect around = holder ? holder->ScreenRect() : Rect{};
    if (holder && around.width * around.height <= LargestHolder * words.width * words.height) shown = holder;
  }
  // A ring follows the rounding of a box's corners.
  float corner = 0;
  try {
    if (shown) corner = static_cast<float>(shown->NumberProperty("radius"));
  } catch (const std::invalid_argument&) {
    corner = 0;
  }
  return [widget = shown, corner]() -> std::optional<Sighting> {
    if (!widget) return std::nullopt;
    // A button of a screen that is on its way out no longer answers.
    const Ref<Popup> screen = widget->GetComponentInParent<Popup>();
    const bool isLeaving = screen && screen->isClosing();
    // Its words may stand out past its edges, as on a tag, and the ring and the hand go round those too.
    Rect rect = widget->ScreenRect();
    for (const Text::Seen& words : Text::WordsWithin(*widget)) rect = Around(rect, words.ink);
    return Sighting{
        rect.center(),
        widget->IsVisible() && !isLeaving && !IsUnderAnotherScreen(widget->object(), rect.center()),
        Vec2{rect.width, rect.height} / 2.0f, corner};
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
  // A button or a row is ringed, hugging it so closely that the ring crosses neither its words nor its
  // neighbours'; it only breathes. The pulsing circle is for a point or a thing on the island.
  ringHalf.reset();
  if (first->halfSize != Vec2{0}) {
    ringHalf = first->halfSize / Widget::PixelsPerUnit();
    DrawRing(*ringHalf, ChooseRing(*first, WordsInSight()));
  } else {
    circle->SetSprite(Sprite::FromKey("Ui.circle"));
    circle->widget().SetSize(dotSize);
  }
  const auto pulse = [this](float share) {
    circle.object().SetLocalScale(ringHalf ? Lerp(1.0f, ringTo, share) : Lerp(startScale, endScale, share));
    // It keeps its colour until it has nearly grown, so that a glance never misses it.
    circle->SetColor(glm::mix(PulseStart, PulseEnd, share * share * share));
  };
  pulse(0);
  circle.SetActive(true);
  circleHighlightSeq = Tween::Over(this, PulseSeconds, pulse).SetEase(Ease::Linear).SetLoops(loops);
  wordsLookedAt = -1;
  shownAt = Time::FrameCount();
  FollowTargets();
}

void Highlighter::DrawRing(Vec2 half, RingShape shape) {
  ringShape = shape;
  const Vec2 size = 2.0f * (half + Vec2{shape.margin});
  const float unit = Widget::PixelsPerUnit();
  circle->SetPicture(RingAround(size * unit, shape.corner * unit, shape.ink * unit));
  circle->widget().SetSize(size);
  ringTo = 1 + 2 * RingBreathUnits / std::max(size.x, size.y);
}

Highlighter::RingShape Highlighter::ChooseRing(const Sighting& target, const std::vector<Rect>& words) {
  const Vec2 half = target.halfSize / Widget::PixelsPerUnit();
  const float round = std::min(half.x, half.y);
  // As round as the button's own corners first, or as round as it can be, then squarer; then thinner and
  // closer. Its line lies just outside the button, and so outside the button's own words.
  const float own = target.corner > 0 ? std::min(target.corner, round) : round;
  const RingShape shapes[] = {
      {RingMarginUnits, own + RingMarginUnits, RingInkUnits},
      {RingMarginUnits, round + RingMarginUnits, RingInkUnits},
      {RingMarginUnits, round / 2 + RingMarginUnits, RingInkUnits},
      {RingMarginUnits, RingInkUnits, RingInkUnits},
      {ThinRingInkUnits, round + ThinRingInkUnits, ThinRingInkUnits},
      {ThinRingInkUnits, ThinRingInkUnits, ThinRingInkUnits},
  };
  const float unit = Widget::PixelsPerUnit();
  RingShape best = shapes[0];
  float least = std::numeric_limits<float>::max();
  for (const RingShape& shape : shapes) {
    // It breathes out and back, so both ends of the breath count.
    const Vec2 size = 2.0f * (half + Vec2{shape.margin});
    const float breath = 1 + 2 * RingBreathUnits / std::max(size.x, size.y);
    float onWords = 0;
    for (const float scale : {1.0f, breath}) {
      std::vector<Vec2> points = RingPoints(half, shape.margin, shape.corner, shape.ink);
      for (Vec2& point : points) point = target.position + Vec2{point.x, -point.y} * unit * scale;
      onWords += DepthOnWords(points, words, shape.ink / 2 * unit);
    }
    if (onWords < least - NegligibleDepthUnits * unit) {
      least = onWords;
      best = shape;
    }
  }
  return best;
}

Highlighter::HandPose Highlighter::ChooseHandPose(const Sighting& target, const std::vector<Rect>& words,
                                                  const std::vector<Rect>& controls) {
  // A cat or a gift on the island is taken to be about this big, so that the hand leaves it in view.
  const Vec2 half =
      target.halfSize == Vec2{0} ? Vec2{WorldTargetHalfUnits} : target.halfSize / Widget::PixelsPerUnit();
  const float squareUnit = Widget::PixelsPerUnit() * Widget::PixelsPerUnit();
  // What the hand would hide at its best, mostly beyond the edge of the screen if need be.
  float least = std::numeric_limits<float>::max();
  HandPose best;
  std::optional<HandPose> shown;
  float shownCovers = least;
  for (const float scale : HandScales) {
    std::optional<HandPose> bestInSight;
    float leastInSight = std::numeric_limits<float>::max();
    for (const auto& [corner, turn] : HandPoses) {
      const HandPose pose{corner * half, turn, scale};
      const std::vector<Patch> hand = HandOnScreen(target.position, pose.tip, pose.turn, pose.scale);
      const float covered = HandCovers(hand, words, controls);
      if (ShareOnScreen(hand) >= HandInSight && covered < leastInSight) {
        leastInSight = covered;
        bestInSight = pose;
      }
      if (scale == HandScales[0] && covered < least) {
        least = covered;
        best = pose;
      }
    }
    // A hand that lies in sight and hides next to nothing shows the way best; a smaller one is tried where
    // every pose of the whole hand would hide much.
    if (bestInSight && leastInSight - least <= HandWorthShowing * squareUnit) return *bestInSight;
    if (bestInSight && leastInSight < shownCovers) {
      shownCovers = leastInSight;
      shown = bestInSight;
    }
  }
  // The lesson asks for the hand, so it is shown even where it must hide a little.
  return shown.value_or(best);
}

std::vector<Rect> Highlighter::WordsInSight() {
  std::vector<Rect> found;
  for (const Text::Seen& seen : Text::WordsOnScreen()) {
    if (!IsMark(seen.words)) found.push_back(seen.ink);
  }
  return found;
}

std::vector<Highlighter::Patch> Highlighter::RingLine() const {
  if (!circle.object().activeSelf() || !ringHalf) return {};
  const Vec2 middle = circle->widget().ScreenPosition();
  const float scale = circle.object().transform().localScale().x * Widget::PixelsPerUnit();
  std::vector<Patch> line;
  for (const Vec2& point : RingPoints(*ringHalf, ringShape.margin, ringShape.corner, ringShape.ink))
    line.push_back({middle + Vec2{point.x, -point.y} * scale, ringShape.ink / 2 * scale});
  return line;
}

std::vector<Highlighter::Patch> Highlighter::HandPatches() const {
  if (!finger.object().activeSelf() || (handBeyondEdge && circle.object().activeSelf())) return {};
  return HandOnScreen(finger->ScreenPosition(), handPose.tip, handPose.turn, handPose.scale);
}

void Highlighter::ShowFinger(Locator locator) {
  locateFinger = std::move(locator);
  finger.SetActive(locateFinger().has_value());
  wordsLookedAt = -1;
  shownAt = Time::FrameCount();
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

std::optional<Rect> Highlighter::TargetArea() const {
  const std::optional<Sighting> sighting = TargetSighting();
  if (!sighting) return std::nullopt;
  const Vec2 corner = sighting->position - sighting->halfSize;
  return Rect{corner.x, corner.y, 2 * sighting->halfSize.x, 2 * sighting->halfSize.y};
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
  const bool isCircleOn = circle.object().activeSelf();
  const bool isFingerOn = finger.object().activeSelf();
  const std::optional<Sighting> circled = isCircleOn ? Place(circle->widget(), locateCircle) : std::nullopt;
  const std::optional<Sighting> fingered = isFingerOn ? Place(*finger, locateFinger) : std::nullopt;
  if (!circled && !fingered) return;
  // A target moving towards the edge can take the hand past it between two looks at the words.
  if (fingered) {
    handBeyondEdge = ShareOnScreen(HandOnScreen(fingered->position, handPose.tip, handPose.turn,
                                                handPose.scale)) < HandInSight;
    if (circled && handBeyondEdge) finger->SetAlpha(0);
  }
  // A button on a screen that is still opening grows, and the ring with it.
  if (circled && ringHalf) {
    const Vec2 half = circled->halfSize / Widget::PixelsPerUnit();
    if (glm::any(glm::greaterThan(glm::abs(half - *ringHalf), Vec2{RingRedrawUnits}))) {
      ringHalf = half;
      DrawRing(half, ringShape);
    }
  }
  // The words round the target move as screens open and lists scroll, so the ring and the hand are fitted
  // to them again now and then; only a clear gain is worth a jump.
  const int64_t frame = Time::FrameCount();
  const bool isFirstLook = wordsLookedAt < 0;
  const bool isSettling = frame - shownAt < SettlingFrames;
  if (!isFirstLook && !isSettling && frame - wordsLookedAt < WordsEveryFrames) return;
  const float framesSince = static_cast<float>(std::max<int64_t>(1, frame - wordsLookedAt));
  wordsLookedAt = frame;
  const std::vector<Rect> lastWords = std::exchange(words, WordsInSight());
  const float squareUnit = Widget::PixelsPerUnit() * Widget::PixelsPerUnit();
  if (circled && ringHalf) {
    // Words that are passing by, such as those of a banner rising behind the dock, are gone before the ring
    // would have been worth changing for them: it keeps clear of those that move less than a pixel a frame.
    std::vector<Rect> still;
    for (const Rect& rect : words) {
      const bool stayed = std::ranges::any_of(lastWords, [&](const Rect& last) {
        return glm::distance(Vec2{last.x, last.y}, Vec2{rect.x, rect.y}) < framesSince;
      });
      if (stayed || isFirstLook) still.push_back(rect);
    }
    const RingShape shape = ChooseRing(*circled, still);
    if (shape != ringShape) DrawRing(*ringHalf, shape);
  }
  if (!fingered) return;
  const std::vector<Rect> controls = ControlsBeside(fingered->position);
  const HandPose pose = ChooseHandPose(*fingered, words, controls);
  const auto cover = [&](const HandPose& candidate) {
    return HandCovers(HandOnScreen(fingered->position, candidate.tip, candidate.turn, candidate.scale), words,
                      controls) /
           squareUnit;
  };
  if (isFirstLook || (pose != handPose && cover(handPose) - cover(pose) > WorthAJump)) handPose = pose;
  // Only a fingertip peeping in from the edge reads as nothing at all: a button at the edge of a narrow
  // screen, with other buttons and words on its other sides, is better shown by its ring.
  handBeyondEdge = ShareOnScreen(HandOnScreen(fingered->position, handPose.tip, handPose.turn,
                                              handPose.scale)) < HandInSight;
  if (circled && handBeyondEdge) finger->SetAlpha(0);
  finger->SetProperty("tipX", double{handPose.tip.x});
  finger->SetProperty("tipY", double{handPose.tip.y});
  finger->SetProperty("turn", double{handPose.turn});
  finger->SetProperty("reach", double{handPose.scale});
}

std::optional<Highlighter::Sighting> Highlighter::Place(Widget& marker, const Locator& locate) {
  std::optional<Sighting> sighting = locate();
  if (!sighting) return sighting;
  marker.SetScreenPosition(sighting->position);
  marker.SetAlpha(sighting->isInSight ? 1 : 0);
  return sighting;
}

}  // namespace pt
