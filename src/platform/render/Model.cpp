#include "platform/render/Model.h"

#include <future>
#include <mutex>
#include <ranges>
#include <set>

#include "platform/base/Assets.h"
#include "platform/base/ProcessState.h"
#include "platform/render/ReadingPool.h"

namespace pt {
namespace {

namespace fs = std::filesystem;
using ModelPtr = std::shared_ptr<const Model>;

// Shared with the reading threads: a model read ahead starts reading the models that it names, such as an
// island's facilities and their parts, without waiting for the game thread to load it.
struct ReadAheadList {
  std::mutex lock;
  // Every model that was read ahead or loaded, so that none is read twice.
  std::set<std::string, std::less<>> asked;
  std::map<std::string, std::future<std::shared_ptr<Model>>, std::less<>> reading;
};

struct ModelFiles {
  std::map<std::string, ModelPtr, std::less<>> loaded;
  std::shared_ptr<ReadAheadList> ahead = std::make_shared<ReadAheadList>();
};

ProcessState<ModelFiles> modelFiles;

std::string FileOf(std::string_view path) { return "models/" + std::string(path) + ".glb"; }

// The models that the objects made from these extras will ask for next, in the order in which they are
// placed.
void AddNamed(const Json& extras, std::vector<std::string>& names) {
  if (extras.isArray()) {
    for (const Json& item : extras.items()) AddNamed(item, names);
  } else if (extras.isObject()) {
    for (const auto& [key, value] : extras.members()) {
      if (key == "template" && value.isString()) {
        names.push_back(value.AsString());
      } else {
        AddNamed(value, names);
      }
    }
  }
}

std::vector<std::string> NamedModels(const Model& model) {
  std::vector<std::string> names;
  // Children first.
  for (const Model::Node& node : std::views::reverse(model.nodes)) AddNamed(node.extras, names);
  return names;
}

// From any thread. The asset folder is passed along, since only the game thread may read the shared one.
void StartReading(const std::shared_ptr<ReadAheadList>& list, const fs::path& folder, std::string_view path) {
  const fs::path file = Assets::Path(folder, FileOf(path));
  std::error_code missing;
  if (file.empty() || !fs::exists(file, missing)) return;
  auto task = std::make_shared<std::packaged_task<std::shared_ptr<Model>()>>([list, folder, file] {
    auto model = std::make_shared<Model>(Model::ReadOffThread(file));
    for (const std::string& named : NamedModels(*model)) StartReading(list, folder, named);
    return model;
  });
  {
    const std::scoped_lock guard(list->lock);
    if (!list->asked.emplace(path).second) return;
    list->reading.emplace(std::string(path), task->get_future());
  }
  RunOnReadingPool([task] { (*task)(); });
}

}  // namespace

std::shared_ptr<const Model> Model::Load(std::string_view path) {
  auto& [loaded, ahead] = *modelFiles;
  if (const auto found = loaded.find(path); found != loaded.end()) return found->second;

  std::future<std::shared_ptr<Model>> read;
  {
    const std::scoped_lock guard(ahead->lock);
    ahead->asked.emplace(path);
    if (const auto begun = ahead->reading.find(path); begun != ahead->reading.end()) {
      read = std::move(begun->second);
      ahead->reading.erase(begun);
    }
  }
  ModelPtr model;
  const bool readAhead = read.valid();
  if (readAhead) {
    const std::shared_ptr<Model> unfinished = read.get();
    unfinished->LoadNamedPictures();
    model = unfinished;
  } else if (const std::string file = FileOf(path); Assets::Exists(file)) {
    model = std::make_shared<const Model>(Read(Assets::Path(file)));
  }
  loaded[std::string(path)] = model;
  // A model read ahead has already started on these.
  if (model && !readAhead) {
    for (const std::string& named : NamedModels(*model)) ReadAhead(named);
  }
  return model;
}

void Model::ReadAhead(std::string_view path) {
  auto& [loaded, ahead] = *modelFiles;
  if (!loaded.contains(path)) StartReading(ahead, Assets::root(), path);
}

}  // namespace pt
