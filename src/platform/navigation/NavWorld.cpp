/*
 * Keeps one navigation mesh and the crowd on it in line with the scene. A change only marks the
 * mesh stale and drops the crowd; the next call that asks for either gathers the geometry and
 * rebuilds what differs. BuildAhead has a worker make the tile early, and Rebuild takes it if the
 * geometry is equal. Step moves the crowd between two rounds over the agents. Slots and filter
 * numbers belong to one crowd and end with it.
 */
#include "platform/navigation/NavWorld.h"

#include <algorithm>

#include "platform/navigation/NavAgent.h"
#include "platform/navigation/NavArea.h"
#include "platform/navigation/Navigation.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Runtime.h"

namespace pt {
namespace {

constexpr int MostAgents = 192;
constexpr float LargestAgentRadius = 2;
// An area outside an agent's mask is dear rather than closed, so an agent that stands in one can still leave.
constexpr float ForbiddenAreaCost = 200;

ProcessState<NavWorld> navWorld;

void AddTriangles(const NavArea& source, NavGeometry& geometry) {
  const Mesh& mesh = *source.object().RequireComponent<MeshRenderer>()->mesh();
  const int area = Navigation::AreaFromName(source.area);
  const auto corner = [&](size_t i) {
    return source.transform().TransformPoint(mesh.positions[mesh.indices[i]]);
  };
  // Indices left over after the last full triangle are ignored: of seven, six are used. Adding to
  // i rather than subtracting from the size keeps an empty list from wrapping around.
  for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    geometry.triangles.push_back({{corner(i), corner(i + 1), corner(i + 2)}, area});
  }
}

NavGeometry GatherGeometry() {
  NavGeometry geometry;
  for (const Ref<NavArea>& area : FindAllOfType<NavArea>()) AddTriangles(*area, geometry);
  for (const Ref<NavLink>& link : FindAllOfType<NavLink>()) {
    geometry.links.push_back({link->start->position(), link->end->position()});
  }
  return geometry;
}

void SetAvoidanceLevels(dtCrowd& crowd) {
  struct Sampling {
    AvoidanceQuality quality;
    unsigned char divisions, rings, depth;
  };
  for (const Sampling& level :
       {Sampling{AvoidanceQuality::Low, 5, 2, 1}, Sampling{AvoidanceQuality::Medium, 5, 2, 2},
        Sampling{AvoidanceQuality::High, 7, 3, 3}}) {
    // Slot 0 may itself be overwritten by a level, which does no harm: the four fields changed
    // below are set anew for each level.
    dtObstacleAvoidanceParams params = *crowd.getObstacleAvoidanceParams(0);
    params.velBias = 0.5f;
    params.adaptiveDivs = level.divisions;
    params.adaptiveRings = level.rings;
    params.adaptiveDepth = level.depth;
    crowd.setObstacleAvoidanceParams(static_cast<int>(level.quality), &params);
  }
}

}  // namespace

// The worker reads the geometry by reference, so this stays at one address on the heap. The future
// must be declared last: it is destroyed first and waits for the worker while the geometry still
// exists.
struct NavWorld::Ahead {
  NavGeometry geometry;
  std::future<std::vector<unsigned char>> tile;
};

NavWorld& NavWorld::Instance() { return *navWorld; }

NavWorld::NavWorld() { Runtime::On(Phase::Navigation).Add(this, &NavWorld::Step); }
NavWorld::~NavWorld() = default;

// A mesh may be held while null is returned: the old one is kept for comparison when the scene has
// lost its ground. The crowd tells whether it is in use.
NavMesh* NavWorld::mesh() {
  if (std::exchange(stale, false)) Rebuild();
  return crowd_ ? mesh_.get() : nullptr;
}

// The mesh itself stays, so that Rebuild can reuse it for the same ground. Masks and retiring
// slots are indices into the crowd and must go with it.
void NavWorld::InvalidateMesh() {
  stale = true;
  crowd_.reset();
  filterMasks.clear();
  retiring.clear();
  for (const Ref<NavAgent>& agent : agents) agent->ForgetCrowd();
}

