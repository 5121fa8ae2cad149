// `clip`: motions of a model's nodes, sampled into keyframes.

#include <algorithm>

#include "mesh/Easing.h"
#include "model/ModelLibrary.h"

namespace pt {
namespace {

constexpr float FramesPerSecond = 30;
// One tolerance serves positions, quaternion components and scale factors alike.
constexpr float KeyTolerance = 0.0015f;

using Pose = Args::Pose;

// One `move` or `key` statement. The pose function runs only when the clip is sampled, so `where`
// is kept to tell which statement an error then belongs to.
struct Motion {
  std::string nodes;
  Location where;
  /// The offset from rest at a time, for the n-th node that matches.
  std::function<Pose(float time, int match)> pose;
};

struct Draft {
  Clip clip;
  std::vector<Motion> motions;
};

// Only the node pattern is read here. The returned function reads the statement afresh for each
// frame and node, with the time in scope. It holds the statement and the dice by reference, so
// both must live until the clip is sampled.
Motion ReadMove(Args& args, float duration) {
  const std::string nodes = args.NextName("the node");
  const auto pose = [&statement = args.Source(), scope = args.GetScope()->MakeChild(), &dice = args.GetDice(),
                     duration, counts = nodes.find('*') != std::string::npos](float time, int match) {
    scope->Set("t", time);
    // `u` runs from 0 to 1 over the clip: 0.5 s into a 2 s clip it is 0.25. AddClip has already
    // refused a length of zero.
    scope->Set("u", time / duration);
    if (counts) scope->Set("i", static_cast<float>(match));
    Args now(statement, scope, dice);
    // Steps over the node pattern, so that the pose is read from what follows it.
    now.NextExpression("the node");
    const Pose offset = now.GetPose();
    now.CheckAllUsed();
    return offset;
  };
  args.Defer();
  return {nodes, args.Source().where, pose};
}

Motion ReadKeys(Args& args) {
  const std::string nodes = args.NextName("the node"),
                    property = args.NextExpression("at, rot or scale").text;
  if (property != "at" && property != "rot" && property != "scale") args.Fail("expected at, rot or scale");
  const Easing easing = FindEasing(args.Name("ease", "smooth"));
  if (!easing) args.Fail("there is no such easing");
  std::vector<std::pair<float, Vec3>> keys;
  // Reading at least one key lets the pose function start from keys[0] without a check.
  do {
    const float time = args.Next("a time").AsNumber();
    // Equal times would divide by zero when the pose is worked out.
    if (!keys.empty() && time <= keys.back().first) args.Fail("the times must rise");
    keys.emplace_back(time, args.Next("a value").AsVec3());
  } while (args.HasNext());

  // Each key that has been passed overwrites the value, so the last stretch begun decides. Before
  // the first key its value holds, and after the last one `u` stays at 1. Rotations are mixed as
  // angles before they become a quaternion, so a full turn between two keys isn't lost.
  const auto pose = [=](float time, int) {
    Vec3 value = keys[0].second;
    for (size_t i = 1; i < keys.size() && time > keys[i - 1].first; ++i) {
      const float u = std::min((time - keys[i - 1].first) / (keys[i].first - keys[i - 1].first), 1.0f);
      value = glm::mix(keys[i - 1].second, keys[i].second, easing(u));
    }
    return Pose{property == "at" ? value : Vec3(0), property == "rot" ? FromEuler(value) : NoRotation,
                property == "scale" ? value : Vec3(1)};
  };
  return {nodes, args.Source().where, pose};
}

// Adds up all motions per node and frame, keyed by the node's index. Positions add and scales
// multiply, but rotations multiply in the order of the statements, so swapping two statements can
// change the result.
std::map<int, std::vector<Pose>> SampleOffsets(const Model& model, const Draft& draft,
                                               const std::vector<float>& times) {
  std::map<int, std::vector<Pose>> offsets;
  for (const Motion& motion : draft.motions) {
    int matches = 0;
    // The root is left out: its pose belongs to whoever places the model.
    for (int node = 1; node < std::ssize(model.nodes); ++node) {
      const std::string& name = model.nodes[node].name;
      if (!MatchesPattern(motion.nodes, name)) continue;
      // A node that an earlier motion has matched keeps its frames, and this motion adds to them.
      std::vector<Pose>& frames = offsets.try_emplace(node, times.size()).first->second;
      for (size_t frame = 0; frame < times.size(); ++frame) {
        try {
          const Pose pose = motion.pose(times[frame], matches);
          Pose& sum = frames[frame];
          sum = {sum.position + pose.position, sum.rotation * pose.rotation, sum.scale * pose.scale};
        } catch (const ValueError& error) {
          throw RecipeError(motion.where, error.what());
        }
      }
      ++matches;
    }
    if (matches == 0) throw RecipeError(motion.where, "there is no node '" + motion.nodes + "'");
  }
  return offsets;
}

Clip Sample(const Model& model, const Draft& draft) {
  Clip clip = draft.clip;
  // A clip of 0.5 s has 15 steps and so 16 times, as both ends are sampled. A very short one still
  // gets one step, which also keeps the division below from being by zero.
  const int frames = std::max(1, static_cast<int>(std::lround(clip.duration * FramesPerSecond)));
  std::vector<float> times;
  for (int i = 0; i <= frames; ++i)
    times.push_back(clip.duration * static_cast<float>(i) / static_cast<float>(frames));

  for (const auto& [index, offsets] : SampleOffsets(model, draft, times)) {
    const Node& rest = model.nodes[index];
    std::array<Channel, 3> channels{{{index, Property::Position, times, {}},
                                     {index, Property::Rotation, times, {}},
                                     {index, Property::Scale, times, {}}}};
    glm::bvec3 moves(false);
    for (const Pose& offset : offsets) {
      const Quat rotation = glm::normalize(rest.rotation * offset.rotation);
      const Vec4 turn(rotation.x, rotation.y, rotation.z, rotation.w);
      // A quaternion and its negative are the same rotation. Keeping each on the side of the one
      // before makes blending between keys take the short way round.
      const bool opposed = !channels[1].values.empty() && glm::dot(channels[1].values.back(), turn) < 0;
      channels[0].values.emplace_back(rest.position + offset.position, 0);
      channels[1].values.push_back(opposed ? -turn : turn);
      channels[2].values.emplace_back(rest.scale * offset.scale, 0);
      // A property gets a channel if it leaves rest in even one frame.
      moves = moves ||
              glm::bvec3(offset.position != Vec3(0), offset.rotation != NoRotation, offset.scale != Vec3(1));
    }
    // A clip that only holds a node at rest still needs a channel, to have a length.
    if (!glm::any(moves)) moves.x = true;
    for (int i = 0; i < 3; ++i) {
      if (!moves[i]) continue;
      channels[i].Reduce(KeyTolerance);
      clip.channels.push_back(channels[i]);
    }
  }
  return clip;
}

// Reads the length before the body, because `move` needs it, and leaves the sampling to the end,
// when the model's nodes are looked up by pattern. The draft is copied into that last step, since
// the local one is gone by then.
void AddClip(ModelBuilder& builder, Args& args) {
  Draft draft;
  draft.clip.name = args.NextName("the name");
  draft.clip.loop = args.Flag("loop");
  draft.clip.duration = args.Next("the length").AsNumber();
  if (draft.clip.duration <= 0) args.Fail("the length must be above zero");
  const CommandTable commands{
      {"move",
       [&](ModelBuilder&, Args& move) { draft.motions.push_back(ReadMove(move, draft.clip.duration)); }},
      {"key", [&](ModelBuilder&, Args& keys) { draft.motions.push_back(ReadKeys(keys)); }},
      {"event", [&](ModelBuilder&, Args& event) {
         draft.clip.events.push_back({event.Next("the time").AsNumber(), event.NextName("the name"),
                                      event.HasNext() ? event.NextName("") : ""});
       }}};
  builder.RunWith(commands, args.Body());
  if (draft.motions.empty()) args.Fail("nothing moves");
  builder.AtEnd(args, [&model = builder.model, draft] {
    // Checked only now, so it sees the clips that earlier end steps have added.
    if (model.FindClip(draft.clip.name))
      throw ValueError("there is already a clip '" + draft.clip.name + "'");
    model.clips.push_back(Sample(model, draft));
  });
}

const CommandSet Commands{{"clip", AddClip}};

}  // namespace
}  // namespace pt
