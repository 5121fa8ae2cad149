// The scene that readies an island model for its navigation mesh: one button for each step of the preparation
// on the model, and a count of what the model now holds.

#include "devtools/scenes/NavMeshBakeHelper.h"
#include "platform/base/Format.h"
#include "platform/navigation/NavArea.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace pt {
namespace {

class NavMeshBakeScene : public Component {
 protected:
  void OnCreate() override {
    const std::pair<const char*, void (NavMeshBakeHelper::*)()> steps[] = {
        {"initSurfaceButton", &NavMeshBakeHelper::InitSurface},
        {"changeLayerPrefixedButton", &NavMeshBakeHelper::ChangeLayerPrefixed},
        {"changeLayerObstacleButton", &NavMeshBakeHelper::ChangeLayerObstacle},
        {"clearButton", &NavMeshBakeHelper::Clear}};
    // Each handler copies its member pointer, since the table is gone once OnCreate returns and
    // the buttons are pressed later.
    for (const auto& [name, step] : steps)
      Bind<Button>(name)->onClick.Add(this,
                                      [this, step] { Run([step](NavMeshBakeHelper& h) { (h.*step)(); }); });
    // These two stay out of the table because ShowRenderMeshes takes an argument, which the
    // table's pointer type does not allow.
    Bind<Button>("showMeshesButton")->onClick.Add(this, [this] {
      Run([](NavMeshBakeHelper& h) { h.ShowRenderMeshes(true); });
    });
    Bind<Button>("hideMeshesButton")->onClick.Add(this, [this] {
      Run([](NavMeshBakeHelper& h) { h.ShowRenderMeshes(false); });
    });
  }
  void OnStart() override { Count(); }

 private:
  // Looks the helper up anew on each press. Without one the step is skipped, but the count still
  // follows and puts the message about the absent model in the summary.
  void Run(const std::function<void(NavMeshBakeHelper&)>& step) {
    if (const Ref<NavMeshBakeHelper> baker = FindOfType<NavMeshBakeHelper>(Search::All)) step(*baker);
    StartRoutine(CountNextFrame());
  }

  // Removed areas go at the end of the frame.
  Routine CountNextFrame() {
    // Counting in the same frame would still find the areas Clear has just removed.
    co_await NextFrame();
    Count();
  }

  void Count() {
    const Ref<NavMeshBakeHelper> baker = FindOfType<NavMeshBakeHelper>(Search::All);
    if (!baker) return summaryText->SetText("There is no island model here.");
    int onMap = 0, cut = 0, hidden = 0;
    // The totals are read from the model as it stands, not added up from the steps, so they
    // include layers and areas the model came with. An object on the map layer that is cut and has
    // its renderer off adds one to each.
    for (const Ref<SceneObject>& each : baker->object().Descendants()) {
      onMap += each->layer() == baker->LayerMap() ? 1 : 0;
      if (const Ref<NavArea> area = each->GetComponent<NavArea>())
        cut += area->area == NavMeshBakeHelper::NotWalkableArea ? 1 : 0;
      if (const Ref<MeshRenderer> renderer = each->GetComponent<MeshRenderer>())
        hidden += renderer->enabled() ? 0 : 1;
    }
    // Reads "not taken" until InitSurface has run, and also afterwards if it found no ground.
    const std::string surface = baker->surface ? "area " + baker->surface->area : "not taken";
    summaryText->SetText(
        Format("{0}\nsurface: {1}\non the layer Map: {2}\nnot walkable: {3}\nmeshes hidden: {4}",
               baker->object().name(), surface, onMap, cut, hidden));
  }

  Bound<Text> summaryText{this, "summaryText"};
};

REGISTER_COMPONENT(NavMeshBakeScene);

}  // namespace
}  // namespace pt
