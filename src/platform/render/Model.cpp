#include "platform/render/Model.h"

#include "platform/base/Assets.h"
#include "platform/base/ProcessState.h"

namespace pt {
namespace {

ProcessState<std::map<std::string, std::shared_ptr<const Model>, std::less<>>> modelFiles;

}  // namespace

std::shared_ptr<const Model> Model::Load(std::string_view path) {
  auto& loaded = *modelFiles;
  if (const auto found = loaded.find(path); found != loaded.end()) return found->second;

  const std::string file = "models/" + std::string(path) + ".glb";
  auto model = Assets::Exists(file) ? std::make_shared<const Model>(Read(Assets::Path(file))) : nullptr;
  return loaded[std::string(path)] = std::move(model);
}

}  // namespace pt
