// Runs the body of a `model` statement. Commands add themselves with a CommandSet and build through this
// class.
#pragma once

#include <any>
#include <typeindex>

#include "model/Model.h"
#include "model/Occlusion.h"
#include "picture/Portrait.h"
#include "recipe/Interpreter.h"

namespace pt {

struct PortraitRequest {
  std::string spriteKey;
  Shot shot;
};

struct BuiltModel {
  Model model;
  std::vector<PortraitRequest> portraits;
};

class ModelBuilder;
using Command = std::function<void(ModelBuilder&, Args&)>;
using CommandTable = std::map<std::string, Command, std::less<>>;

/// A namespace-scope `const CommandSet` adds commands to the language of models.
struct CommandSet {
  CommandSet(std::initializer_list<CommandTable::value_type> commands);
};

class ModelBuilder : public Interpreter {
 public:
  /// Where shapes go, and what they look like unless they say otherwise.
  struct Pen {
    int node = 0;
    Mat4 transform{1};  ///< From the recipe's current space to the node's.
    Vec4 color{1};
    int material = 0;
    float detail = 1;
  };

  /// Makes a shape in its own space. `detail` is 1 close up and about a half from afar.
  using ShapeMaker = std::function<Mesh(float detail)>;

  ModelBuilder(const std::string& path, std::shared_ptr<Scope> scope);

  Model model;
  Pen pen;
  OcclusionSettings occlusion;
  std::vector<PortraitRequest> portraits;

  /// The current pen with the statement's placement, colour, `mat` and `detail` applied.
  Pen PenFor(Args& args);
  void RunWith(const Pen& with, const Block& block, std::shared_ptr<Scope> in = nullptr);
  /// Runs a block in which `commands` are understood too, and before any others.
  void RunWith(const CommandTable& commands, const Block& block, std::shared_ptr<Scope> in = nullptr);

  /// Makes both levels of a shape, then deforms, paints and places them as the remaining arguments say.
  void AddShape(Args& args, const ShapeMaker& make);
  /// Adds a finished mesh as it is, moved by the pen's transform.
  void AddMesh(Mesh mesh, const Pen& with);
  /// Adds a child of the pen's node at the pen's transform.
  int AddNode(const std::string& name, const Pen& with);
  /// Runs a block and returns the shapes it made, in the current space, in place of adding them to the node.
  std::vector<Surface> Capture(const Block& block);
  /// A declared material, or a plain one for the name of a shader.
  int FindMaterial(const std::string& name);

  /// Work for when the whole body has run, before occlusion is baked. Faults are reported at `args`' line.
  void AtEnd(const Args& args, std::function<void()> work);
  /// An extension's own state for this model, made on first use.
  template <class T>
  T& State() {
    std::any& slot = states[typeid(T)];
    return slot.has_value() ? std::any_cast<T&>(slot) : slot.emplace<T>();
  }

  BuiltModel Build(const Block& body);

 protected:
  bool RunCommand(Args& args) override;
  void RunPart(Args& args, const Block& body, std::shared_ptr<Scope> parameters) override;

 private:
  std::vector<const CommandTable*> localCommands;
  std::vector<std::pair<Location, std::function<void()>>> endWork;
  std::map<std::type_index, std::any> states;
  std::vector<Surface>* captured = nullptr;
};

}  // namespace pt
