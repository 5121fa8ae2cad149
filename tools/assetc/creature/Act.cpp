/*
 * Turns a written act into a clip of sampled bone channels. Bake steps through the clip's duration
 * and asks Enliven for the bones at each time; Enliven samples the controls, adds breath, tail
 * sway and trailing ears, and hands the result to SolvePose. Sample blends the two keys around a
 * time and adds waves and gait on top. Sampling depends on nothing but the act and the time, so
 * Enliven can look back at earlier moments without keeping a history.
 */
#include "creature/Act.h"

#include <algorithm>

namespace pt {
namespace {

// Doubled by Bake for acts with a gait.
constexpr float FramesPerSecond = 30;
constexpr float WaveFadeSeconds = 0.2f;
constexpr float TailLagSeconds = 0.045f;
constexpr float EarLagSeconds = 0.08f;
constexpr float BreathSeconds = 2.6f;
constexpr float SwaySeconds = 2.2f;
constexpr float PlantedHeight = 0.14f;
// The order matches the phases in Act::Gait, which AddSteps reads by the same index.
constexpr Control Paws[]{Control::Paw, Control::PawR, Control::Foot, Control::FootR};

// Needs to.time later than from.time, as it divides by the gap, and an easing on `to`. Sample
// never passes the first key as `to`, so that key can do without an easing.
Pose Between(const Act::Key& from, const Act::Key& to, float time) {
  const float progress = (time - from.time) / (to.time - from.time);
  const float eased = to.ease(progress);
  Pose pose;
  for (int i = 0; i < ControlCount; ++i)
    pose.values[i] = glm::mix(from.pose.values[i], to.pose.values[i], eased);
  // A paw that changes its place on the ground steps there.
  for (Control paw : Paws) {
    // The lift follows the plain progress and is zero at both keys, so the keyed poses are still
    // met exactly. A move of 0.2 rises 0.06 halfway, a long one at most 0.1, and a paw that stays
    // put has distance 0 and no lift.
    if (std::max(from.pose[paw].y, to.pose[paw].y) < PlantedHeight)
      pose[paw].y +=
          std::min(0.1f, 0.3f * glm::distance(from.pose[paw], to.pose[paw])) * std::sin(Pi * progress);
  }
  // Eyes shut and open quickly, however slowly the body moves.
  const float brisk = glm::smoothstep(0.0f, std::min(1.0f, 0.2f / (to.time - from.time)), progress);
  // Replaces the eased values from the first loop. With keys 1 s apart the lids arrive after 0.2
  // s; with keys less than 0.2 s apart they take the whole gap.
  for (Control lid : {Control::Lash, Control::LashR, Control::Wince})
    pose[lid] = glm::mix(from.pose[lid], to.pose[lid], brisk);
  return pose;
}

// One cycle is 1 in `cycles`. Sine runs from -1 to 1, while Bounce and Pulse stay between 0 and 1
// and start from 0. A quarter of the way in, Bounce is at 0.75 and Pulse at 0.5. Bounce turns
// sharply at 0, like a ball on the floor.
float Swing(Act::Wave::Shape shape, float cycles) {
  switch (shape) {
    case Act::Wave::Shape::Bounce: return 4 * glm::fract(cycles) * (1 - glm::fract(cycles));
    case Act::Wave::Shape::Pulse: return 0.5f - 0.5f * std::cos(Tau * cycles);
    default: return std::sin(Tau * cycles);
  }
}

void AddWave(Pose& pose, const Act::Wave& wave, float time, float duration) {
  if (time < wave.from || time > wave.to) return;
  float strength = 1;
  // An end that coincides with the clip's own end is not faded, or a wave filling a loop would die
  // down at each seam.
  if (wave.from > 0) strength *= glm::smoothstep(0.0f, WaveFadeSeconds, time - wave.from);
  if (wave.to < duration) strength *= glm::smoothstep(0.0f, WaveFadeSeconds, wave.to - time);
  const float cycles = (time - wave.from) / wave.period + wave.phase;
  for (int i = 0; i < ControlCount; ++i) {
    // Half a cycle turns a sine into its opposite and puts a bounce at the ground when the other
    // side is at its top.
    const float lag = wave.alternate && IsRightSide(Control::At + i) ? 0.5f : 0;
    pose.values[i] += wave.amount.values[i] * strength * Swing(wave.shape, cycles - lag);
  }
}

void AddSteps(Pose& pose, const Act::Gait& gait, float time) {
  const float stride = gait.speed * gait.period * gait.duty;
  for (int i = 0; i < 4; ++i) {
    const float cycle = glm::fract(time / gait.period + gait.phases[i]);
    Vec4& paw = pose[Paws[i]];
    if (cycle < gait.duty) {
      // Runs from half a stride ahead to half a stride behind in duty * period seconds, which is
      // exactly `speed` backwards.
      paw.z += stride * (0.5f - cycle / gait.duty);
      continue;
    }
    const float swing = (cycle - gait.duty) / (1 - gait.duty);
    // Brings the paw back to the front. The sine term lets it drift on backwards just after
    // lifting and already move backwards just before landing, which softens the change to the
    // planted speed.
    paw.z += stride * (glm::smoothstep(0.0f, 1.0f, swing) - 0.5f - 0.12f * std::sin(Tau * swing));
    paw.y += gait.lift * std::sin(Pi * swing);
  }
}

/// Cycles of about `period` seconds, fitted so that a whole number of them fills the clip.
float FittedCycles(float time, float period, float duration) {
  // A 5 s clip with a period of 2.6 gets round(1.92) = 2 cycles of 2.5 s each. The lower limit of
  // 1 gives a very short clip one full cycle, so that its ends still meet.
  return time / duration * std::max(1.0f, std::round(duration / period));
}

std::array<BonePose, BoneCount> Enliven(const Act& act, const Rig& rig, float time) {
  const auto earlier = [&](float seconds) {
    const float then = time - seconds;
    // A loop looks back across its seam: in a 1 s loop, 0.08 s before 0.02 is 0.94. A clip that
    // plays once holds its first moment instead. One duration is added at most, so lags have to be
    // shorter than the clip.
    return act.Sample(then >= 0 ? then : act.loop ? then + act.duration : 0);
  };
  Pose pose = act.Sample(time);
  // Comes after sampling, so it overrides whatever size the key poses give.
  if (!act.holdsProps) pose[Control::PropSize] = Vec4(0);
  const float breath = std::sin(Tau * FittedCycles(time, BreathSeconds, act.duration));
  pose[Control::Squash].x += 0.009f * breath;

  const Pose before = earlier(EarLagSeconds);
  // How far the head turned within the last 0.08 s. The ears get the opposite of it, scaled by
  // 0.8, and the clamp keeps a sudden jump from folding them over.
  const Vec4 nod = pose[Control::Head] - before[Control::Head];
  const float rise =
      pose[Control::At].y + pose[Control::Hips].y - before[Control::At].y - before[Control::Hips].y;
  for (int side : Sides) {
    const Vec3 trail{-0.8f * nod.x, 0, 90 * rise - 0.8f * nod.z * SideSign(side)};
    pose[Control::Ear + side] += Vec4(glm::clamp(trail, -16.0f, 16.0f), 0);
  }

  TailPoses tail;
  for (int i = 0; i < TailBoneCount; ++i) {
    // Bone 0 follows the control at once and bone 3 as it was 0.135 s ago, so a flick runs down
    // the tail.
    tail[i] = earlier(TailLagSeconds * i)[Control::Tail];
    const float cycles = FittedCycles(time, SwaySeconds, act.duration) - 0.11f * i;
    // The swing grows by 4 with each bone and lags by 0.11 of a cycle, so a wave travels towards
    // the tip.
    tail[i].z += pose[Control::Sway].x * (7 + 4 * i) * std::sin(Tau * cycles);
  }
  return SolvePose(rig, pose, tail);
}

// Leaves the channel out when its values all stay within `tolerance` of the node's rest.
void AddChannel(Clip& clip, Channel channel, Vec4 rest, float tolerance) {
  const auto atRest = [&](Vec4 value) { return glm::distance(value, rest) < tolerance; };
  if (std::ranges::all_of(channel.values, atRest)) return;
  channel.Reduce(tolerance);
  clip.channels.push_back(std::move(channel));
}

// Picks the members by name, because glm's constructor for quaternions takes w first and here it
// goes last.
Vec4 Numbers(Quat rotation) { return {rotation.x, rotation.y, rotation.z, rotation.w}; }

}  // namespace

Pose Act::Sample(float time) const {
  // The first key later than `time`. A time exactly on a key starts from that key with progress 0.
  // The keys must be sorted and there must be at least one.
  const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
  Pose pose = next == keys.begin() ? keys.front().pose
              : next == keys.end() ? keys.back().pose
                                   : Between(next[-1], *next, time);
  for (const Wave& wave : waves) AddWave(pose, wave, time, duration);
  if (gait) AddSteps(pose, *gait, time);
  return pose;
}

Clip Act::Bake(const Rig& rig, const Model& model, int firstBone) const {
  // A gallop is over in a third of a second, and needs more frames to keep its paws planted.
  const int frames = static_cast<int>(std::ceil(duration * FramesPerSecond * (gait ? 2 : 1)));
  std::vector<float> times;
  std::vector<std::array<BonePose, BoneCount>> poses;
  // Includes both ends, so a 1 s clip without a gait has 31 samples and the last lies on the
  // duration. The duration must be above zero.
  for (int frame = 0; frame <= frames; ++frame) {
    times.push_back(duration * frame / frames);
    poses.push_back(Enliven(*this, rig, times.back()));
  }

  Clip clip{.name = name, .duration = duration, .loop = loop, .events = events, .extras = extras};
  for (int bone = 0; bone < BoneCount; ++bone) {
    const int index = firstBone + bone;
    const Node& node = model.nodes[index];
    Channel position{index, Property::Position, times};
    Channel rotation{index, Property::Rotation, times};
    Channel scale{index, Property::Scale, times};
    Vec4 previous = Numbers(node.rotation);
    // A kind's size is its root bone's scale at rest.
    const Vec3 size = bone == Index(Bone::Root) ? node.scale : Vec3(1);
    for (const auto& pose : poses) {
      const Vec4 turn = Numbers(glm::normalize(pose[bone].rotation));
      // A rotation and its negative are the same turn, but blending between them would go the long
      // way round. Starting from the rest rotation also lets AddChannel recognise a still bone,
      // whose negated numbers would be a distance of 2 away.
      previous = glm::dot(turn, previous) < 0 ? -turn : turn;
      position.values.emplace_back(pose[bone].position, 0);
      rotation.values.push_back(previous);
      scale.values.emplace_back(pose[bone].scale * size, 0);
    }
    AddChannel(clip, std::move(position), Vec4(node.position, 0), 0.002f);
    AddChannel(clip, std::move(rotation), Numbers(node.rotation), 0.003f);
    AddChannel(clip, std::move(scale), Vec4(node.scale, 0), 0.002f);
  }
  return clip;
}

// Shuts in 0.06 s, stays shut for 0.04 s and takes 0.1 s to open.
Clip BakeBlink(const Model& model, int firstBone) {
  const std::vector<float> times{0, 0.06f, 0.1f, 0.2f};
  Clip clip{.name = "blink", .duration = times.back()};
  for (int side : Sides) {
    const int index = firstBone + Index(Bone::Blink + side);
    const Node& node = model.nodes[index];
    const Vec4 open(node.position, 0);
    // The offset is along the lid's own axes, so it is turned by the node's rotation before it is
    // added to the position.
    const Vec4 lowered = open + Vec4(node.rotation * Vec3(0, -0.02f, 0.014f), 0);
    const Vec4 shut{1.05f, 0.1f, 1, 0};
    clip.channels.push_back({index, Property::Position, times, {open, lowered, lowered, open}});
    clip.channels.push_back(
        {index, Property::Scale, times, {Vec4(1, 1, 1, 0), shut, shut, Vec4(1, 1, 1, 0)}});
  }
  return clip;
}

}  // namespace pt
