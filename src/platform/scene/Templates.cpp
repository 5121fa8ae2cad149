/*
 * Builds object trees by laying JSON nodes over one another. Fill picks the file for a path and
 * hands it to the loader for that kind. For a template file this leads to ApplyNode, which goes
 * back to Fill for a base and calls itself for parts and children. The cache these calls share
 * keeps parsed files and whether a file exists, and lists the template files now open, which
 * affects what a path means in a nested call.
 */
#include "platform/scene/Templates.h"

#include <fmt/format.h>

#include <algorithm>
#include <unordered_map>

#include "platform/base/Assets.h"
#include "platform/base/Log.h"
#include "platform/base/ProcessState.h"
#include "platform/scene/ComponentRegistry.h"

namespace pt {
namespace {

struct Cache {
  std::unordered_map<std::string, bool> fileExists;
  std::unordered_map<std::string, Json> nodes;
  // The template files being applied right now, outermost first.
  std::vector<std::string> open;
};

ProcessState<Cache> cache;

void LoadNodeFile(const std::string& file, SceneObject& root) {
  auto found = cache->nodes.find(file);
  if (found == cache->nodes.end()) found = cache->nodes.emplace(file, Json::Load(Assets::Path(file))).first;
  struct Opened {
    // Runs on a throw too, so a failed template does not stay listed as open and get skipped by
    // later lookups.
    ~Opened() { cache->open.pop_back(); }
  };
  cache->open.push_back(file);
  const Opened opened;
  // Nested templates may add to the node map during this call. An unordered_map keeps references
  // to its elements valid when it grows, so the node stays usable.
  Templates::ApplyNode(found->second, root);
}

struct Source {
  std::string_view folder;
  std::string_view extension;
  Templates::Loader load;
};

// constinit gives these their values before any dynamic initialiser runs, so a loader registered
// from another file's initialiser is not overwritten.
constinit Source nodeFiles{"templates/", ".json", LoadNodeFile};
constinit Source models{"models/", ".glb", nullptr};
constinit Source layouts{"layouts/", ".qml", nullptr};

struct Located {
  std::string file;
  Templates::Loader load = nullptr;
};

Located Locate(std::string_view path) {
  for (const Source* source : {&nodeFiles, &models, &layouts}) {
    std::string file = fmt::format("{}{}{}", source->folder, path, source->extension);
    // Skipping open files lets templates/a.json name "a" as its base and reach models/a.glb, where
    // it would otherwise find itself again without end.
    if (!source->load || std::ranges::count(cache->open, file) > 0) continue;
    const auto [known, isNew] = cache->fileExists.try_emplace(file);
    if (isNew) known->second = Assets::Exists(file);
    if (known->second) return {std::move(file), source->load};
  }
  return {};
}

std::string LastPart(std::string_view path) { return std::string(path.substr(path.rfind('/') + 1)); }

void ApplyPose(const Json& node, SceneObject& object) {
  // Starts from the present pose, so a value that ReadJson leaves untouched stays as the base
  // template set it.
  Vec3 position = object.localPosition();
  Quat rotation = object.localRotation();
  Vec3 scale = object.localScale();
  ReadJson(node["position"], position);
  ReadJson(node["rotation"], rotation);
  ReadJson(node["scale"], scale);
  object.SetLocalPose(position, rotation, scale);
}

void FillBase(const Json& node, const std::string& base, SceneObject& object) {
  const Json* standIn = node.Find("standIn");
  if (!standIn) return Templates::Fill(base, object);
  // With 2 children before the base and 5 when it fails, the loop below removes indexes 4, 3 and 2
  // and leaves the first two.
  const int hadChildren = object.childCount();
  try {
    Templates::Fill(base, object);
  } catch (const DamagedAsset& error) {
    Log::Exception(fmt::format("building \"{}\"", object.path()), error);
    // What the base made before it failed goes, so that the stand-in's parts are the ones found.
    while (object.childCount() > hadChildren) object.child(object.childCount() - 1)->DestroyImmediately();
    Templates::Fill(standIn->AsString(), object);
  }
}

void ApplyPart(const std::string& name, const Json& node, SceneObject& root) {
  const Ref<SceneObject> part = root.FindNearest(name);
  if (!part) throw JsonError(fmt::format("\"{}\" has no part \"{}\"", root.path(), name));
  Templates::ApplyNode(node, *part);
}

}  // namespace

Ref<SceneObject> Templates::Instantiate(std::string_view path, Ref<SceneObject> parent) {
  return Instantiate(path, parent, nullptr);
}

Ref<SceneObject> Templates::Instantiate(std::string_view path, Ref<SceneObject> parent,
                                        const SceneObject::Builder& prepare) {
  const std::string name = LastPart(path) + "(Clone)";
  return SceneObject::Create(name, parent, [&](SceneObject& root) {
    Fill(path, root);
    root.SetName(name);
    if (prepare) prepare(root);
  });
}

bool Templates::Exists(std::string_view path) { return Locate(path).load != nullptr; }

void Templates::Fill(std::string_view path, SceneObject& root) {
  const Located found = Locate(path);
  if (!found.load) throw DamagedAsset(fmt::format("there is no template \"{}\"", path));
  // A name already on the root wins over one the loader sets, so it is put back at the end. A
  // nameless root takes the last part of the path, "pebblemere01" for "Island/pebblemere01".
  const std::string name = root.name().empty() ? LastPart(path) : root.name();
  root.SetName(name);
  found.load(found.file, root);
  root.SetName(name);
}

// The base is filled in before the rest, as the later steps override what it set. The name goes on
// even earlier, because Fill keeps a name that is already there.
void Templates::ApplyNode(const Json& node, SceneObject& object) {
  if (const Json* name = node.Find("name")) object.SetName(name->AsString());
  const Json* base = node.Find("template");
  if (base) FillBase(node, base->AsString(), object);
  ApplyPose(node, object);
  if (const Json* active = node.Find("active")) object.SetActive(active->AsBool());
  if (const Json* layer = node.Find("layer")) object.SetLayer(Layer::Named(layer->AsString()));
  if (const Json* tag = node.Find("tag")) object.SetTag(tag->AsString());
  // Parts come before the node's own children, so that a new child cannot be taken for a part of
  // the base.
  if (const Json* parts = node.Find("parts")) {
    for (const auto& [name, part] : parts->members()) ApplyPart(name, part, object);
  }
  if (const Json* children = node.Find("children")) {
    for (const Json& child : children->items()) ApplyNode(child, *SceneObject::Create("", &object));
  }
  if (const Json* components = node.Find("components")) {
    for (const Json& component : components->items())
      ComponentRegistry::AddTo(object, component, base != nullptr);
  }
}

// Returns a value so that the initialiser of a namespace-scope variable can make the call.
bool Templates::RegisterModelLoader(Loader loader) { return (models.load = loader) != nullptr; }
bool Templates::RegisterLayoutLoader(Loader loader) { return (layouts.load = loader) != nullptr; }

}  // namespace pt
