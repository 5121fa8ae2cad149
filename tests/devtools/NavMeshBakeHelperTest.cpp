#include <gtest/gtest.h>

#include "devtools/scenes/NavMeshBakeHelper.h"
#include "platform/navigation/NavArea.h"
#include "platform/scene/Runtime.h"

namespace pt {
namespace {

// A model with a map mesh, an obstacle mesh, a mesh named both ways, a ground of its own and an "obstacle"
// group of two.
struct BakeHelper : testing::Test {
  BakeHelper() {
    for (const char* name : {"[m]road", "[o]rock", "[o][m]fence", "grass"}) SceneObject::Create(name, model);
    SceneObject::Create("grass", model)->AddComponent<NavArea>();
    const Ref<SceneObject> obstacle = SceneObject::Create("obstacle", model);
    SceneObject::Create("barrel", obstacle);
    runtime.Step();
  }
  Ref<SceneObject> Child(int index) const { return model->child(index); }
  // The areas on the object itself, not those below it.
  static size_t Areas(const SceneObject& object) {
    size_t count = 0;
    for (const Ref<NavArea>& area : object.GetComponentsInChildren<NavArea>(Search::All))
      count += &area->object() == &object ? 1 : 0;
    return count;
  }
  static bool NotWalkable(const SceneObject& object) {
    const Ref<NavArea> area = object.GetComponent<NavArea>();
    return area && area->area == NavMeshBakeHelper::NotWalkableArea;
  }

  Runtime runtime;
  Ref<SceneObject> model = SceneObject::Create("island");
  Ref<NavMeshBakeHelper> baker = model->AddComponent<NavMeshBakeHelper>();
};

TEST_F(BakeHelper, PrefixesGiveTheMapLayerAndObstaclesCutTheGroundOnce) {
  baker->ChangeLayerPrefixed();
  const Layer map = baker->LayerMap();
  EXPECT_EQ(Child(0)->layer(), map);
  EXPECT_FALSE(Child(0)->GetComponent<NavArea>());
  EXPECT_TRUE(NotWalkable(*Child(1)));
  EXPECT_TRUE(NotWalkable(*Child(2)));
  EXPECT_EQ(Areas(*Child(2)), 1u);
  EXPECT_EQ(Child(3)->layer(), baker->LayerDefault());
}

TEST_F(BakeHelper, ObstacleGroupsAreMarkedOnceAndClearingKeepsLayersAndTheModelsOwnGround) {
  baker->ChangeLayerObstacle();
  baker->ChangeLayerObstacle();
  const Ref<SceneObject> obstacle = Child(5);
  for (const Ref<SceneObject>& each : obstacle->Descendants()) {
    EXPECT_TRUE(NotWalkable(*each)) << each->name();
    EXPECT_EQ(Areas(*each), 1u);
  }
  baker->Clear();
  runtime.Step();
  for (const Ref<SceneObject>& each : obstacle->Descendants()) {
    EXPECT_FALSE(each->GetComponent<NavArea>()) << each->name();
    EXPECT_EQ(each->layer(), baker->LayerMap());
  }
  // The model's own walkable ground stays.
  EXPECT_TRUE(Child(4)->GetComponent<NavArea>());
}

}  // namespace
}  // namespace pt
