// Components of the graphics test scene: the frame-rate cap lifted, a choice of grounds and of the quality
// level, a panel of graphics switches that stays put away, and the speed settings of a faster game.

#include <algorithm>

#include "platform/base/Format.h"
#include "platform/input/Screen.h"
#include "platform/render/Renderer.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace pt {
namespace {

// How much faster a sped-up game would run. Nothing reads it yet; it only keeps the settings.
class SpeedManager : public Component {
 public:
  bool isSpeedUp = false;
  float speedUpMod = 20;
  float speedMultiplier = 2;
  RECORD_FIELDS(isSpeedUp, speedUpMod, speedMultiplier)
};

REGISTER_COMPONENT(SpeedManager);

// The switches of the world's parts for a performance check. They act on nothing; the panel puts itself away.
class PerformanceCheck : public Component {
 protected:
  void OnCreate() override { object().SetActive(false); }
};

REGISTER_COMPONENT(PerformanceCheck);

// Lets the frame rate climb as high as the machine can draw.
class UnlockFPSLimit : public Component {
 protected:
  void OnCreate() override { Screen::SetTargetFrameRate(300); }
};

REGISTER_COMPONENT(UnlockFPSLimit);

// Shows one ground at a time, and sets the quality level.
class GraphicTestAdmin : public Component {
 public:
  std::vector<Ref<SceneObject>> grounds;

  void ChangeMat(int index) {
    for (const Ref<SceneObject>& ground : grounds) ground->SetActive(false);
    if (index >= 0 && index < std::ssize(grounds)) grounds[index]->SetActive(true);
  }
  void ChangeQualitySetting(int index) { Renderer::SetQualityLevel(index); }

 protected:
  void OnCreate() override {
    for (int i = 0; i < holder->childCount(); ++i) grounds.push_back(holder->child(i));
  }

 private:
  Bound<SceneObject> holder{this, "grounds"};
};

REGISTER_COMPONENT(GraphicTestAdmin);

// The scene's buttons: one per ground, one per quality level, and a line of what is set now.
class GraphicsTestScene : public Component {
 protected:
  void OnCreate() override {
    for (int i = 0; i < 4; ++i) {
      Bind<Button>(Format("groundButton{0}", i))->onClick.Add(this, [this, i] {
        admin()->ChangeMat(i);
        ground = i;
        Show();
      });
      Bind<Button>(Format("qualityButton{0}", i))->onClick.Add(this, [this, i] {
        admin()->ChangeQualitySetting(i);
        Show();
      });
    }
  }
  void OnStart() override { Show(); }

 private:
  Ref<GraphicTestAdmin> admin() const { return FindOfType<GraphicTestAdmin>(Search::All); }

  void Show() {
    const Ref<GraphicTestAdmin> test = admin();
    int shown = 0;
    for (const Ref<SceneObject>& each : test->grounds) shown += each->activeSelf() ? 1 : 0;
    stateText->SetText(Format("frame rate cap: {0}\nquality level: {1}\nground: {2} ({3} shown)",
                              Screen::TargetFrameRate(), Renderer::qualityLevel(), ground, shown));
  }

  int ground = 0;
  Bound<Text> stateText{this, "stateText"};
};

REGISTER_COMPONENT(GraphicsTestScene);

}  // namespace
}  // namespace pt
