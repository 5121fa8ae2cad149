// Components for the developers' test scenes, each acting when its scene makes it and every frame after:
// the scene's own game data, a camera test on the F keys, a coin that flies along the screen on the right
// bracket key, an object that wanders, a reward granted on the O key, and the first island hidden for tests
// of the jump between islands; and three that test scenes hold as markers.

#include <map>
#include <numbers>

#include "cats/Cat.h"
#include "cats/CatManager.h"
#include "cats/animation/CatAnimator.h"
#include "core/boot/GameDataManager.h"
#include "foundation/catalogue/RewardBoxData.h"
#include "foundation/player/PlayData.h"
#include "foundation/save/CatData.h"
#include "foundation/singletons/Singleton.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/camera/Camera.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/input/Input.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Templates.h"
#include "platform/scene/Tween.h"
#include "platform/ui/Widget.h"
#include "ui/popups/PopupManager.h"
#include "world/boats/Boat.h"
#include "world/boats/BoatManager.h"

namespace pt {
namespace {

// The first cat object of the scene.
Ref<Cat> FirstCat() {
  const std::vector<Ref<Cat>> cats = FindAllOfType<Cat>(Search::ActiveOnly);
  return cats.empty() ? nullptr : cats.front();
}

// The scene's single manager: the game data that its other components read. The T key runs the animator
// test on a cat of its own, which only shows itself and has no behaviour to start other animations.
class TestManager : public Singleton<TestManager> {
 public:
  static Ref<Cat> RandomCat() { return FirstCat(); }

 protected:
  void OnUpdate() override {
    if (!Input::KeyDown(Key::T)) return;
    if (!animatorTestCat)
      animatorTestCat = CatManager::SpawnRenderOnlyCat(std::make_shared<CatData>("ashort"), &object(), false);
    if (animatorTestCat) animatorTestCat->animator->StartRoutine(animatorTestCat->animator->TestAI());
  }
  void OnCreate() override {
    Singleton<TestManager>::OnCreate();
    if (Instance().get() != this) return;
    if (const Ref<GameDataManager> data = GameDataManager::Instance()) data->Init();
  }

 private:
  Ref<Cat> animatorTestCat;
};

REGISTER_COMPONENT(TestManager);

// F1 films the last boat, F2 the cat at catIndex, F3 the centre, from further off.
class cinemaController : public Component {
 public:
  Vec3 outfocusPosition{0, 30, -40};
  int catIndex = 0;
  RECORD_FIELDS(outfocusPosition, catIndex)

 protected:
  void OnUpdate() override {
    if (Input::KeyDown(Key::F1)) {
      const Ref<BoatManager> boats = BoatManager::Instance();
      if (boats && !boats->allBoats.empty()) Film(&boats->allBoats.back()->object());
    }
    if (Input::KeyDown(Key::F2)) {
      const Ref<CatManager> cats = CatManager::Instance();
      if (cats && catIndex >= 0 && catIndex < std::ssize(cats->cats)) Film(&cats->cats[catIndex]->object());
    }
    if (Input::KeyDown(Key::F3) && centerTarget) {
      Film(centerTarget);
      // The virtual cameras here have no dolly track to switch off.
      Log::Warning("ctd is null");
      vcamera->aimDamping = 3;
      transform().MoveTo(outfocusPosition, 2).SetEase(Ease::InOutSine);
    }
  }

 private:
  void Film(Ref<SceneObject> target) {
    vcamera->lookAt = target;
    vcamera->follow = target;
    vcamera->SetEnabled(true);
  }

  Bound<VirtualCamera> vcamera{this, "vcamera"};
  Bound<SceneObject> centerTarget{this, "centerTarget", Need::Optional};
};

REGISTER_COMPONENT(cinemaController);

// A coin made at the pointer flies to the first anchor and on to the second, and is gone three seconds after
// it was made; with useCursor another coin follows the pointer.
class GoldPathTest : public Component {
 public:
  bool useCursor = false;
  RECORD_FIELDS(useCursor)

