#include "platform/render/Model.h"

#include <future>

#include "platform/base/Assets.h"
#include "platform/base/ProcessState.h"
#include "platform/render/ReadingPool.h"

namespace pt {
namespace {

using ModelPtr = std::shared_ptr<const Model>;

struct ModelFiles {
  std::map<std::string, ModelPtr, std::less<>> loaded;
  std::map<std::string, std::future<ModelPtr>, std::less<>> reading;
};

ProcessState<ModelFiles> modelFiles;

std::string FileOf(std::string_view path) { return "models/" + std::string(path) + ".glb"; }

}  // namespace

std::shared_ptr<const Model> Model::Load(std::string_view path) {
  auto& [loaded, reading] = *modelFiles;
  if (const auto found = loaded.find(path); found != loaded.end()) return found->second;

  ModelPtr model;
  if (const auto ahead = reading.find(path); ahead != reading.end()) {
    std::future<ModelPtr> read = std::move(ahead->second);
    reading.erase(ahead);
    model = read.get();
  } else if (const std::string file = FileOf(path); Assets::Exists(file)) {
    model = std::make_shared<const Model>(Read(Assets::Path(file)));
  }
  return loaded[std::string(path)] = std::move(model);
}

void Model::ReadAhead(std::string_view path) {
  auto& [loaded, reading] = *modelFiles;
  const std::string file = FileOf(path);
  if (loaded.contains(path) || reading.contains(path) || !Assets::Exists(file)) return;
  auto task = std::make_shared<std::packaged_task<ModelPtr()>>(
      [file = Assets::Path(file)] { return std::make_shared<const Model>(Read(file)); });
  reading.emplace(std::string(path), task->get_future());
  RunOnReadingPool([task] { (*task)(); });
}

}  // namespace pt
