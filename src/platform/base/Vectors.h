#pragma once

// The vector types and the axes of world space, which the asset compiler shares (it builds Vectors.cpp too):
// the game and its assets are made in one space, left-handed with y up and z forward. Angles are degrees, and
// Euler angles apply z, then x, then y.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace pt {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline const Vec3 WorldRight{1, 0, 0};
inline const Vec3 WorldUp{0, 1, 0};
inline const Vec3 WorldForward{0, 0, 1};
inline const Quat NoRotation{1, 0, 0, 0};

Quat FromEuler(Vec3 degrees);

}  // namespace pt
