#include "platform/render/gl/StillWorld.h"

#include <algorithm>
#include <bit>
#include <string>

#include "platform/base/Log.h"
#include "platform/scene/Runtime.h"

namespace pt {
namespace {

uint64_t Mix(uint64_t hash, uint64_t word) {
  hash ^= word + 0x9E3779B97F4A7C15ULL + (hash << 6) + (hash >> 2);
  return hash * 0xFF51AFD7ED558CCDULL;
}

uint64_t MixFloats(uint64_t hash, const Vec4& values) {
  for (int i = 0; i < 4; ++i) hash = Mix(hash, std::bit_cast<uint32_t>(values[i]));
  return hash;
}

// Every member of a draw's key. Two keys that compare equal can hash apart only through a zero's sign, which
// costs a draw its place in the picture for a frame, never a wrong pixel.
template <class Key>
uint64_t HashOf(const Key& key) {
  uint64_t hash =
      Mix(reinterpret_cast<uintptr_t>(key.mesh), (uint64_t{key.firstIndex} << 32U) | key.indexCount);
  for (const Vec4& values : key.values) hash = MixFloats(hash, values);
  for (const Vec4& row : key.rows) hash = MixFloats(hash, row);
  hash = Mix(hash, (uint64_t{key.mirrored} << 1U) | key.doubleSided);
  hash = Mix(hash, reinterpret_cast<uintptr_t>(key.texture));
  // Zero stands for a draw that cannot be kept.
  return hash | 1;
}

template <class T>
void Append(std::vector<unsigned char>& bytes, const T& value) {
  const auto* first = reinterpret_cast<const unsigned char*>(&value);
  bytes.insert(bytes.end(), first, first + sizeof value);
}

std::vector<unsigned char> FrameBytes(const FrameUniforms& frame, unsigned shadowFeature, Color background,
                                      glm::ivec2 size) {
  // The variants that read the time are never kept.
  FrameUniforms still = frame;
  still.time = 0;
  std::vector<unsigned char> bytes;
  Append(bytes, still);
  Append(bytes, shadowFeature);
  Append(bytes, background);
  Append(bytes, size);
  return bytes;
}

void ClearTo(Color color) {
  glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

// How often the debug log is told how the picture serves.
constexpr int LoggedFrames = 300;

}  // namespace

void StillWorld::Release() {
  Drop();
  picture.reset();
  keptDraws_ = keptTriangles_ = 0;
}

void StillWorld::Drop() {
  entries.clear();
  pictureFrame.clear();
  pendingFrames = 0;
}

void StillWorld::PaintOpaque(Painter& painter, const DrawList& list, unsigned shadowFeature,
                             const FrameUniforms& frame, uint64_t shadowDrawings, Color background,
                             const RenderTarget& target) {
  static_assert(sizeof(Key) == 144);
  const size_t count = list.opaque.size();
  keys.assign(count, {});
  hashes.assign(count, 0);
  for (size_t index = 0; index < count; ++index) {
    const DrawList::Draw& draw = list.opaque[index];
    if (shadowFeature == 0 || !Painter::ShadedByFrameAlone(draw, shadowFeature)) continue;
    const Material::Look& look = draw.material->look();
    Key& key = keys[index];
    key.mesh = draw.mesh->get();
    key.firstIndex = draw.part.firstIndex;
    key.indexCount = draw.part.indexCount;
    key.values[0] = Painter::ShownColor(*draw.material);
    key.values[1] = Vec4(look.glow, look.emission);
    key.values[2] = Vec4(look.scroll, look.motion, look.gloss);
    key.values[3] = Vec4(look.tile, 0, 0, 0);
    key.texture = (look.decal ? look.decal : look.texture).get();
    for (int row = 0; row < 3; ++row) key.rows[row] = list.rows[draw.firstRow + row];
    key.mirrored = draw.mirrored ? 1 : 0;
    key.doubleSided = look.doubleSided ? 1 : 0;
    hashes[index] = HashOf(key);
  }
  // A draw stands once it has been drawn the same for a while: what moved lately may well move again, and
  // would make the picture go. What stands is drawn first whether or not the picture serves, so that where
  // it meets what moves at the very same depth the same one shows either way.
  ++passes;
  standing.assign(count, 0);
  bool anyStanding = false;
  for (size_t index = 0; index < count; ++index) {
    if (hashes[index] == 0) continue;
    // Followed by what it draws, not by where it comes from: the far meshes of one model are shared by every
    // copy of it. A draw's twin, the same in every way, takes the next free place.
    for (uint64_t at = hashes[index];; at = Mix(at, 1)) {
      const auto [found, fresh] = tracks.try_emplace(at);
      Track& track = found->second;
      if (!fresh && track.seenAt == passes) continue;
      track.stillFor = !fresh && track.seenAt + 1 == passes ? track.stillFor + 1 : 0;
      track.seenAt = passes;
      standing[index] = track.stillFor >= StandingFrames;
      break;
    }
    anyStanding = anyStanding || standing[index];
  }
  std::erase_if(tracks, [&](const auto& entry) { return entry.second.seenAt != passes; });

  std::vector<unsigned char> now = FrameBytes(frame, shadowFeature, background, target.size());
  // A shadow map drawn again is no move of the view: the picture is made again at once.
  heldFrames = now == lastFrame ? heldFrames + 1 : 0;

  keptDraws_ = keptTriangles_ = 0;
  inPicture.assign(count, 0);
  bool shown = false;
  bool make = false;
  if (!entries.empty() && now == pictureFrame && shadowDrawings == pictureShadows) {
    // Every draw in the picture must still be drawn exactly so; anything else is drawn over it.
    seen.assign(entries.size(), 0);
    size_t matched = 0;
    int cameToRest = 0;
    for (size_t index = 0; index < count; ++index) {
      if (hashes[index] == 0) continue;
      const std::shared_ptr<const Mesh>& mesh = *list.opaque[index].mesh;
      auto at = std::ranges::lower_bound(entries, hashes[index], {}, &Entry::hash);
      for (; at != entries.end() && at->hash == hashes[index]; ++at) {
        const size_t slot = at - entries.begin();
        if (!seen[slot] && at->key == keys[index] && !at->mesh.owner_before(mesh) &&
            !mesh.owner_before(at->mesh) && !at->mesh.expired()) {
          seen[slot] = 1;
          inPicture[index] = 1;
          ++matched;
          break;
        }
      }
      if (!inPicture[index] && standing[index]) ++cameToRest;
    }
    if (matched == entries.size()) {
      shown = true;
      pendingFrames = cameToRest > 0 ? pendingFrames + 1 : 0;
      make = pendingFrames >= StillFrames;
    }
  }
  if (!shown) {
    Drop();
    make = heldFrames >= StillFrames && anyStanding;
  }

  if (make) {
    Make(painter, list, shadowFeature, background, target);
    if (!entries.empty()) {
      pictureFrame = now;
      pictureShadows = shadowDrawings;
    }
  } else if (shown) {
    ++shownFrames;
    target.CopyFrom(*picture);
    for (size_t index = 0; index < count; ++index) {
      if (!inPicture[index]) continue;
      painter.store.Touch(keys[index].mesh);
      ++keptDraws_;
      keptTriangles_ += static_cast<int>(keys[index].indexCount / 3);
    }
    painter.PaintOpaque(list, shadowFeature, inPicture, 0);
  } else {
    target.Bind();
    ClearTo(background);
    painter.PaintOpaque(list, shadowFeature, standing, 1);
    painter.PaintOpaque(list, shadowFeature, standing, 0);
  }

  lastFrame = std::move(now);
  if (++framesCounted == LoggedFrames) {
    if (Runtime::IsDebugBuild()) {
      Log::Info(std::to_string(shownFrames) + " of the last " + std::to_string(framesCounted) +
                " frames were drawn over the picture of what stands still, made " +
                std::to_string(picturesMade) + " times");
    }
    framesCounted = shownFrames = picturesMade = 0;
  }
}

void StillWorld::Make(Painter& painter, const DrawList& list, unsigned shadowFeature, Color background,
                      const RenderTarget& target) {
  entries.clear();
  for (size_t index = 0; index < list.opaque.size(); ++index) {
    inPicture[index] = standing[index];
    if (inPicture[index]) entries.push_back({hashes[index], keys[index], *list.opaque[index].mesh});
  }
  pendingFrames = 0;
  if (entries.empty()) {
    Drop();
    target.Bind();
    ClearTo(background);
    painter.PaintOpaque(list, shadowFeature);
    return;
  }
  std::ranges::sort(entries, {}, &Entry::hash);
  ++picturesMade;
  const glm::ivec2 size = target.size();
  if (!picture || !picture->Matches(size.x, size.y, 0))
    picture = std::make_unique<RenderTarget>(size.x, size.y, 0);
  picture->Bind();
  ClearTo(background);
  painter.PaintOpaque(list, shadowFeature, inPicture, 1);
  target.CopyFrom(*picture);
  painter.PaintOpaque(list, shadowFeature, inPicture, 0);
}

}  // namespace pt
