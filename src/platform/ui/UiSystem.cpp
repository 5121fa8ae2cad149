#include "platform/ui/UiSystem.h"

#include <malloc.h>
#include <QJSEngine>
#include <QPointer>

#include "platform/scene/Runtime.h"
#include "platform/ui/PointerRouter.h"
#include "platform/ui/Stage.h"
#include "platform/ui/WorldLabel.h"

namespace pt {
namespace {

class Frames : public Object {
 public:
  Frames() {
    Runtime::On(Phase::Input).Add(this, &Frames::ReadInput);
    Runtime::On(Phase::Layout).Add(this, &Frames::Settle);
  }
  ~Frames() override {
    if (Stage* stage = Stage::Existing()) stage->Sweep();
  }

  Action<> afterLayout;
  QPointer<QJSEngine> engineWithGarbage;

 private:
  void ReadInput() {
    InputFeed::BeginFrame();
    router.Update();
  }

  void Settle() {
    Stage* stage = Stage::Existing();
    if (!stage) return;
    stage->Sweep();
    if (QJSEngine* engine = std::exchange(engineWithGarbage, nullptr)) {
      engine->collectGarbage();
      // The scene graph keeps the buffers it filled to draw the closed screen, over ten megabytes after a
      // spell of play, and the allocator the pages that the screen and everything it showed freed, unless
      // asked to give them back.
      stage->ReleaseDrawingResources();
      malloc_trim(0);
    }
    stage->AdvanceAnimations(Time::UnscaledDelta());
    NodeItem::ArrangeAll();
    UiSystem::FollowLayout();
  }

  PointerRouter router;
};

ProcessState<Frames> frames;

}  // namespace

void UiSystem::Start() { *frames; }

Action<>& UiSystem::afterLayout() { return frames->afterLayout; }

void UiSystem::CollectGarbageAfterSweep(QJSEngine* engine) { frames->engineWithGarbage = engine; }

void UiSystem::FollowLayout() {
  Stage* stage = Stage::Existing();
  if (!stage) return;
  stage->worldCovered = false;
  afterLayout()();
  WorldLabel::StandAside();
  stage->worldView().setVisible(!stage->worldCovered);
}

}  // namespace pt
