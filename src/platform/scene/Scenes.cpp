/*
 * Keeps at most one scene waiting and opens it in LoadPending. Load reads the file at once, while
 * LoadHeld leaves the reading to a job and also waits for AllowActivation. A newer request
 * replaces a waiting one.
 */
#include "platform/scene/Scenes.h"

#include <optional>

#include "platform/base/Assets.h"
#include "platform/base/Json.h"
#include "platform/base/ProcessState.h"
#include "platform/scene/Jobs.h"
#include "platform/scene/Templates.h"
#include "platform/scene/World.h"

namespace pt {
namespace {

struct PendingScene {
  std::string name;
  std::optional<Json> content;
  bool held = false;
};

struct SceneState {
  std::string current;
  std::shared_ptr<PendingScene> pending;
  Action<> loaded;
};

ProcessState<SceneState> scenes;

Json ReadScene(const std::string& name) { return Json::Load(Assets::Path("scenes/" + name + ".json")); }

}  // namespace

const std::string& Scenes::current() { return scenes->current; }

void Scenes::Load(std::string name) {
  scenes->pending = std::make_shared<PendingScene>(PendingScene{name, ReadScene(name), false});
}

void Scenes::LoadHeld(std::string name) {
  const auto pending = scenes->pending = std::make_shared<PendingScene>(PendingScene{name, {}, true});
  // The callback holds its own pending scene, so a late result for a replaced request cannot land
  // in the newer one.
  Jobs::Run([name] { return ReadScene(name); },
            [pending](Json content) { pending->content = std::move(content); });
}

float Scenes::progress() {
  if (!scenes->pending) return 1;
  return scenes->pending->content ? HeldProgress : 0;
}

void Scenes::AllowActivation() {
  if (scenes->pending) scenes->pending->held = false;
}

Action<>& Scenes::OnLoaded() { return scenes->loaded; }

void Scenes::LoadPending() {
  if (!scenes->pending || scenes->pending->held || !scenes->pending->content) return;
  // Taken out of the state first, so that a Load made during the switch queues a new scene and is
  // not lost. The local pointer also keeps alive the nodes that the builders refer to.
  const std::shared_ptr<PendingScene> scene = std::move(scenes->pending);
  std::vector<SceneObject::Builder> builders;
  for (const Json& node : (*scene->content)["objects"].items()) {
    builders.emplace_back([&node](SceneObject& object) { Templates::ApplyNode(node, object); });
  }

  World::Instance().DestroyScene();
  scenes->current = scene->name;
  // Comes before the build, so that creation hooks see the new scene's time start at zero.
  Time::BeginScene();
  World::Instance().BuildTogether(builders);
  scenes->loaded();
}

}  // namespace pt
