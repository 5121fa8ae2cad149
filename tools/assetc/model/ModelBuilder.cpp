/*
 * Runs a recipe's statements and gathers the nodes, surfaces and materials they make. The pen is
 * the state that commands share: PenFor derives a new one from a statement, and RunWith puts it in
 * force for a block and then restores the old one. Shapes pass from AddShape through AddMesh to
 * the pen's node, or to a list while Capture is running. Build runs the body, then the end work,
 * then bakes occlusion, and moves the model out, so a builder serves one build.
 */
#include "model/ModelBuilder.h"

#include <algorithm>
#include <set>
#include <utility>

#include "shapes/ShapeFinish.h"

namespace pt {
namespace {

constexpr float FarDetail = 0.5f;
/// A shape whose bounds have a shorter diagonal than this is left out from afar.
constexpr float SmallestFarShape = 0.5f;

CommandTable& Commands() {
  // Made on first use, so a CommandSet in any source file can register during static
  // initialisation, whatever the order.
  static CommandTable commands;
  return commands;
}

}  // namespace

CommandSet::CommandSet(std::initializer_list<CommandTable::value_type> commands) {
  // Insert leaves an existing entry alone: if two sets use one name, the first to register keeps
  // it.
  Commands().insert(commands);
}

ModelBuilder::ModelBuilder(const std::string& path, std::shared_ptr<Scope> scope)
    : Interpreter(std::move(scope), HashBytes(path)) {
  model.path = path;
  // The part after the last slash names the root: "props/lamp" gives "lamp". Without a slash, npos
  // + 1 wraps to 0 and the whole path is used. This node and the material added next get index 0,
  // where a default pen points.
  model.AddNode(path.substr(path.rfind('/') + 1), -1);
  model.materials.emplace_back();
}

// Colour and material replace the pen's, while placement and detail build on it: detail 2 inside
// detail 0.5 gives 1.
ModelBuilder::Pen ModelBuilder::PenFor(Args& args) {
  Pen with = pen;
  if (const auto color = args.NextIf(Value::Kind::Color)) with.color = color->AsColor();
  if (const std::string name = args.Name("mat"); !name.empty()) with.material = FindMaterial(name);
  with.transform *= args.Placement();
  with.detail *= args.Number("detail", 1);
  return with;
}

void ModelBuilder::RunWith(const Pen& with, const Block& block, std::shared_ptr<Scope> in) {
  const Pen outer = std::exchange(pen, with);
  Run(block, std::move(in));
  pen = outer;
}

void ModelBuilder::RunWith(const CommandTable& commands, const Block& block, std::shared_ptr<Scope> in) {
  localCommands.push_back(&commands);
  Run(block, std::move(in));
  localCommands.pop_back();
}

void ModelBuilder::AddShape(Args& args, const ShapeMaker& make) {
  const bool nearOnly = args.Flag("near");
  const ShapeFinish finish(args);
  const Pen with = PenFor(args);
  // The cube root of the volume's growth is the mean scale: stretching one axis by 8 counts as 2.
  // A mirrored transform has a negative determinant, hence the abs.
  const float scale = std::cbrt(std::abs(glm::determinant(with.transform)));
  // Larger shapes get finer meshes, but by the root and within bounds: scale 1.21 gives a factor
  // of 1.1, and scale 4 stops at 1.4.
  const float detail = with.detail * std::clamp(std::sqrt(scale), 0.5f, 1.4f);
  Mesh mesh = finish.Apply(make(detail), with.color);
  if (mesh.indices.empty()) return;
  const bool tiny = glm::length(mesh.GetBounds().Size()) * scale < SmallestFarShape;
  // The maker is called a second time for the far level, so it must not use up what it captured on
  // the first call.
  mesh.SetFar(nearOnly || tiny ? Mesh() : finish.Apply(make(detail * FarDetail), with.color));
  AddMesh(std::move(mesh), with);
}

void ModelBuilder::AddMesh(Mesh mesh, const Pen& with) {
  mesh.Transform(with.transform);
  std::vector<Surface>& surfaces = captured ? *captured : model.nodes[with.node].surfaces;
  // A node has one surface per material, so further shapes of that material join the same mesh.
  const auto found = std::ranges::find(surfaces, with.material, &Surface::material);
  if (found == surfaces.end()) {
    surfaces.push_back({std::move(mesh), with.material});
  } else {
    found->mesh.Append(mesh);
  }
}

int ModelBuilder::AddNode(const std::string& name, const Pen& with) {
  const int index = model.AddNode(name, with.node);
  Node& node = model.nodes[index];
  Decompose(with.transform, node.position, node.rotation, node.scale);
  // A node is never mirrored itself, so that a cat placed on it isn't either; its shapes are mirrored
  // instead.
  node.scale = glm::abs(node.scale);
  return index;
}

std::vector<Surface> ModelBuilder::Capture(const Block& block) {
  std::vector<Surface> surfaces;
  std::vector<Surface>* outer = std::exchange(captured, &surfaces);
  Pen with = pen;
  // Starting from identity leaves the result in the block's own space; colour, material and detail
  // still come from the pen.
  with.transform = Mat4(1);
  RunWith(with, block);
  // Putting back the outer list lets captures nest.
  captured = outer;
  return surfaces;
}

int ModelBuilder::FindMaterial(const std::string& name) {
  static const std::set<std::string> Shaders{"transparent", "ghost", "water", "sky", "unlit", "foliage"};
  const auto found = std::ranges::find(model.materials, name, &Material::name);
  if (found != model.materials.end()) return static_cast<int>(found - model.materials.begin());
  // The default material at index 0 answers to this name, though its own name differs.
  if (name == "standard") return 0;
  // A shared material is declared by running its statement here, in a child of the scope it was
  // written in. The index returned below is the last one, so the command must append its material
  // last.
  if (const Scope::Definition shared = CurrentScope()->FindDefinition("material", name)) {
    Args args(*shared.statement, shared.scope->MakeChild(), GetDice());
    RunCommand(args);
  } else if (Shaders.contains(name)) {
    model.materials.push_back({.name = name, .shader = name});
  } else {
    throw ValueError("there is no material '" + name + "'");
  }
  return static_cast<int>(model.materials.size()) - 1;
}

void ModelBuilder::AtEnd(const Args& args, std::function<void()> work) {
  endWork.emplace_back(args.Source().where, std::move(work));
}

BuiltModel ModelBuilder::Build(const Block& body) {
  Run(body);
  for (size_t i = 0; i < endWork.size(); ++i) {
    // Work may call AtEnd and grow the list, so the entry is copied and the loop goes by index;
    // added work still runs.
    const auto [where, work] = endWork[i];
    try {
      work();
    } catch (const ValueError& error) {
      throw RecipeError(where, error.what());
    }
  }
  BakeOcclusion(model, occlusion);
  return {std::move(model), std::move(portraits)};
}

bool ModelBuilder::RunCommand(Args& args) {
  // Innermost block first and the global table last, so a local command hides a global one of the
  // same name.
  std::vector<const CommandTable*> tables(localCommands.rbegin(), localCommands.rend());
  tables.push_back(&Commands());
  for (const CommandTable* table : tables) {
    const auto found = table->find(args.Source().command);
    if (found == table->end()) continue;
    found->second(*this, args);
    return true;
  }
  return false;
}

void ModelBuilder::RunPart(Args& args, const Block& body, std::shared_ptr<Scope> parameters) {
  RunWith(PenFor(args), body, std::move(parameters));
}

}  // namespace pt
