/*
 * Checks the order of component hooks, deferred and immediate destruction, cloning, reparenting,
 * singletons, frame time and job answers. Objects are built in code or from JSON, and the
 * fixture's Runtime, new for each test, moves them on by one frame with Step. Probe components
 * append their hooks to the shared trace, which is compared as an exact sequence, so a changed
 * hook order fails here.
 */
#include <gmock/gmock.h>

#include "foundation/singletons/Singleton.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Jobs.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Templates.h"
#include "support/LogWatch.h"

namespace pt {
namespace {

using testing::ElementsAre;

ProcessState<std::vector<std::string>> trace;

class Probe : public Component {
 public:
  int power = 0;
  // Optional because most of these tests build a Probe without such a child; a required one would
  // log an error, as Needy does.
  Bound<SceneObject> part{this, "part", Need::Optional};
  Action<> onUpdate;

  RECORD_FIELDS(power)

 private:
  void Note(const char* hook) { trace->push_back(name() + ":" + hook); }
  void OnCreate() override { Note("create"); }
  void OnStart() override { Note("start"); }
  // Leaves no note in the trace, so the expected sequences don't depend on how many updates a step
  // makes.
  void OnUpdate() override { onUpdate(); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
};
REGISTER_COMPONENT(Probe);

class Needy : public Component {
  Bound<SceneObject> handle{this, "handle"};
};

class Keeper : public Singleton<Keeper> {};

Ref<SceneObject> Build(const char* node) {
  return SceneObject::Create("", nullptr,
                             [&](SceneObject& root) { Templates::ApplyNode(Json::Parse(node), root); });
}

struct Scene : testing::Test {
  Runtime runtime;
};

TEST_F(Scene, CreatesActiveObjectsAtOnceAndInactiveOnesAtFirstActivation) {
  const auto root = Build(R"({"name":"a","components":[{"type":"Probe"}],"children":[
      {"name":"b","components":[{"type":"Probe"}]},
      {"name":"c","active":false,"components":[{"type":"Probe"}]}]})");
  // The child's hook comes before its parent's. The exchange empties the trace, so the next check
  // sees later hooks only.
  EXPECT_THAT(std::exchange(*trace, {}), ElementsAre("b:create", "a:create"));
  root->FindChild("c")->SetActive(true);
  runtime.Step();
  EXPECT_THAT(*trace, ElementsAre("c:create", "b:start", "a:start", "c:start"));
}

TEST_F(Scene, DestructionWaitsForTheEndOfTheFrame) {
  const auto probe = SceneObject::Create("a")->AddComponent<Probe>();
  probe->object().Destroy();
  EXPECT_TRUE(probe);
  runtime.Step();
  EXPECT_FALSE(probe);
  // The object still gets its start although Destroy was called before its first frame.
  EXPECT_THAT(*trace, ElementsAre("a:create", "a:start", "a:disable", "a:destroy"));
}

TEST_F(Scene, AHookMayDestroyItsOwnObjectOrThrowWithoutStoppingTheOthers) {
  const auto first = SceneObject::Create("a")->AddComponent<Probe>();
  const auto second = SceneObject::Create("b")->AddComponent<Probe>();
  first->onUpdate.Add(first.get(), [first] {
    // The object is gone after this line, so the use of first below fails inside the hook; that
    // failure is the error expected for "a".
    first->object().DestroyImmediately();
    first->power = 1;
  });
  second->onUpdate.Add(second.get(), [second] { second->power = 2; });
  LogWatch::ExpectError("Probe on \"a\"");
  runtime.Step();
  EXPECT_EQ(second->power, 2);
}

TEST_F(Scene, ACloneKeepsFieldsAndBindsToItsOwnParts) {
  const auto original = Build(R"({"name":"row","active":false,"components":[{"type":"Probe","power":4}],
      "children":[{"name":"box","children":[{"name":"part"}]}]})");
  const auto copy = original->Clone(nullptr);
  EXPECT_EQ(copy->GetComponent<Probe>()->power, 4);
  // The path starts at the copy, so the part was looked up among the copy's own descendants, here
  // two levels down.
  EXPECT_EQ(copy->GetComponent<Probe>()->part->path(), "row(Clone)/box/part");
}

TEST_F(Scene, AMissingRequiredPartIsNamed) {
  LogWatch::ExpectError("Needy on \"door\" has no item \"handle\"");
  SceneObject::Create("door")->AddComponent<Needy>();
}

TEST_F(Scene, ReparentingKeepsTheWorldPose) {
  const auto ride = Build(R"({"position":[5,0,0],"rotation":[0,90,0],"scale":2,"active":false})");
  const auto rider = Build(R"({"position":[6,1,0],"rotation":[20,30,40]})");
  rider->SetParent(ride);
  // The rider is (1, 1, 0) away from the ride; undoing the quarter turn gives (0, 1, 1), and
  // undoing the scale of 2 gives (0, 0.5, 0.5).
  EXPECT_LT(glm::distance(rider->localPosition(), Vec3(0, 0.5f, 0.5f)), 1e-4f);
  EXPECT_LT(glm::distance(rider->eulerAngles(), Vec3(20, 30, 40)), 1e-2f);
  ride->SetPosition({0, 0, 0});
  // The ride moved by -5 along x, which takes the rider from x = 6 to x = 1.
  EXPECT_LT(glm::distance(rider->position(), Vec3(1, 1, 0)), 1e-4f);
}

TEST_F(Scene, TheFirstSingletonWinsAndALaterCopyRemovesItsObject) {
  const auto first = SceneObject::Create("first")->AddComponent<Keeper>();
  const auto second = SceneObject::Create("second");
  second->AddComponent<Keeper>();
  runtime.Step();
  EXPECT_EQ(Keeper::Instance(), first);
  EXPECT_FALSE(second);

  first->object().DestroyImmediately();
  LogWatch::ExpectError("get Instance failed");
  EXPECT_FALSE(Keeper::Instance());
}

TEST_F(Scene, TimeAwayCountsOnlyAsUnscaledTime) {
  runtime.PassTime(600);
  runtime.Step();
  // More than 600, because the frame's own time is added to the time away.
  EXPECT_GT(Time::UnscaledDelta(), 600);
  EXPECT_FLOAT_EQ(Time::Delta(), Runtime::FrameSeconds);
}

TEST_F(Scene, JobsAnswerInOrderInALaterFrame) {
  std::vector<int> answers;
  // The job number is captured by value because the loop variable changes, while answers is shared
  // by reference and must outlive the step that delivers the results.
  for (int job : {1, 2, 3}) Jobs::Run([job] { return job; }, [&](int result) { answers.push_back(result); });
  EXPECT_TRUE(answers.empty());
  runtime.Step();
  EXPECT_THAT(answers, ElementsAre(1, 2, 3));
}

}  // namespace
}  // namespace pt
