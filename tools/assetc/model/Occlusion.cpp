/*
 * Darkens vertex colours where rays sent out from the surface soon hit something. The constructor
 * of Baker sorts the triangles into groups of nodes that move together and builds one ray scene
 * for each group, which has to be complete before Bake runs. Bake then merges the vertices of each
 * surface into sites, asks Occlusion for the shade of each site and multiplies the tint into its
 * vertices. Because it multiplies, a second bake of the same model would darken it again.
 */
#include "model/Occlusion.h"

#include <algorithm>
#include <array>

#include "mesh/RayScene.h"

namespace pt {
namespace {

constexpr int RayCount = 24;
constexpr Vec3 FullShade{0.40f, 0.37f, 0.60f};

/// Vertices that share a place and a normal must share their shade, or seams would show.
struct Site {
  Vec3 position;
  Vec3 normal;
  bool near = false;
  std::vector<Vertex*> vertices;
  /// The middles of the triangles round it, with their running total of area.
  std::vector<std::pair<Vec3, float>> neighbours;
};

// The same test decides who casts shade and who receives it. A "baked" value of 0 opts out;
// otherwise the shader decides.
bool TakesShade(const Material& material) {
  const auto baked = material.floats.find("baked");
  if (baked != material.floats.end() && baked->second == 0) return false;
  return material.shader == "standard" || material.shader == "foliage";
}

/// Directions spread evenly over the half sphere round +z, more of them near the pole.
std::array<Vec3, RayCount> MakeRays() {
  constexpr float GoldenAngle = 2.39996323f;
  std::array<Vec3, RayCount> rays;
  for (int i = 0; i < RayCount; ++i) {
    // Taking the root of an evenly spaced share makes the rays denser near the pole, and the two
    // parts square to a sum of 1, so the directions have unit length. The factor 0.92 keeps out
    // grazing rays: the last share is 0.90, which still leaves a height of 0.31.
    const float spread = (static_cast<float>(i) + 0.5f) / RayCount * 0.92f,
                angle = static_cast<float>(i) * GoldenAngle;
    rays[i] = {Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(spread), std::sqrt(1 - spread)};
  }
  return rays;
}

std::vector<Site> FindSites(Mesh& mesh, const Mat4& toModel) {
  // Sites are matched and measured on a placed copy, but they point at the vertices of the
  // original, which must not be added or removed while the sites are in use.
  Mesh placed = mesh;
  placed.Transform(toModel);
  std::vector<Site> sites;
  std::map<std::array<int, 6>, size_t> known;
  std::vector<size_t> siteOf;
  for (size_t i = 0; i < mesh.vertices.size(); ++i) {
    const Vertex& vertex = placed.vertices[i];
    // Rounding makes the key tolerant of small differences: x values of 0.0996 and 0.1004 both
    // become 50.
    const glm::ivec3 p = glm::round(vertex.position * 500.0f), n = glm::round(vertex.normal * 20.0f);
    const auto [entry, isNew] = known.try_emplace({p.x, p.y, p.z, n.x, n.y, n.z}, sites.size());
    if (isNew) sites.push_back({vertex.position, vertex.normal, false, {}, {}});
    sites[entry->second].vertices.push_back(&mesh.vertices[i]);
    siteOf.push_back(entry->second);
  }
  const auto gather = [&](const Indices& indices, bool near) {
    for (size_t i = 0; i < indices.size(); i += 3) {
      const auto corner = [&](size_t k) { return placed.vertices[indices[i + k]].position; };
      // This is twice the area, which is enough because only the proportions between triangles
      // matter.
      const float area = glm::length(glm::cross(corner(1) - corner(0), corner(2) - corner(0)));
      for (size_t k = 0; k < 3; ++k) {
        Site& site = sites[siteOf[indices[i + k]]];
        // The near triangles are gathered first, and a site that has some ignores the far ones.
        // Only vertices that the far mesh alone uses get far neighbours.
        if (site.near && !near) continue;
        site.near = near;
        const float before = site.neighbours.empty() ? 0 : site.neighbours.back().second;
        site.neighbours.emplace_back((corner(0) + corner(1) + corner(2)) / 3.0f, before + area);
      }
    }
  };
  gather(placed.indices, true);
  if (placed.farIndices) gather(*placed.farIndices, false);
  return sites;
}

class Baker {
 public:
  Baker(Model& model, const OcclusionSettings& settings)
      : model(model), settings(settings), pose(model.Pose()) {
    Bounds bounds;
    for (size_t i = 0; i < model.nodes.size(); ++i) {
      const Node& node = model.nodes[i];
      // A root, an apart node or an inactive one starts a group of its own, and other nodes join
      // their parent's. This reads the parent's entry, so parents must come before their children.
      owner.push_back(node.parent < 0 || node.apart || !node.Active() ? static_cast<int>(i)
                                                                      : owner[node.parent]);
      // The vertices of a skinned mesh are taken as they stand, without the node's pose.
      if (node.skin >= 0) pose[i] = Mat4(1);
      for (const Surface& surface : node.surfaces) {
        if (node.Invisible() || !TakesShade(model.materials[surface.material])) continue;
        AddCaster(surface.mesh, i, bounds);
      }
    }
    // A model with a diagonal of 2 gets a reach of 0.44, while one of 10 would get 2.2 and is held
    // to 1.6.
    reach = settings.reach > 0 ? settings.reach : std::clamp(glm::length(bounds.Size()) * 0.22f, 0.15f, 1.6f);
    for (auto& [group, triangles] : casters) scenes.emplace(group, std::move(triangles));
  }

