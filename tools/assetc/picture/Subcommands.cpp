// `assetc sheet` and `assetc list`: looking at models without starting the game.
#include <fmt/format.h>

#include <set>
#include <sstream>

#include "build/BuildStep.h"
#include "build/Files.h"
#include "model/ModelLibrary.h"
#include "picture/ContactSheet.h"

namespace pt {
namespace {

// Splits a command line into plain words, kept in order, and options by name. With "size" as a
// valued option and "far" as a flag, `a.png tree --size 64 --far` gives the words a.png and tree,
// and the values size=64 and far="". An option given twice keeps its last value.
class Options {
 public:
  Options(const std::vector<std::string>& arguments, const std::set<std::string>& flags,
          const std::set<std::string>& valued) {
    for (size_t i = 0; i < arguments.size(); ++i) {
      // A bare "--" also ends up with an empty name and so counts as a word.
      const std::string name = arguments[i].starts_with("--") ? arguments[i].substr(2) : "";
      if (name.empty()) {
        words.push_back(arguments[i]);
      } else if (flags.contains(name) || (valued.contains(name) && i + 1 < arguments.size())) {
        // A flag stores an empty text just so that Has finds it. For a valued option, ++i steps
        // over the value, which is taken even if it starts with "--".
        values[name] = flags.contains(name) ? "" : arguments[++i];
      } else {
        throw std::runtime_error("--" + name + " is not understood, or has no value");
      }
    }
  }

  bool Has(const std::string& name) const { return values.contains(name); }
  std::string Text(const std::string& name, const std::string& fallback = "") const {
    return Has(name) ? values.at(name) : fallback;
  }
  float Number(const std::string& name, float fallback) const {
    return Has(name) ? std::stof(values.at(name)) : fallback;
  }

  // Splits at commas without trimming: "a,,b" gives three items with an empty one in the middle,
  // while "a," gives just "a" and an empty text gives no items.
  std::vector<std::string> List(const std::string& name) const {
    std::vector<std::string> items;
    std::istringstream text(Text(name));
    for (std::string item; std::getline(text, item, ',');) items.push_back(item);
    return items;
  }

  // A given option replaces the whole fallback and is not merged into it: `--size 64` over {320}
  // gives {64}. std::stof throws on an item that does not start with a number.
  std::vector<float> Numbers(const std::string& name, std::vector<float> fallback) const {
    if (Has(name)) fallback.clear();
    for (const std::string& item : List(name)) fallback.push_back(std::stof(item));
    return fallback;
  }

  std::vector<std::string> words;

