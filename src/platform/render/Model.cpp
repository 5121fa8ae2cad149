#include "platform/render/Model.h"

#include <future>
#include <ranges>

#include "platform/base/Assets.h"
#include "platform/base/ProcessState.h"
#include "platform/render/ReadingPool.h"

namespace pt {
namespace {

using ModelPtr = std::shared_ptr<const Model>;

struct ModelFiles {
  std::map<std::string, ModelPtr, std::less<>> loaded;
  // Read on the worker, and finished here.
  std::map<std::string, std::future<std::shared_ptr<Model>>, std::less<>> reading;
};

ProcessState<ModelFiles> modelFiles;

std::string FileOf(std::string_view path) { return "models/" + std::string(path) + ".glb"; }

// The models that the objects made from these extras will ask for next, such as an island's facilities.
void ReadNamedAhead(const Json& extras) {
  if (extras.isArray()) {
    for (const Json& item : extras.items()) ReadNamedAhead(item);
  } else if (extras.isObject()) {
    for (const auto& [key, value] : extras.members()) {
      if (key == "template" && value.isString()) {
        Model::ReadAhead(value.AsString());
      } else {
        ReadNamedAhead(value);
      }
    }
  }
}

}  // namespace

std::shared_ptr<const Model> Model::Load(std::string_view path) {
  auto& [loaded, reading] = *modelFiles;
  if (const auto found = loaded.find(path); found != loaded.end()) return found->second;

  ModelPtr model;
  if (const auto ahead = reading.find(path); ahead != reading.end()) {
    std::future<std::shared_ptr<Model>> read = std::move(ahead->second);
    reading.erase(ahead);
    const std::shared_ptr<Model> unfinished = read.get();
    unfinished->LoadNamedPictures();
    model = unfinished;
  } else if (const std::string file = FileOf(path); Assets::Exists(file)) {
    model = std::make_shared<const Model>(Read(Assets::Path(file)));
  }
  loaded[std::string(path)] = model;
  // In the order in which they are placed: children first.
  if (model) {
    for (const Node& node : std::views::reverse(model->nodes)) ReadNamedAhead(node.extras);
  }
  return model;
}

void Model::ReadAhead(std::string_view path) {
  auto& [loaded, reading] = *modelFiles;
  const std::string file = FileOf(path);
  if (loaded.contains(path) || reading.contains(path) || !Assets::Exists(file)) return;
  auto task = std::make_shared<std::packaged_task<std::shared_ptr<Model>()>>(
      [file = Assets::Path(file)] { return std::make_shared<Model>(ReadOffThread(file)); });
  reading.emplace(std::string(path), task->get_future());
  RunOnReadingPool([task] { (*task)(); });
}

}  // namespace pt
