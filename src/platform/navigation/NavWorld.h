#pragma once

// The scene's navigation mesh and the crowd on it. For the engine and the tools only.

#include <DetourCrowd.h>

#include <future>
#include <memory>
#include <vector>

#include "platform/base/Ref.h"
#include "platform/navigation/NavMesh.h"

namespace pt {

class NavAgent;

class NavWorld : public Object {
 public:
  static NavWorld& Instance();
  NavWorld();
  ~NavWorld() override;

  // Both are null while the scene has no ground.
  NavMesh* mesh();
  dtCrowd* crowd() { return mesh() ? crowd_.get() : nullptr; }
  void InvalidateMesh();
  // Starts making the mesh of the ground that the scene holds now on a worker thread. The next rebuild takes
  // it if it finds the same ground then, and otherwise builds its own.
  void BuildAhead();

  void Add(NavAgent& agent);
  void Remove(NavAgent& agent);
  void FreeSlot(int slot);
  // The crowd's filter for agents with this mask.
  int FilterFor(int areaMask);

 private:
  struct Ahead;

  void Rebuild();
  void Step();

  std::unique_ptr<NavMesh> mesh_;
  // Destroying it waits for its worker.
  std::unique_ptr<Ahead> ahead;
  std::unique_ptr<dtCrowd> crowd_;
  std::vector<Ref<NavAgent>> agents;
  std::vector<int> filterMasks;
  // Slots without an agent that Detour is still carrying over a link.
  std::vector<int> retiring;
  bool stale = false;
};

}  // namespace pt