 private:
  std::map<std::string, std::string> values;
};

// Faults found while loading the library are printed and do not stop the work, but a pattern
// without a match does. Results follow the order of the patterns, and a model that two patterns
// match appears twice.
std::vector<BuiltModel> BuildMatching(const Options& options, size_t firstPattern) {
  const ModelLibrary library(options.Text("assets", "assets"));
  for (const std::string& fault : library.faults) fmt::print(stderr, "{}\n", fault);
  std::vector<const ModelSource*> sources;
  for (size_t i = firstPattern; i < options.words.size(); ++i) {
    const std::vector<const ModelSource*> matches = library.Match(options.words[i]);
    if (matches.empty()) throw std::runtime_error("no model matches " + options.words[i]);
    sources.insert(sources.end(), matches.begin(), matches.end());
  }
  // The list has its full size before the parallel work starts, so each task writes to its own
  // slot and the order does not depend on which one finishes first.
  std::vector<BuiltModel> built(sources.size());
  ForEachInParallel(sources.size(), [&](size_t i) {
    try {
      built[i] = sources[i]->Build(options.Has("portraits"));
      AddTemplates(built[i].model, library.Match("*"));
    } catch (const RecipeError& error) {
      // The details are printed here because the exception that leaves this task carries only a
      // general text.
      fmt::print(stderr, "{}\n", error.what());
      throw std::runtime_error("some models have faults");
    }
  });
  return built;
}

Shot ReadShot(const Options& options) {
  const std::vector<float> size = options.Numbers("size", {320}), focus = options.Numbers("focus", {});
  // The first number is the width and the last the height, so `--size 64` gives 64 x 64 and
  // `--size 320,200` gives 320 x 200.
  Shot shot{.width = static_cast<int>(size.front()), .height = static_cast<int>(size.back())};
  shot.yaw = options.Number("yaw", shot.yaw);
  shot.pitch = options.Number("pitch", shot.pitch);
  shot.fieldOfView = options.Number("fov", shot.fieldOfView);
  shot.zoom = options.Number("zoom", 1);
  if (focus.size() == 4) shot.focus = Vec4(focus[0], focus[1], focus[2], focus[3]);
  shot.time = options.Number("time", 0);
  shot.only = options.Text("only");
  shot.show = options.List("show");
  shot.hide = options.List("hide");
  shot.background = SheetBackground;
  shot.groundShadow = true;
  shot.far = options.Has("far");
  return shot;
}

// One cell of the sheet, before it is drawn. `model` points into the list of built models, which
// must stay alive and must not be resized until the cell is rendered.
struct Sitting {
  const Model* model;
  Shot shot;
  std::string label;
};

// With --portraits, the shots stored with the model are used as they are, filtered by --keys, and
// the view options are not read. Otherwise there is one sitting for each view, or with --clip one
// for each frame of each matching clip in each view.
void PlanSittings(const BuiltModel& built, const Options& options, std::vector<Sitting>& sittings) {
  const Model& model = built.model;
  if (options.Has("portraits")) {
    for (const auto& [key, shot] : built.portraits) {
      if (MatchesPattern(options.Text("keys", "*"), key)) sittings.push_back({&model, shot, key});
    }
    return;
  }
  Shot shot = ReadShot(options);
  const std::string name = model.nodes[0].name;
  for (const float yaw : options.Numbers("views", {shot.yaw})) {
    shot.yaw = yaw;
    if (!options.Has("clip"))
      sittings.push_back(
          {&model, shot, fmt::format("{}  {}/{}", name, model.TriangleCount(), model.TriangleCount(true))});
    for (const Clip& clip : model.clips) {
      if (!MatchesPattern(options.Text("clip"), clip.name)) continue;
      // A fixed --time makes every frame the same, so one is enough.
      const int frames = options.Has("time") ? 1 : static_cast<int>(options.Number("frames", 6));
      shot.clip = clip.name;
      for (int frame = 0; frame < frames; ++frame) {
        // In a looping clip the end is the same moment as the start, so it is left out: 6 frames
        // of 3 seconds fall at 0, 0.5 and so on to 2.5. Without a loop the last frame shows the
        // end: 0, 0.6 and so on to 3. std::max keeps a single frame from dividing by zero.
        const float steps = static_cast<float>(clip.loop ? frames : std::max(frames - 1, 1));
        shot.time = options.Number("time", clip.duration * static_cast<float>(frame) / steps);
        sittings.push_back({&model, shot, fmt::format("{} {:.2f}", clip.name, shot.time)});
      }
    }
  }
}

int DrawSheet(const std::vector<std::string>& arguments) {
  const Options options(arguments, {"far", "portraits"},
                        {"assets", "size", "columns", "yaw", "pitch", "fov", "zoom", "focus", "views", "clip",
                         "frames", "time", "only", "show", "hide", "keys"});
  if (options.words.size() < 2) throw std::runtime_error("sheet needs a picture file and the models to draw");
  // The first word is the picture file, so the patterns start at word 1. The sittings point into
  // this list, which therefore has to outlive the drawing below.
  const std::vector<BuiltModel> models = BuildMatching(options, 1);
  std::vector<Sitting> sittings;
  for (const BuiltModel& built : models) PlanSittings(built, options, sittings);
  std::vector<SheetCell> cells(sittings.size());
  ForEachInParallel(cells.size(), [&](size_t i) {
    cells[i] = {RenderShot(*sittings[i].model, sittings[i].shot), sittings[i].label};
  });
  WriteContactSheet(cells, static_cast<int>(options.Number("columns", 0)), options.words[0]);
  return EXIT_SUCCESS;
}

// Prints the nodes under `parent`, each followed by its own subtree; -1 stands for the top. The
// scan starts just after the parent, so it relies on every node being stored later than its
// parent.
void PrintTree(const Model& model, int parent, int depth) {
  const std::vector<Mat4> pose = model.Pose();
  for (int i = parent + 1; i < std::ssize(model.nodes); ++i) {
    const Node& node = model.nodes[i];
    if (node.parent != parent) continue;
    size_t triangles = 0;
    for (const Surface& surface : node.surfaces) triangles += surface.mesh.TriangleCount();
    // The empty text padded to depth * 2 makes the indent, four spaces at depth 2. Column 3 of a
    // pose matrix holds the node's position.
    fmt::print("{:{}}{} @{:.2f},{:.2f},{:.2f} {} {}\n", "", depth * 2, node.name, pose[i][3].x, pose[i][3].y,
               pose[i][3].z, triangles > 0 ? std::to_string(triangles) : "",
               node.extras.empty() ? "" : node.extras.dump());
    PrintTree(model, i, depth + 1);
  }
}

int ListModels(const std::vector<std::string>& arguments) {
  const Options options(arguments, {"nodes"}, {"assets"});
  for (const auto& [model, portraits] : BuildMatching(options, 0)) {
    const std::vector<Mat4> pose = model.Pose();
    Bounds bounds;
    for (size_t i = 0; i < pose.size(); ++i) {
      for (const Surface& surface : model.nodes[i].surfaces) {
        for (const Vertex& vertex : surface.mesh.vertices)
          bounds.Add(TransformPoint(pose[i], vertex.position));
      }
    }
    // A model without vertices has empty bounds, and is listed with a size of zero.
    const Vec3 size = bounds.Empty() ? Vec3(0) : bounds.Size();
    fmt::print("{}: {} triangles, {} from afar, {:.1f} x {:.1f} x {:.1f}\n", model.path,
               model.TriangleCount(), model.TriangleCount(true), size.x, size.y, size.z);
    if (!options.Has("nodes")) continue;
    PrintTree(model, -1, 1);
    for (const Clip& clip : model.clips)
      fmt::print("  clip {} {:.2f} s{}\n", clip.name, clip.duration, clip.loop ? " loop" : "");
  }
  return EXIT_SUCCESS;
}

const Subcommand Sheet("sheet", "<picture> <model pattern>... [options; see docs/art/recipes.md]", DrawSheet);
const Subcommand List("list", "<model pattern>... [--nodes]", ListModels);

}  // namespace
}  // namespace pt
