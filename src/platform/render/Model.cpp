#include "platform/render/Model.h"

#include <algorithm>
#include <deque>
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
  // Every model that is being read ahead or is loaded, so that none is read twice while it is in memory.
  std::set<std::string, std::less<>> asked;
  std::map<std::string, std::future<std::shared_ptr<Model>>, std::less<>> reading;
};

// What a model's meshes take, with their coarser levels.
size_t BytesOf(const Model& model) {
  auto bytes = [](const auto& list) { return list.size() * sizeof(list[0]); };
  size_t total = 0;
  for (const Model::Node& node : model.nodes) {
    for (const Mesh* mesh = node.mesh.get(); mesh; mesh = mesh->far.get()) {
      const auto surface = mesh->surface.Kept();
      total += bytes(mesh->positions) + mesh->indices.Bytes() + (surface ? surface->Bytes() : 0);
    }
  }
  return total;
}

struct ModelFiles {
  struct Recent {
    ModelPtr model;
    size_t bytes;
  };

  // What is made of a model holds it, so a model stays loaded while anything shows it, and goes, with the
  // driver's copies of its meshes and pictures, once nothing does.
  std::map<std::string, std::weak_ptr<const Model>, std::less<>> loaded;
  // The last models asked for stay as well, most recent first, so that a screen opened again finds its own.
  std::deque<Recent> recent;
  size_t recentBytes = 0;
  std::shared_ptr<ReadAheadList> ahead = std::make_shared<ReadAheadList>();
};

// Forgets the models that nothing holds any more, so that they are read again when they are next wanted.
void ForgetReleased(ModelFiles& files) {
  const std::scoped_lock guard(files.ahead->lock);
  std::erase_if(files.loaded, [&](const auto& entry) {
    if (!entry.second.expired()) return false;
    files.ahead->asked.erase(entry.first);
    return true;
  });
}

void KeepRecent(ModelFiles& files, const ModelPtr& model) {
  auto& recent = files.recent;
  if (const auto found = std::ranges::find(recent, model, &ModelFiles::Recent::model);
      found != recent.end()) {
    std::rotate(recent.begin(), found, found + 1);
    return;
  }
  recent.push_front({model, BytesOf(*model)});
  files.recentBytes += recent.front().bytes;
  while (recent.size() > 1 && files.recentBytes > Model::RecentBytesKept) {
    files.recentBytes -= recent.back().bytes;
    recent.pop_back();
  }
}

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
  // The task is kept in the state that the list's future shares, so it holds the list weakly: else a model
  // read ahead and never loaded would keep the list, and all it read, for ever.
  auto task = std::make_shared<std::packaged_task<std::shared_ptr<Model>()>>(
      [weakList = std::weak_ptr(list), folder, file] {
        auto model = std::make_shared<Model>(Model::ReadOffThread(file));
        if (const auto list = weakList.lock()) {
          for (const std::string& named : NamedModels(*model)) StartReading(list, folder, named);
        }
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
  ModelFiles& files = *modelFiles;
  auto& loaded = files.loaded;
  const auto& ahead = files.ahead;
  if (const auto found = loaded.find(path); found != loaded.end()) {
    if (ModelPtr model = found->second.lock()) {
      KeepRecent(files, model);
      return model;
    }
  }
  ForgetReleased(files);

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
  if (model) KeepRecent(files, model);
  // A model read ahead has already started on these.
  if (model && !readAhead) {
    for (const std::string& named : NamedModels(*model)) ReadAhead(named);
  }
  return model;
}

void Model::ReadAhead(std::string_view path) {
  ModelFiles& files = *modelFiles;
  ForgetReleased(files);
  if (!files.loaded.contains(path)) StartReading(files.ahead, Assets::root(), path);
}

}  // namespace pt
