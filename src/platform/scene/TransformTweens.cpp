/*
 * Builds the tweens that move, turn and scale a Transform. Simple changes give Tween::To a getter
 * and a setter, while paths and turns give Tween::Over one function of the eased fraction; both
 * write through the Transform's own setters. The starting pose is read at the first call rather
 * than at creation, so a delayed or sequenced tween sets out from wherever the object then is. The
 * lambdas hold a bare this, which works because the same object is the tween's target and a tween
 * stops applying once its target is gone.
 */
#include <algorithm>

#include "platform/scene/Transform.h"

namespace pt {
namespace {

// A curve as a chain of short straight pieces, so that it can be walked by distance.
class Path {
 public:
  // The first point is the start.
  Path(const std::vector<Vec3>& points, PathType type) {
    // The list must hold at least one point; MoveAlong sees to that by putting the current
    // position in front.
    Add(points[0]);
    const size_t last = points.size() - 1;
    const size_t stride = type == PathType::CubicBezier ? 3 : 1;
    // A stretch is taken only if all its points are there. For CubicBezier with a start and 7 more
    // points, i = 1 and i = 4 pass, and i = 7 stops because 7 + 2 is past the last index.
    for (size_t i = 1; i + stride - 1 <= last; i += stride) {
      const Vec3 from = samples.back();
      for (int piece = 1; piece <= PiecesPerStretch; ++piece) {
        const float t = static_cast<float>(piece) / PiecesPerStretch;
        if (type == PathType::CubicBezier) {
          Add(CubicBezier(from, points[i + 1], points[i + 2], points[i], t));
        } else if (type == PathType::CatmullRom) {
          // Each stretch needs a neighbour on both sides, so at the ends of the path the end point
          // is used twice. With three points, i = 1 takes points 0, 0, 1, 2 and i = 2 takes 0, 1,
          // 2, 2.
          Add(CatmullRom(points[i < 2 ? 0 : i - 2], from, points[i], points[std::min(i + 1, last)], t));
        } else {
          Add(Lerp(from, points[i], t));
        }
      }
    }
  }

  // Looks up the piece by distance, not by index, which keeps the speed even. With distances 0, 2
  // and 6, a fraction of 0.5 gives distance 3 and next = 2, a quarter of the way from sample 1 to
  // sample 2. upper_bound finds a strictly greater distance, so repeated points never make a
  // zero-length piece to divide by, and fraction 1 lands on the last sample.
  Vec3 At(float fraction) const {
    const float distance = fraction * distances.back();
    const auto next = static_cast<size_t>(std::ranges::upper_bound(distances, distance) - distances.begin());
    if (next == 0) return samples.front();
    if (next == samples.size()) return samples.back();
    return Lerp(samples[next - 1], samples[next],
                InverseLerp(distances[next - 1], distances[next], distance));
  }

 private:
  static constexpr int PiecesPerStretch = 16;

  void Add(Vec3 point) {
    distances.push_back(samples.empty() ? 0 : distances.back() + glm::distance(samples.back(), point));
    samples.push_back(point);
  }

  std::vector<Vec3> samples;
  std::vector<float> distances;
};

Vec3 WithAxis(Vec3 vector, int axis, float value) {
  vector[axis] = value;
  return vector;
}

}  // namespace

Tween Transform::MoveTo(Vec3 end, float seconds) {
  return Tween::To(
      this, [this] { return position(); }, [this](Vec3 value) { SetPosition(value); }, end, seconds);
}

Tween Transform::LocalMoveTo(Vec3 end, float seconds) {
  return Tween::To(
      this, [this] { return localPosition(); }, [this](Vec3 value) { SetLocalPosition(value); }, end,
      seconds);
}

// The other two axes are read again at each step, so other tweens may move them meanwhile.
Tween Transform::MoveAxisTo(int axis, float end, float seconds) {
  return Tween::To(
      this, [this, axis] { return position()[axis]; },
      [this, axis](float value) { SetPosition(WithAxis(position(), axis, value)); }, end, seconds);
}

Tween Transform::LocalMoveAxisTo(int axis, float end, float seconds) {
  return Tween::To(
      this, [this, axis] { return localPosition()[axis]; },
      [this, axis](float value) { SetLocalPosition(WithAxis(localPosition(), axis, value)); }, end, seconds);
}

Tween Transform::MoveAlong(std::vector<Vec3> points, float seconds, PathType type) {
  return Tween::Over(this, seconds,
                     [this, points, type, path = std::optional<Path>()](float fraction) mutable {
                       // The path is built once, at the first call, and kept in the lambda for the
                       // later ones.
                       if (!path) {
                         points.insert(points.begin(), position());
                         path.emplace(points, type);
                       }
                       SetPosition(path->At(fraction));
                     });
}

Tween Transform::ScaleTo(Vec3 end, float seconds) {
  return Tween::To(
      this, [this] { return localScale(); }, [this](Vec3 value) { SetLocalScale(value); }, end, seconds);
}

Tween Transform::RotateTo(Quat end, float seconds) {
  return Tween::Over(this, seconds, [this, end, start = std::optional<Quat>()](float fraction) mutable {
    if (!start) start = rotation();
    SetRotation(glm::slerp(*start, end, fraction));
  });
}

Tween Transform::LocalRotateTo(Quat end, float seconds) {
  return Tween::Over(this, seconds, [this, end, start = std::optional<Quat>()](float fraction) mutable {
    if (!start) start = localRotation();
    SetLocalRotation(glm::normalize(glm::slerp(*start, end, fraction)));
  });
}

Tween Transform::TurnTo(Vec3 point, float seconds, bool tilt) {
  using Turn = std::optional<std::pair<Quat, Quat>>;
  return Tween::Over(this, seconds, [this, point, tilt, turn = Turn()](float fraction) mutable {
    if (!turn) {
      // Both ends of the turn are fixed at the first call, so moving the object later does not
      // change its aim. Without a direction the end is the present rotation and nothing turns.
      const Vec3 direction = Normalized(tilt ? point - position() : Flattened(point - position()));
      turn.emplace(rotation(), direction == Vec3(0) ? rotation() : LookRotation(direction));
    }
    SetRotation(glm::slerp(turn->first, turn->second, fraction));
  });
}

}  // namespace pt
