#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/animation/AnimationClip.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

namespace pt {

// The contents of a glTF file, turned into game space. `Templates` makes scene objects of it.
struct Model {
  static constexpr size_t MaxJoints = 64;
  // How much of the models asked for last stays loaded when nothing else holds them, in bytes of meshes.
  static constexpr size_t RecentBytesKept = size_t{8} << 20;

  struct Skin {
    std::vector<int> joints;  // Indexes into the nodes.
    std::vector<Mat4> inverseBinds;
  };

  struct Node {
    std::string name;
    int parent = -1;
    NodePose pose;
    Json extras;
    std::shared_ptr<const Mesh> mesh;
    std::vector<MaterialPtr> materials;
    std::shared_ptr<const Skin> skin;
  };

  // models/<path>.glb, read once for as long as it is held: what is made of a model should hold it, as the
  // meshes that `Templates` gives renderers do. Null when there is no such file; throws when it is damaged.
  static std::shared_ptr<const Model> Load(std::string_view path);
  // Starts reading it on a worker thread, so that a Load soon after finds it read, or waits less. A damaged
  // file throws at that Load.
  static void ReadAhead(std::string_view path);
  // Throws when the file is missing or damaged.
  static Model Read(const std::filesystem::path& file);
  // The same for a worker thread: the pictures that materials name by file are only noted in namedPictures,
  // for LoadNamedPictures on the game thread, which keeps the pictures that models share.
  static Model ReadOffThread(const std::filesystem::path& file);
  void LoadNamedPictures();

  // In tree order; the first is the root.
  std::vector<Node> nodes;
  std::vector<MaterialPtr> materials;
  std::vector<ClipPtr> clips;
  std::vector<std::pair<MaterialPtr, std::string>> namedPictures;
};

}  // namespace pt
