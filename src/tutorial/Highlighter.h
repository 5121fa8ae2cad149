#pragma once

// Shows the player where to tap, with a pulsing circle and a finger. The two are independent, there is one of
// each, and a new request replaces the last. They take no touches.

#include <functional>
#include <optional>
#include <vector>

#include "foundation/singletons/Singleton.h"
#include "platform/ui/Image.h"

namespace pt {

class Cat;

class Highlighter : public Singleton<Highlighter> {
 public:
  float startScale = 2;
  float endScale = 4;

  RECORD_FIELDS(startScale, endScale)

  // A circle that has pulsed its last is invisible, but still on.
  bool IsOn() const { return circle.object().activeSelf() || finger.object().activeSelf(); }
  // The hand is on, but left out, as it would stand mostly beyond the edge of the screen: the ring alone
  // shows the button.
  bool IsHandLeftOut() const {
    return finger.object().activeSelf() && circle.object().activeSelf() && handBeyondEdge;
  }

  // These follow their target, and stay where it was once it is gone.
  void CircleWorldTransform(Ref<SceneObject> target, int loops = Tween::Forever);
  void CircleScreenPointTransform(Ref<SceneObject> target, int loops = Tween::Forever);
  void FingerWorldTransform(Ref<SceneObject> target);
  void FingerScreenPointTransform(Ref<SceneObject> target);
  void HighlightCat(Cat& cat, std::string_view transformName, bool showFinger);

  // These stay put.
  void CircleScreenPointPosition(Vec2 screenPos, int loops = Tween::Forever);
  void CircleWorldPosition(Vec3 worldPos, int loops = Tween::Forever);
  void CircleViewportPointPosition(Vec2 viewportPos);
  void FingerScreenPointPosition(Vec2 screenPos);
  void FingerWorldPosition(Vec3 worldPos);
  void FingerViewportPointPosition(Vec2 viewportPos);

  // Whether a tap there lands on what the finger, or else the circle, shows. Near a world object counts.
  bool IsOnTarget(Vec2 screenPos) const;
  // Where that target is on the screen, while it is in sight.
  std::optional<Vec2> TargetPosition() const;
  // And what it covers there, in pixels; a point for a thing on the island.
  std::optional<Rect> TargetArea() const;
  // Where the ring's line runs and the hand lies on the screen, in pixels, as round patches that together
  // cover them. Empty while each is off.
  struct Patch {
    Vec2 middle;
    float radius = 0;
  };
  std::vector<Patch> RingLine() const;
  std::vector<Patch> HandPatches() const;
  static bool IsMark(std::string_view words);

  // Keeps the finger that is down now from reaching anything under it, until it is lifted.
  void HoldBackTouch();

  void StopCircle();
  void StopFinger() { finger.SetActive(false); }
  void StopAll();

  // Has the circle drawn with a screen, and no longer over everything.
  void ChangeCircleParent(Ref<SceneObject> parent) { circle.object().SetParent(parent, Keep::LocalPose); }
  void RevertCircleParent() { ChangeCircleParent(&object()); }

 protected:
  void OnCreate() override;

 private:
  struct Sighting {
    Vec2 position;
    // False while the target has faded out, or lies under a screen.
    bool isInSight = true;
    // Half the target's width and height on the screen; none for a point or a world object.
    Vec2 halfSize{0};
    // The rounding of its corners, in layout units, when it has any.
    float corner = 0;
  };
  // Gives nothing once the target is gone.
  using Locator = std::function<std::optional<Sighting>()>;

  static Locator Fixed(Vec2 screenPos);
  static Locator InWorld(Ref<SceneObject> target);
  static Locator OnScreen(Ref<SceneObject> target);
  // A ring round a button: how far out from it, how round its corners are and how wide its line, in layout
  // units.
  struct RingShape {
    float margin = 0;
    float corner = 0;
    float ink = 0;
    bool operator==(const RingShape&) const = default;
  };
  // Where the fingertip touches the target, from its middle, and how the hand is turned, in layout units and
  // degrees clockwise.
  struct HandPose {
    Vec2 tip{0};
    float turn = 0;
    // Of the hand's own size.
    float scale = 1;
    bool operator==(const HandPose&) const = default;
  };

  static std::optional<Sighting> Place(Widget& marker, const Locator& locate);
  std::optional<Sighting> TargetSighting() const;
  // Where the words on the screen are, in pixels, but for the pointer's own.
  static std::vector<Rect> WordsInSight();
  static RingShape ChooseRing(const Sighting& target, const std::vector<Rect>& words);
  static HandPose ChooseHandPose(const Sighting& target, const std::vector<Rect>& words,
                                 const std::vector<Rect>& controls = {});
  void DrawRing(Vec2 half, RingShape shape);

  void ShowCircle(Locator locator, int loops);
  void ShowFinger(Locator locator);
  void FollowTargets();
  Routine LowerShieldOnLift();

  Bound<Image> circle{this, "circle"};
  Bound<Widget> finger{this, "finger"};
  Bound<Widget> tapShield{this, "tapShield"};
  // The circle's size in the layout, for a target that is a point.
  Vec2 dotSize{0};
  // The button that the ring is drawn round, in layout units, and how; none for the pulsing circle.
  std::optional<Vec2> ringHalf;
  RingShape ringShape;
  float ringTo = 1;
  HandPose handPose;
  // Where every way of posing the hand leaves it beyond the edge of the screen, the ring points alone.
  bool handBeyondEdge = false;
  // The words are looked for again a few times a second, as screens move.
  int64_t wordsLookedAt = -1;
  // While what is pointed at has only just been shown, as its screen opens, they are looked for every frame.
  int64_t shownAt = 0;
  std::vector<Rect> words;
  Locator locateCircle;
  Locator locateFinger;
  Tween circleHighlightSeq;
  RoutineHandle shieldRoutine;
};

}  // namespace pt
