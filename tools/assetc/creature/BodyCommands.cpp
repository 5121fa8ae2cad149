// The recipe commands that make a cat: `creature`, `skeleton` and `on`.
#include <algorithm>

#include "creature/Body.h"
#include "creature/CatState.h"
#include "creature/Face.h"
#include "model/ModelBuilder.h"

namespace pt {
namespace {

/// The game looks costume placements up by this name. Sockets do the fitting, so all kinds share it.
constexpr const char* BodyName = "russianBlue";
// ReadMarking casts an index in this list to Region, so the order has to match that enum.
constexpr std::string_view RegionNames[]{"head", "ears", "body", "arms", "legs", "tail", "ruff", "mane"};

// Changes just the fields that are named, so several `build` lines add up.
void ReadPhysique(Physique& physique, Args& args) {
  for (const auto& [name, value] : args.Rest()) {
    float* field = physique.Find(name);
    if (!field) args.Fail("a build has no '" + name + "'");
    *field = value.AsNumber();
  }
}

// Shared by the marking commands. Positional values are taken in the order colour, centre, then
// shape, and that order is the recipe's syntax.
Marking ReadMarking(Marking::Pattern pattern, Args& args) {
  Marking marking{.pattern = pattern, .mirrored = args.Flag("both")};
  for (size_t i = 0; i < std::size(RegionNames); ++i)
    if (args.Flag(RegionNames[i])) marking.regions.push_back(static_cast<Region>(i));
  marking.color = args.Next("colour").AsColor();
  marking.center = args.Next("centre").AsVec3();
  // For a stroke `toward` is its far end, and it has one radius at each end. The other patterns
  // take three radii and use `toward` as an optional direction.
  if (pattern == Marking::Pattern::Stroke) {
    marking.toward = args.Next("end").AsVec3();
    marking.radii = Vec3(args.Next("radii at the two ends").AsVec2(), 0);
  } else {
    marking.radii = args.Next("radii").AsVec3();
    marking.toward = args.Vector("across", marking.toward);
  }
  // Each fallback is the field's own value, so the defaults stay in Marking.
  marking.spacing = args.Number("every", marking.spacing);
  marking.width = args.Number("width", marking.width);
  marking.softness = args.Number("soft", marking.softness);
  marking.wobble = args.Number("wobble", marking.wobble);
  marking.seed = args.Number("seed", marking.seed);
  return marking;
}

// Colours that are not given stay as they are. `rightEye` changes one eye out of the pair that
// Creature has already set, which makes an odd-eyed cat.
void ReadFace(Coat& coat, Args& args) {
  const std::pair<const char*, Vec3*> colors[]{
      {"nose", &coat.nose}, {"innerEar", &coat.innerEar}, {"rightEye", &coat.eyes[1]}};
  for (const auto& [name, color] : colors)
    if (const auto value = args.Get(name)) *color = value->AsColor();
}

void AddSkeleton(ModelBuilder& builder, const Args& args, const Physique& physique) {
  CatState& cat = builder.State<CatState>();
  // Must come before emplace, which would replace the first rig while its nodes stay in the model.
  if (cat.rig) args.Fail("a model holds one cat");
  cat.firstBone = cat.rig.emplace(physique).AddTo(builder.model);
  // The rig's joints are laid out without the size, so one scale on the root bone sizes the whole
  // skeleton. Act::Bake multiplies the root's scale by it again to keep it in clips.
  builder.model.nodes[cat.firstBone].scale = Vec3(physique.size);
}

// Called once for each level of detail, with the same shapes at different resolutions.
Mesh ShapeCat(const Physique& physique, const Rig& rig, bool far) {
  Mesh mesh = ShapeFace(physique, rig, far);
  for (const Patch& patch : ShapeBody(physique, rig)) mesh.Append(patch.ToMesh(far ? patch.far : patch.near));
  // Matches the scale on the root bone, so skin and skeleton keep fitting. The scale is uniform,
  // so the normals need no change.
  for (Vertex& vertex : mesh.vertices) vertex.position *= physique.size;
  return mesh;
}

// Needs the rig, so AddSkeleton has to run first.
void AddBody(ModelBuilder& builder, int node, const Physique& physique, const Coat& coat) {
  Model& model = builder.model;
  const CatState& cat = builder.State<CatState>();
  auto texture = std::make_shared<Image>(TextureWidth, TextureHeight, Vec4(coat.base, 1));
  // The base colour already fills the image. The coat goes over it and the face comes last, so
  // that markings do not cover the eyes and nose.
  coat.Paint(*texture);
  PaintFace(coat, *texture);
  model.materials.push_back({.name = "body", .baseColor = Vec4(1), .texture = std::move(texture)});

  Mesh mesh = ShapeCat(physique, *cat.rig, false);
  mesh.SetFar(ShapeCat(physique, *cat.rig, true));
  // The material was pushed above, so it is the last one.
  model.nodes[node].surfaces.push_back({std::move(mesh), static_cast<int>(model.materials.size()) - 1});
  // Taken before the skin is added, when the count is still the index the new one will get.
  model.nodes[node].skin = static_cast<int>(model.skins.size());
  Skin& skin = model.skins.emplace_back();
  // Joint i stands for bone i, which relies on the rig's nodes lying one after another in bone
  // order.
  for (int i = 0; i < SkinBoneCount; ++i) skin.joints.push_back(cat.firstBone + i);
  // Shade baked while it stands would be wrong in every other pose.
  builder.occlusion.strength = 0;
}

// Reads the whole recipe before it builds anything, because the rig, the mesh and the texture
// depend on the finished physique and coat.
void Creature(ModelBuilder& builder, Args& args) {
  Physique physique;
  Coat coat;
  coat.base = args.Next("coat colour").AsColor();
  coat.eyes[0] = coat.eyes[1] = args.Next("eye colour").AsColor();

  const auto marking = [&](Marking::Pattern pattern) -> Command {
    // `pattern` is copied because it is gone once `marking` returns. `coat` can be a reference, as
    // the commands run before Creature ends.
    return
        [&coat, pattern](ModelBuilder&, Args& line) { coat.markings.push_back(ReadMarking(pattern, line)); };
  };
  using enum Marking::Pattern;
  builder.RunWith(CommandTable{{"build", [&](ModelBuilder&, Args& line) { ReadPhysique(physique, line); }},
                               {"features", [&](ModelBuilder&, Args& line) { ReadFace(coat, line); }},
                               {"blot", marking(Solid)},
                               {"stroke", marking(Stroke)},
                               {"stripes", marking(Stripes)},
                               {"swirls", marking(Swirls)},
                               {"spots", marking(Spots)},
                               {"rosettes", marking(Rosettes)},
                               {"patches", marking(Patches)},
                               {"ticking", marking(Ticking)}},
                  args.Body());

  // The body's node is made ahead of the bones, and its index stays valid while they are appended.
  const int node = builder.model.AddNode(BodyName, 0);
  AddSkeleton(builder, args, physique);
  AddBody(builder, node, physique, coat);
}

// Runs its body with a copy of the pen that differs in its node alone, so what it makes hangs on
// that bone and builder.pen itself is unchanged. The bone has to exist by then, so `creature` or
// `skeleton` comes first.
void OnBone(ModelBuilder& builder, Args& args) {
  const std::string name = args.NextName("bone");
  ModelBuilder::Pen pen = builder.pen;
  pen.node = builder.model.FindNode(name);
  if (pen.node < 0) args.Fail("there is no bone '" + name + "'");
  builder.RunWith(pen, args.Body());
}

// `skeleton` adds the bones of a default physique without skin or texture, which is enough for
// `acts` to bake clips.
const CommandSet BodyCommands{
    {"creature", Creature},
    {"skeleton", [](ModelBuilder& builder, Args& args) { AddSkeleton(builder, args, {}); }},
    {"on", OnBone},
};

}  // namespace
}  // namespace pt
