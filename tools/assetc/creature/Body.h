// A cat's skin, standing: head, ears, trunk, legs, tail and long fur.
#pragma once

#include "creature/Patch.h"

namespace pt {

/// Every physique gives the same tiles with the same meaning, so a coat fits any of them.
std::vector<Patch> ShapeBody(const Physique& physique, const Rig& rig);

/// How far a place on an ear's patch is inside its bare hollow: positive within it, about 1 in its middle.
float EarHollow(Vec2 at);

}  // namespace pt