  void Bake() {
    for (size_t i = 0; i < model.nodes.size(); ++i) {
      std::vector<const RayScene*> around;
      // The climb goes from the node's group to the group it hangs from, and so on up to a root. A
      // part that is apart is therefore shaded by what carries it, but leaves no shade on it.
      for (int node = static_cast<int>(i); node >= 0; node = model.nodes[owner[node]].parent) {
        if (scenes.contains(owner[node])) around.push_back(&scenes.at(owner[node]));
      }
      for (Surface& surface : model.nodes[i].surfaces) {
        if (model.nodes[i].Invisible() || !TakesShade(model.materials[surface.material])) continue;
        for (const Site& site : FindSites(surface.mesh, pose[i])) {
          // With a shade of 0.5 and a strength of 0.7 the mix is 0.35, which brings red down to
          // 0.79.
          const Vec3 tint = glm::mix(Vec3(1), FullShade, Occlusion(site, around) * settings.strength);
          for (Vertex* vertex : site.vertices) vertex->color *= Vec4(tint, 1);
        }
      }
    }
  }

 private:
  void AddCaster(const Mesh& mesh, size_t node, Bounds& bounds) {
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
      const auto corner = [&](size_t k) {
        return TransformPoint(pose[node], mesh.vertices[mesh.indices[i + k]].position);
      };
      casters[owner[node]].push_back({corner(0), corner(1) - corner(0), corner(2) - corner(0)});
      bounds.Add(corner(0));
    }
  }

  /// Rays start from all over the triangles round a vertex, and those that start inside another shape don't
  /// count: otherwise one buried corner would darken a whole wall.
  float Occlusion(const Site& site, const std::vector<const RayScene*>& around) const {
    static const std::array<Vec3, RayCount> Rays = MakeRays();
    if (site.neighbours.empty()) return 0;
    const Quat frame = LookRotation(site.normal);
    // The lift keeps rays from hitting the surface they start on. Far vertices get more, because
    // the scenes hold the near triangles and the far surface can stray from those.
    const float lift = reach * 0.02f + (site.near ? 0 : model.farError);
    float shade = 0, counted = 0;
    for (int i = 0; i < RayCount; ++i) {
      // The fractions scatter evenly between 0 and 1 and pick triangles in proportion to area.
      // With running totals of 2 and 5, a fraction of 0.3 gives 1.5 and the first triangle, and
      // 0.81 gives 4.05 and the second.
      const float share =
          glm::fract(static_cast<float>(i) * 0.7548777f + 0.3f) * site.neighbours.back().second;
      const Vec3 toward =
          std::ranges::lower_bound(site.neighbours, share, {}, &std::pair<Vec3, float>::second)->first;
      const Vec3 origin = glm::mix(site.position, toward, i % 2 == 0 ? 0.2f : 0.6f) + site.normal * lift;
      const Vec3 direction = frame * Rays[i];
      RayScene::Hit nearest{reach, false};
      // The ground acts as a hit on y = 0, but only for rays that start on or above it.
      if (settings.ground && direction.y < 0 && origin.y >= 0)
        nearest.distance = std::min(reach, -origin.y / direction.y);
      // The nearest distance so far is the limit for the next scene, and a miss leaves the earlier
      // hit in place.
      for (const RayScene* scene : around)
        nearest = scene->Cast(origin, direction, nearest.distance).value_or(nearest);
      if (nearest.fromBehind) continue;
      const float closeness = nearest.distance / reach;
      // A hit at half the reach gives 0.75, and a ray that gets the whole way adds nothing.
      shade += 1 - closeness * closeness;
      ++counted;
    }
    // A few unseen rays of middling shade steady the mean when nearly all are buried.
    const float doubt = (RayCount - counted) / RayCount * 3;
    return (shade + doubt * 0.45f) / (counted + doubt);
  }

  Model& model;
  const OcclusionSettings& settings;
  std::vector<Mat4> pose;
  std::vector<int> owner;  ///< For each node, the nearest node at or above it that is apart.
  std::map<int, std::vector<RayScene::Triangle>> casters;
  std::map<int, RayScene> scenes;
  float reach = 1;
};

}  // namespace

void BakeOcclusion(Model& model, const OcclusionSettings& settings) {
  if (settings.strength > 0) Baker(model, settings).Bake();
}

}  // namespace pt