void NavWorld::BuildAhead() {
  NavGeometry geometry = GatherGeometry();
  if (geometry.triangles.empty() || (mesh_ && mesh_->geometry() == geometry) ||
      (ahead && ahead->geometry == geometry))
    return;
  auto next = std::make_unique<Ahead>(std::move(geometry));
  // The data folder is the game thread's to find.
  next->tile = std::async(std::launch::async, [&geometry = next->geometry, folder = NavCacheFolder()] {
    return CachedNavTile(geometry, folder);
  });
  // If tiles for other ground are still being made, this waits for them, as the old worker is
  // destroyed here.
  ahead = std::move(next);
}

// Expects the crowd to be gone already, as InvalidateMesh leaves it, because a crowd points into
// the mesh that may be replaced here.
void NavWorld::Rebuild() {
  NavGeometry geometry = GatherGeometry();
  if (geometry.triangles.empty()) return;
  // Reloading a scene brings the same ground back, and building it is the slow part.
  if (!mesh_ || mesh_->geometry() != geometry) {
    if (ahead && ahead->geometry == geometry) {
      const std::unique_ptr<Ahead> made = std::move(ahead);
      // Waits if the worker is not done yet, and throws what the build threw.
      mesh_ = std::make_unique<NavMesh>(std::move(geometry), made->tile.get());
    } else {
      // One made ahead of other ground is left to finish: waiting for it here would only hold up the game.
      mesh_ = std::make_unique<NavMesh>(std::move(geometry));
    }
  }
  if (mesh_->empty()) return;
  crowd_ = std::make_unique<dtCrowd>();
  if (!crowd_->init(MostAgents, LargestAgentRadius, &mesh_->detour())) throw std::bad_alloc();
  SetAvoidanceLevels(*crowd_);
}

void NavWorld::Add(NavAgent& agent) { agents.emplace_back(&agent); }
void NavWorld::Remove(NavAgent& agent) { std::erase(agents, Ref(&agent)); }

// An agent in the middle of a link keeps its slot without an owner, and Step tries again after
// each update until the crossing is over.
void NavWorld::FreeSlot(int slot) {
  dtCrowdAgent& agent = *crowd_->getEditableAgent(slot);
  if (agent.state != DT_CROWDAGENT_STATE_OFFMESH) return crowd_->removeAgent(slot);
  // Detour cannot call off a crossing, and would finish it with whoever got the slot next.
  agent.params.userData = nullptr;
  agent.params.radius = 0;
  retiring.push_back(slot);
}

// A filter's number is its mask's place in the list, so agents with equal masks share one. With
// mask 5, areas 0 and 2 cost 1 and the other fourteen cost 200.
int NavWorld::FilterFor(int areaMask) {
  const auto index = static_cast<int>(std::ranges::find(filterMasks, areaMask) - filterMasks.begin());
  if (index < std::ssize(filterMasks)) return index;
  if (index == DT_CROWD_MAX_QUERY_FILTER_TYPE) throw std::length_error("too many different area masks");
  filterMasks.push_back(areaMask);
  for (int area = 0; area < std::numeric_limits<unsigned short>::digits; ++area) {
    crowd_->getEditableFilter(index)->setAreaCost(area, areaMask & (1 << area) ? 1 : ForbiddenAreaCost);
  }
  return index;
}

void NavWorld::Step() {
  // The crowd is asked for last, since that may rebuild the mesh; without agents or while time
  // stands still, nothing is built here.
  if (agents.empty() || Time::Delta() <= 0 || !crowd()) return;
  for (const Ref<NavAgent>& agent : agents) agent->BeforeCrowdStep(*crowd_);
  crowd_->update(Time::Delta(), nullptr);
  for (const Ref<NavAgent>& agent : agents) agent->AfterCrowdStep(*crowd_);
  // The list is emptied first because FreeSlot puts slots that are still crossing back on it.
  for (const int slot : std::exchange(retiring, {})) FreeSlot(slot);
}

}  // namespace pt
