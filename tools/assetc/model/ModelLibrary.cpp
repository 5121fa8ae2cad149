/*
 * Collects the models and pictures that recipes declare and plans a job to compile each.
 * ModelLibrary runs every recipe's top level through a Declarer, which records a ModelSource
 * without building it. PlanModels then queues a job per source, in which Compile builds the model,
 * writes it and draws its portraits; .glb files that already lie among the assets are copied by
 * jobs of their own. Jobs and guest lists point into the library's vector of sources, so it must
 * not change after loading.
 */
#include "model/ModelLibrary.h"

#include <fmt/format.h>

#include <algorithm>

#include "build/BuildStep.h"
#include "build/Files.h"
#include "model/GlbWriter.h"
#include "picture/ShotArguments.h"

namespace pt {
namespace {

/// Runs the top level of a recipe, where things are only declared.
class Declarer : public Interpreter {
 public:
  Declarer(ModelLibrary& library, std::shared_ptr<const Recipe> recipe)
      : Interpreter(std::make_shared<Scope>(), 0), library(library), recipe(std::move(recipe)) {}

 protected:
  bool RunCommand(Args& args) override {
    const Statement& statement = args.Source();
    if (statement.command == "material") {
      // A shared material joins a model when the model first uses it.
      CurrentScope()->Define("material", args.NextName("the name"), statement);
      args.Defer();
      return true;
    }
    if (statement.command == "detail") {
      detail = args.Next("the detail").AsNumber();
      // Both details hold for the models declared after this statement in the same recipe, since
      // each source copies them. Without a portraits argument, portraits take the new detail too.
      portraitDetail = args.Number("portraits", detail);
      return true;
    }
    if (statement.command != "model" && statement.command != "picture") return false;
    // The source points at the statement, so it also holds the recipe that owns it.
    ModelSource source{{}, recipe, &statement,     CurrentScope(),
                       {}, detail, portraitDetail, ReadNames(args, "uses")};
    if (statement.command == "picture") source.picture = ReadPortrait(args);
    // Pictures go by their sprite key and share one set of names with models, so a clash between
    // the two is refused as well.
    source.path = source.picture ? source.picture->spriteKey : args.NextName("the path");
    if (const ModelSource* other = library.Find(source.path)) {
      const Location& where = other->statement->where;
      args.Fail(fmt::format("'{}' is already made at {}:{}", source.path, *where.file, where.line));
    }
    library.sources.push_back(std::move(source));
    return true;
  }

