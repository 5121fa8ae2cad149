#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/render/gl/Painter.h"
#include "platform/render/gl/RenderTarget.h"

namespace pt {

// The solid meshes that stand still, kept as a picture of their colour and depth while the view, the light
// and they themselves hold. A world at rest then starts each frame from a copy of that picture and draws only
// what moves over it. The nearest surface wins whatever the order, and of two at the same depth the one drawn
// later; since what stands is always drawn before what moves, the pixels are those of drawing them all.
class StillWorld {
 public:
  // A view waits this many still frames before the picture is made, so that a pause in a pan does not pay
  // for it, and what has come to rest is taken into it as long after.
  static constexpr int StillFrames = 3;
  // A draw joins the picture once it has been drawn the same for this many frames.
  static constexpr int StandingFrames = 30;

  // Clears `target` to `background` and draws the list's solid meshes into it, as Painter::PaintOpaque does,
  // from the picture where it can. `shadowDrawings` moves whenever the shadow map is drawn into.
  void PaintOpaque(Painter& painter, const DrawList& list, unsigned shadowFeature, const FrameUniforms& frame,
                   uint64_t shadowDrawings, Color background, const RenderTarget& target);
  // Forgets the picture, for a frame drawn in some other way. Its target is kept for the next one.
  void Drop();
  // Lets go of the target too, once no view draws this way.
  void Release();
  bool holdsPicture() const { return !entries.empty(); }
  // How many of the last pass's draws were shown from the picture instead of being drawn.
  int keptDraws() const { return keptDraws_; }
  int keptTriangles() const { return keptTriangles_; }

 private:
  // All that the colour and depth of one draw depend on besides the frame.
  struct Key {
    const Mesh* mesh = nullptr;
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
    Vec4 values[4]{};
    Vec4 rows[3]{};
    uint32_t mirrored = 0;
    uint32_t doubleSided = 0;
    // A texture's pixels never change once it is made, so which one it is says all.
    const Texture* texture = nullptr;

    bool operator==(const Key&) const = default;
  };
  struct Entry {
    uint64_t hash;
    Key key;
    std::weak_ptr<const Mesh> mesh;
  };

  void Make(Painter& painter, const DrawList& list, unsigned shadowFeature, Color background,
            const RenderTarget& target);

  // Made once, and kept while a view draws this way.
  std::unique_ptr<RenderTarget> picture;
  // What the picture holds, by hash.
  std::vector<Entry> entries;
  std::vector<unsigned char> pictureFrame;
  uint64_t pictureShadows = 0;
  std::vector<unsigned char> lastFrame;
  // For each draw that could be kept, by its hash: for how many frames in a row it has been drawn.
  struct Track {
    uint32_t stillFor = 0;
    uint64_t seenAt = 0;
  };
  std::unordered_map<uint64_t, Track> tracks;
  uint64_t passes = 0;
  int heldFrames = 0;
  int pendingFrames = 0;
  // Since the debug log was last told.
  int framesCounted = 0;
  int shownFrames = 0;
  int picturesMade = 0;
  int keptDraws_ = 0;
  int keptTriangles_ = 0;

  // For each draw of the pass: its key and hash, with a hash of zero for one that cannot be kept, and whether
  // it is in the picture.
  std::vector<Key> keys;
  std::vector<uint64_t> hashes;
  std::vector<char> standing;
  std::vector<char> inPicture;
  std::vector<char> seen;
};

}  // namespace pt
