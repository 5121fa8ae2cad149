// A compiled model: a tree of named nodes with meshes, skins and clips. It is written as one .glb.
#pragma once

#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "mesh/Mesh.h"
#include "model/Image.h"

namespace pt {

using Extras = nlohmann::ordered_json;

struct Material {
  std::string name = "clay";
  std::string shader = "standard";
  Vec4 baseColor{1};  ///< sRGB and alpha.
  std::map<std::string, float> floats;
  std::map<std::string, std::string> texts;  ///< Named colours, as "#RRGGBB", and asset paths.
  std::shared_ptr<const Image> texture;
  bool doubleSided = false;
};

/// The part of a node's mesh that has one material.
struct Surface {
  Mesh mesh;
  int material = 0;
};

struct Node {
  std::string name;
  int parent = -1;
  Vec3 position{0};
  Quat rotation = NoRotation;
  Vec3 scale{1};
  Extras extras = Extras::object();  ///< active, layer, tag, template and components.
  std::vector<Surface> surfaces;
  int skin = -1;
  /// It moves, or is sometimes hidden, so it and its descendants bake no shade onto the rest.
  bool apart = false;

  Mat4 Matrix() const { return Compose(position, rotation, scale); }
  bool Active() const { return extras.value("active", true); }
  bool Invisible() const;
};

/// Skinned vertices are in model space, and bind to the joints' rest pose.
struct Skin {
  std::vector<int> joints;
};

enum class Property { Position, Rotation, Scale };

/// Linearly interpolated local values of one node: xyz, or a quaternion's xyzw.
struct Channel {
  int node = 0;
  Property property = Property::Position;
  std::vector<float> times;
  std::vector<Vec4> values;

  Vec4 Sample(float time) const;
  /// Drops the keys that interpolation gives back to within `tolerance`.
  void Reduce(float tolerance);
};

struct ClipEvent {
  float time = 0;
  std::string name;
  std::string argument;
};

struct Clip {
  std::string name;
  float duration = 0;
  bool loop = false;
  std::vector<Channel> channels;
  std::vector<ClipEvent> events;
  Extras extras = Extras::object();  ///< Written beside loop and events.
};

struct Model {
  std::string path;
  std::vector<Node> nodes;  ///< The first is the root; a parent comes before its children.
  std::vector<Material> materials;
  std::vector<Skin> skins;
  std::vector<Clip> clips;
  /// How far, in units, the far level strays from the near one. The game switches when that is too small to
  /// see.
  float farError = 0.06f;

  int AddNode(std::string name, int parent);
  int FindNode(std::string_view name) const;  ///< -1 when there is none.
  const Clip* FindClip(std::string_view name) const;
  /// Each node's matrix in model space, at rest or at a moment of `clip`.
  std::vector<Mat4> Pose(const Clip* clip = nullptr, float time = 0) const;
  size_t TriangleCount(bool far = false) const;
};

}  // namespace pt