 private:
  ModelLibrary& library;
  std::shared_ptr<const Recipe> recipe;
  float detail = 1;
  float portraitDetail = 1;
};

/// Hangs another model's nodes under `host`, as the game does for a node with a template.
void Graft(Model& model, int host, const Model& other) {
  const int nodeShift = static_cast<int>(model.nodes.size());
  for (Node node : other.nodes) {
    // The other model's root goes under the host and the rest are shifted: with 10 nodes already
    // here, parent 2 becomes 12. The host has a lower index than the new nodes, so parents still
    // come first.
    node.parent = node.parent < 0 ? host : node.parent + nodeShift;
    // Needs the number of materials before the other model's are appended, so the insert has to
    // come after the loop.
    for (Surface& surface : node.surfaces) surface.material += static_cast<int>(model.materials.size());
    // The other model's skins aren't copied, so its index would point at the wrong one.
    node.skin = -1;
    model.nodes.push_back(std::move(node));
  }
  model.materials.insert(model.materials.end(), other.materials.begin(), other.materials.end());
}

/// The other models that a model's portraits may show: those of its own file, and those that it names.
std::vector<const ModelSource*> Guests(const ModelLibrary& library, const ModelSource& host) {
  std::vector<const ModelSource*> guests;
  for (const ModelSource& source : library.sources) {
    const auto matches = [&](const std::string& pattern) { return MatchesPattern(pattern, source.path); };
    // The host shares its own recipe, so it is always among its guests.
    if (source.recipe == host.recipe || std::ranges::any_of(host.uses, matches)) guests.push_back(&source);
  }
  return guests;
}

std::vector<Output> Compile(const ModelSource& source, const std::vector<const ModelSource*>& guests,
                            bool writeModel) {
  BuiltModel built = source.Build();
  std::vector<Output> outputs;
  // Written before any templates are grafted, so the file holds only the model's own nodes, at its
  // own detail.
  if (writeModel) outputs.push_back({"models/" + source.path + ".glb", WriteGlb(built.model)});
  // A second build is needed only when there are portraits and they ask for another detail.
  if (!built.portraits.empty() && source.portraitDetail != source.detail) built = source.Build(true);
  if (!built.portraits.empty()) AddTemplates(built.model, guests);
  for (auto [key, shot] : built.portraits) {
    // Only the first dot becomes a folder, as in "a.b.c" to "a/b.c", so a key has to contain one.
    key[key.find('.')] = '/';
    outputs.push_back({"portraits/" + key + ".png", RenderShot(built.model, shot).EncodePng()});
  }
  return outputs;
}

void PlanModels(const std::filesystem::path& assets, Plan& plan) {
  const auto library = std::make_shared<const ModelLibrary>(assets);
  plan.faults.insert(plan.faults.end(), library->faults.begin(), library->faults.end());
  for (const ModelSource& source : library->sources) {
    // A ready .glb at the same path takes the place of the recipe's model and is copied by a job
    // below. The recipe's job still runs for the portraits.
    const bool writeModel = !source.picture && !exists(assets / "models" / (source.path + ".glb"));
    const std::vector<const ModelSource*> guests = Guests(*library, source);
    // The value changes with the recipes of all guests, the source's own among them, and with
    // whether a model is written: one guest with hash 5 gives 36 with a model and 5 without.
    uint64_t inputs = writeModel;
    for (const ModelSource* guest : guests) inputs = inputs * 31 + guest->recipe->hash;
    // The job holds the library, which owns every source.
    plan.jobs.push_back({source.path, inputs, [library, &source, guests, writeModel] {
                           return Compile(source, guests, writeModel);
                         }});
  }
  for (const std::filesystem::path& ready : FindFiles(assets / "models", ".glb")) {
    const Output copy{ready.lexically_relative(assets).generic_string(), ReadFile(ready)};
    plan.jobs.push_back({copy.path, HashBytes(copy.bytes), [=] { return std::vector{copy}; }});
  }
}

const BuildStep Models(PlanModels);

}  // namespace

BuiltModel ModelSource::Build(bool forPortraits) const {
  ModelBuilder builder(path, scope);
  builder.pen.detail = forPortraits ? portraitDetail : detail;
  if (picture) {
    // Triangles cost nothing in a picture.
    builder.pen.detail = 2;
    builder.portraits.push_back(*picture);
  }
  return builder.Build(statement->block);
}

ModelLibrary::ModelLibrary(const std::filesystem::path& assets) {
  for (const char* folder : {"models", "clips"}) {
    for (const std::filesystem::path& file : FindFiles(assets / folder, ".recipe")) {
      // Caught per file, so one faulty recipe doesn't stop the others; models it declared before
      // the fault stay in the list.
      try {
        const auto recipe = LoadRecipe(file, assets / "models");
        Declarer(*this, recipe).Run(recipe->statements);
      } catch (const std::runtime_error& error) {
        // A fault in a shared include would otherwise be told once for every recipe.
        if (std::ranges::find(faults, error.what()) == faults.end()) faults.emplace_back(error.what());
      }
    }
  }
}

const ModelSource* ModelLibrary::Find(const std::string& path) const {
  const auto found = std::ranges::find(sources, path, &ModelSource::path);
  // The pointer holds only until another source is added.
  return found == sources.end() ? nullptr : &*found;
}

std::vector<const ModelSource*> ModelLibrary::Match(std::string_view pattern) const {
  std::vector<const ModelSource*> matches;
  for (const ModelSource& source : sources) {
    if (MatchesPattern(pattern, source.path)) matches.push_back(&source);
  }
  return matches;
}

void AddTemplates(Model& model, const std::vector<const ModelSource*>& sources) {
  constexpr int MostNodes = 100'000;
  std::map<std::string, Model> built;
  // The size is read anew each time, so grafted nodes are visited too and templates within
  // templates are filled in.
  for (int node = 0; node < std::ssize(model.nodes); ++node) {
    // A copy, because Graft appends to the nodes and may move them.
    const std::string path = model.nodes[node].extras.value("template", "");
    const auto source = std::ranges::find(sources, path, &ModelSource::path);
    if (source == sources.end()) continue;
    // A template that contains itself would add nodes for ever, so a template found past this
    // index is taken as such. Large models without templates pass.
    if (node > MostNodes) throw std::runtime_error(fmt::format("the template '{}' contains itself", path));
    // Each template is built once, however many nodes name it.
    if (!built.contains(path)) built[path] = (*source)->Build().model;
    Graft(model, node, built[path]);
  }
}

bool MatchesPattern(std::string_view pattern, std::string_view text) {
  const size_t star = pattern.find('*');
  if (star == std::string_view::npos) return pattern == text;
  if (!text.starts_with(pattern.substr(0, star))) return false;
  for (size_t from = star; from <= text.size(); ++from) {
    if (MatchesPattern(pattern.substr(star + 1), text.substr(from))) return true;
  }
  return false;
}

}  // namespace pt