 protected:
  void OnStart() override {
    for (const Ref<SceneObject>& tagged : SceneObject::FindWithTag("UICamera")) {
      uiCam = tagged->GetComponent<Camera>();
      if (uiCam) break;
    }
    if (useCursor) cursor = goldScreenTemplate->Clone(screenSpace)->GetComponent<Widget>();
    if (cursor) cursor->object().SetActive(true);
    goldScreenTemplate->SetActive(false);
  }
  void OnUpdate() override {
    const Vec2 pointer = Input::MousePosition();
    if (cursor) cursor->SetScreenPosition(pointer);
    if (!Input::KeyDown(Key::RightBracket)) return;
    const Ref<SceneObject> coin = goldScreenTemplate->Clone(screenSpace);
    coin->SetActive(true);
    const Ref<Widget> widget = coin->GetComponent<Widget>();
    widget->SetScreenPosition(InUiSpace(pointer));
    coin->transform().SetLocalScale(Vec3(1));
    std::vector<Ref<Widget>> anchors;
    for (int i = 0; i < screenTransforms->childCount(); ++i)
      if (const Ref<Widget> anchor = screenTransforms->child(i)->GetComponent<Widget>())
        anchors.push_back(anchor);
    if (anchors.size() >= 2) {
      const Widget& screen = *screenSpace->GetComponent<Widget>();
      const auto at = [&screen](const Widget& anchor) {
        const Rect rect = anchor.RectIn(screen);
        return Vec2(rect.x, rect.y);
      };
      Tween::Sequence(&*coin)
          .Append(widget->AnchoredMoveTo(at(*anchors[0]), 0.5f))
          .Append(widget->AnchoredMoveTo(at(*anchors[1]), 0.25f));
    }
    coin->Destroy(3);
  }

 private:
  Bound<SceneObject> screenSpace{this, "screenSpace"};
  Bound<SceneObject> goldScreenTemplate{this, "goldScreenTemplate"};
  Bound<SceneObject> screenTransforms{this, "screenTransforms"};
  Ref<Widget> cursor;
  Ref<Camera> uiCam;

  // The pointer as the UI camera places it: at the main camera's near plane in the UI camera's world, and
  // from there on the screen. Without a UI camera, where the pointer is.
  Vec2 InUiSpace(Vec2 pointer) const {
    if (!uiCam) return pointer;
    const Ref<Camera> main = Camera::Main();
    const Vec3 world = uiCam->ScreenToWorldPoint({pointer, main ? main->nearPlane : uiCam->nearPlane});
    const Vec3 screen = uiCam->WorldToScreenPoint(world);
    return Vec2(screen.x, screen.y);
  }
};

REGISTER_COMPONENT(GoldPathTest);

// Wanders within five units of the middle, three seconds to each point and three seconds' rest.
class RandomMove : public Component {
 public:
  bool moveEnabled = true;
  RECORD_FIELDS(moveEnabled)

 protected:
  void OnStart() override { StartRoutine(Wander()); }

 private:
  Routine Wander() {
    for (;;) {
      if (!moveEnabled) {
        co_await NextFrame();
        continue;
      }
      const float angle = Random::Range(0.0f, 2 * std::numbers::pi_v<float>);
      const float radius = std::sqrt(Random::Range(0.0f, 1.0f));
      const Vec2 point(radius * std::cos(angle), radius * std::sin(angle));
      transform().MoveTo({5 * point.x, 1, 5 * point.y}, 3);
      co_await Seconds(3);
      co_await Seconds(3);
    }
  }
};

REGISTER_COMPONENT(RandomMove);

// The O key draws the test reward of a minute's earnings, grants it and shows it.
class RewardTest : public Component {
 protected:
  void OnUpdate() override {
    if (!Input::KeyDown(Key::O)) return;
    const auto reward = RewardBoxData::Find("testgoldsecond");
    if (!reward) return;
    Log::Warning(Format("goldsecond reward: {0}", reward->gold));
    PlayData::AddReward(reward, "testgoldsecond");
    if (const Ref<PopupManager> popups = PopupManager::Instance()) popups->ShowRewards(reward);
  }
};

REGISTER_COMPONENT(RewardTest);

// Keeps the first island out of sight: its model, its copy, its underwater part and its navigation mesh.
class JumpTestManager : public Component {
 public:
  static Ref<Cat> RandomCat() {
    std::multimap<int, Ref<Cat>> ordered;
    for (const Ref<Cat>& cat : FindAllOfType<Cat>(Search::ActiveOnly))
      ordered.emplace(Random::Range(0, 100), cat);
    return ordered.empty() ? nullptr : ordered.begin()->second;
  }

 protected:
  void OnUpdate() override {
    for (const char* name : {"pebblemere01", "pebblemere01(Clone)", "pebblemere01_underWater(Clone)",
                             "pebblemere01_NavMesh(Clone)"})
      if (const Ref<SceneObject> found = SceneObject::FindInScene(name); found && found->activeInHierarchy())
        found->SetActive(false);
  }
};

REGISTER_COMPONENT(JumpTestManager);

// Place holders that test scenes carry for hairballs, performance and the cat animator; they do nothing.
class HairBallTest : public Component {};
class PerformanceTest : public Component {};
class CatAnimatorTest : public Component {};

REGISTER_COMPONENT(HairBallTest);
REGISTER_COMPONENT(PerformanceTest);
REGISTER_COMPONENT(CatAnimatorTest);

}  // namespace
}  // namespace pt
