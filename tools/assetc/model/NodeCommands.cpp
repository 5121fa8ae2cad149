// The commands for what a model is made of besides shapes: nodes, components, materials and portraits.
#include <algorithm>

#include "model/ModelBuilder.h"
#include "picture/ShotArguments.h"

namespace pt {
namespace {

// Numbers are rounded to four decimals, and those that come out whole are stored as integers, so
// 0.30000001 becomes 0.3 and 2.00001 becomes 2. Text and colours become strings, a list converts
// its items by recursion, and what is left is written as an array of its numbers.
Extras ToJson(const Value& value) {
  const auto tidy = [](float number) {
    const double rounded = std::round(static_cast<double>(number) * 1e4) / 1e4;
    return rounded == std::floor(rounded) ? Extras(static_cast<int64_t>(rounded)) : Extras(rounded);
  };
  if (value.Is(Value::Kind::Number)) return tidy(value.AsNumber());
  if (value.Is(Value::Kind::Text) || value.Is(Value::Kind::Color)) return value.ToString();
  Extras items = Extras::array();
  if (value.Is(Value::Kind::List)) {
    for (const Value& item : value.AsList()) items.push_back(ToJson(item));
  } else {
    for (int i = 0; i < value.Size(); ++i) items.push_back(tidy(value.Numbers()[i]));
  }
  return items;
}

// The flags here only switch things on. A flag or key that is left out keeps what the node already
// had, so a later call can add to an earlier one but can't undo it.
void SetOptions(Node& node, Args& args) {
  if (args.Flag("inactive")) node.extras["active"] = false;
  if (args.Flag("invisible")) node.extras["components"].push_back({{"type", "Invisible"}});
  node.apart |= args.Flag("apart");
  for (const char* key : {"layer", "tag", "template"}) {
    if (const std::string name = args.Name(key); !name.empty()) node.extras[key] = name;
  }
}

void AddNode(ModelBuilder& builder, Args& args) {
  const std::string name = args.NextName("the name");
  ModelBuilder::Pen pen = builder.PenFor(args);
  pen.node = builder.AddNode(name, pen);
  // This reference is used up before the body runs, because commands in the body may add nodes and
  // so invalidate it.
  Node& node = builder.model.nodes[pen.node];
  SetOptions(node, args);
  // The pen was placed in the parent's space. Taking the node's own matrix out leaves the part
  // that the node didn't absorb, so the body draws in the same place as before but in the node's
  // space. If the node took the whole placement, the pen is left at the identity.
  pen.transform = glm::inverse(node.Matrix()) * pen.transform;
  builder.RunWith(pen, args.Body());
}

void AddComponent(ModelBuilder& builder, Args& args) {
  Extras component{{"type", args.NextName("the type")}};
  for (const auto& [key, expression] : args.Source().arguments) {
    // Arguments without a key are positional; the type was one of them and is already taken.
    if (key.empty()) continue;
    const Value value = *args.Get(key);
    // Only the literal words true and false become JSON booleans. The test looks at the expression
    // as written, so a truth that was computed goes through ToJson like other values.
    const bool truth = expression.kind == Expression::Kind::Name &&
                       (expression.text == "true" || expression.text == "false");
    component[key] = truth ? Extras(value.IsTrue()) : ToJson(value);
  }
  builder.model.nodes[builder.pen.node].extras["components"].push_back(component);
}

/// The bounds of the shapes on and under a node, in its space.
Bounds ShapeBounds(const Model& model, int root) {
  const std::vector<Mat4> pose = model.Pose();
  Bounds bounds;
  // Parents stand before their children in the list, so nothing ahead of the root can lie under
  // it. The inner loop climbs until it reaches the root or passes it: with root 3, a node 7 under
  // 5 under 2 ends at 2 and is skipped.
  for (int index = root; index < std::ssize(model.nodes); ++index) {
    int ancestor = index;
    while (ancestor > root) ancestor = model.nodes[ancestor].parent;
    if (ancestor != root) continue;
    const Mat4 toRoot = glm::inverse(pose[root]) * pose[index];
    for (const Surface& surface : model.nodes[index].surfaces) {
      for (const Vertex& vertex : surface.mesh.vertices) bounds.Add(TransformPoint(toRoot, vertex.position));
    }
  }
  return bounds;
}

void AddCollider(ModelBuilder& builder, Args& args) {
  // The node is captured by index and by value, since the fitted case runs after the pen has moved
  // on and the list of nodes may have grown.
  const auto add = [&model = builder.model, node = builder.pen.node, trigger = args.Flag("trigger")](
                       const char* type, Vec3 centre, const char* sizeKey, const Value& size) {
    model.nodes[node].extras["components"].push_back(
        {{"type", type}, {"center", ToJson(centre)}, {sizeKey, ToJson(size)}, {"isTrigger", trigger}});
  };
  if (args.Flag("fit")) {
    // Fitting waits until the end so that shapes added after this command count too. The padding
    // is read now and carried along.
    builder.AtEnd(args, [add, &builder, node = builder.pen.node, pad = args.Vector("pad", Vec3(0))] {
      const Bounds bounds = ShapeBounds(builder.model, node);
      if (bounds.Empty()) throw ValueError("there are no shapes to fit a collider round");
      // The padding applies to both sides, so a width of 1 with a pad of 0.1 gives 1.2.
      add("BoxCollider", bounds.Center(), "size", bounds.Size() + pad * 2.0f);
    });
    return;
  }
  const Mat4 place = builder.pen.transform * args.Placement();
  // A sphere has one radius, so its scale is taken from the x axis of the placement alone.
  if (const auto radius = args.Get("r"))
    return add("SphereCollider", place[3], "radius", radius->AsNumber() * glm::length(Vec3(place[0])));
  // The box is written without a rotation, so a turned one grows to the extents that enclose it.
  // The absolute axes do this: a size of (2, 1, 1) turned a quarter round z becomes (1, 2, 1), and
  // turned by 45 degrees about (2.12, 2.12, 1).
  const glm::mat3 spread(glm::abs(Vec3(place[0])), glm::abs(Vec3(place[1])), glm::abs(Vec3(place[2])));
  add("BoxCollider", place[3], "size", spread * args.Next("the size").AsVec3());
}

void AddMaterial(ModelBuilder& builder, Args& args) {
  Material material{.name = args.NextName("the name"),
                    .shader = args.Name("shader", "standard"),
                    .doubleSided = args.Flag("both")};
  if (const auto color = args.NextIf(Value::Kind::Color)) material.baseColor = color->AsColor();
  for (const auto& [key, value] : args.Rest()) {
    if (!value.Is(Value::Kind::Number)) {
      material.texts[key] = value.ToString();
    } else {
      material.floats[key] = value.AsNumber();
    }
  }
  // A part that declares its material may run many times.
  std::vector<Material>& materials = builder.model.materials;
  // The first declaration of a name wins. A later one is dropped whole, even if its values differ.
  if (std::ranges::find(materials, material.name, &Material::name) == materials.end())
    materials.push_back(material);
}

/// Puts the node's materials in the order that the game addresses them by.
void OrderSlots(ModelBuilder& builder, Args& args) {
  // Named surfaces move here in the order asked for, and the rest stay behind to follow them. With
  // fur, eye and nose, asking for eye and fur gives eye, fur, nose.
  std::vector<Surface> ordered;
  std::vector<Surface>& surfaces = builder.model.nodes[builder.pen.node].surfaces;
  while (args.HasNext()) {
    const std::string name = args.NextName("the material");
    const int material = builder.FindMaterial(name);
    const auto found = std::ranges::find(surfaces, material, &Surface::material);
    if (found != surfaces.end()) {
      ordered.push_back(std::move(*found));
      surfaces.erase(found);
    } else {
      // The placeholder below borrows a vertex from the first slot, so the first name has to match
      // a real surface.
      if (ordered.empty()) args.Fail("nothing here is made of '" + name + "'");
      // A slot with nothing to draw still has to be there, to keep the later ones in place.
      ordered.push_back({Mesh{{ordered[0].mesh.vertices[0]}, {}, {}}, material});
    }
  }
  surfaces.insert(surfaces.begin(), ordered.begin(), ordered.end());
}

void SetOcclusion(ModelBuilder& builder, Args& args) {
  // Strength and reach keep their earlier values when left out, but the ground does not: without
  // the flag it is switched on again.
  OcclusionSettings& settings = builder.occlusion;
  settings = {args.Number("strength", settings.strength), args.Number("reach", settings.reach),
              !args.Flag("floating")};
}

void AddPortrait(ModelBuilder& builder, Args& args) {
  PortraitRequest request = ReadPortrait(args);
  // Only the first star is replaced, by the name of the root node.
  if (const size_t star = request.spriteKey.find('*'); star != std::string::npos) {
    request.spriteKey.replace(star, 1, builder.model.nodes[0].name);
  }
  builder.portraits.push_back(request);
  // The names are checked at the end because the nodes and clips they refer to may be declared
  // after the portrait.
  builder.AtEnd(args, [&model = builder.model, shot = request.shot] {
    if (!shot.only.empty() && model.FindNode(shot.only) < 0)
      throw ValueError("there is no node '" + shot.only + "'");
    if (!shot.clip.empty() && !model.FindClip(shot.clip))
      throw ValueError("there is no clip '" + shot.clip + "'");
  });
}

const CommandSet Nodes{
    {"node", AddNode},
    {"set",
     [](ModelBuilder& builder, Args& args) { SetOptions(builder.model.nodes[builder.pen.node], args); }},
    {"component", AddComponent},
    {"collider", AddCollider},
    {"material", AddMaterial},
    {"slots", OrderSlots},
    {"occlusion", SetOcclusion},
    {"portrait", AddPortrait},
};

}  // namespace
}  // namespace pt
