#include "platform/render/gl/SeaPass.h"

#include <algorithm>
#include <optional>

#include "platform/render/MeshRenderer.h"

namespace pt {
namespace {

constexpr float TileSize = 14;
constexpr float Horizon = 6000;

// Grid lines: even across the shore map, then ever farther apart out to the horizon.
std::vector<float> GridLines(float start, float length) {
  const int tiles = static_cast<int>(length / TileSize) + 1;
  std::vector<float> lines;
  for (int i = 0; i <= tiles; ++i) lines.push_back(start + static_cast<float>(i) * TileSize);
  for (float step = TileSize * 1.5f; lines.back() - start < Horizon; step *= 1.5f) {
    lines.insert(lines.begin(), lines.front() - step);
    lines.push_back(lines.back() + step);
  }
  return lines;
}

// The open sea first, then the coast where it hides the sea bed, then where it shows it. Where land stands
// over the whole of a tile, the tile is left out.
Mesh MakeSurface(const ShoreMap& shore) {
  const std::vector<float> xs = GridLines(shore.origin.x, shore.size().x);
  const std::vector<float> zs = GridLines(shore.origin.y, shore.size().y);
  Mesh mesh;
  for (float z : zs) {
    for (float x : xs) mesh.positions.emplace_back(x, 0, z);
  }
  const auto row = static_cast<uint32_t>(xs.size());
  std::vector<uint32_t> kinds[SeaPass::Kinds];
  for (uint32_t z = 0; z + 1 < zs.size(); ++z) {
    for (uint32_t x = 0; x + 1 < row; ++x) {
      const ShoreMap::Water water = shore.WaterIn({xs[x], zs[z]}, {xs[x + 1], zs[z + 1]});
      if (water == ShoreMap::Water::none) continue;
      auto& indices = kinds[static_cast<int>(water) - 1];
      const uint32_t at = z * row + x;
      indices.insert(indices.end(), {at, at + row, at + 1, at + 1, at + row, at + row + 1});
    }
  }
  for (const auto& indices : kinds) {
    mesh.parts.push_back({static_cast<uint32_t>(mesh.indices.size()), static_cast<uint32_t>(indices.size())});
    for (const uint32_t index : indices) mesh.indices.push_back(index);
  }
  return mesh;
}

}  // namespace

bool SeaPass::Lands::operator==(const Lands& other) const {
  const auto same = [](const ShoreMap::Land& a, const ShoreMap::Land& b) {
    return a.mesh == b.mesh && a.toWorld == b.toWorld;
  };
  return shores == other.shores && level == other.level && std::ranges::equal(lands, other.lands, same);
}

bool SeaPass::Surveys() const {
  const auto& shores = Shore::All();
  auto known = [&](Shore* each) { return std::ranges::find(surveyed, Ref(each)) != surveyed.end(); };
  return !surface || shores.size() != surveyed.size() || !std::ranges::all_of(shores, known);
}

SeaPass::Lands SeaPass::LandsNow(float level) {
  Lands now;
  now.level = level;
  now.shores.assign(Shore::All().begin(), Shore::All().end());
  for (const Shore* each : Shore::All()) {
    for (const auto& renderer : each->GetComponentsInChildren<MeshRenderer>()) {
      if (!renderer->enabled() || !renderer->mesh()) continue;
      now.meshes.push_back(renderer->mesh());
      now.lands.push_back({renderer->mesh().get(), renderer->object().worldMatrix()});
    }
  }
  return now;
}

SeaPass::Surveyed SeaPass::SurveyOf(std::span<const ShoreMap::Land> lands, float level) {
  Surveyed surveyed{.shore = ShoreMap::Build(lands, level), .surface = {}};
  surveyed.surface = MakeSurface(surveyed.shore);
  return surveyed;
}

void SeaPass::Foresee(const Sea& sea) {
  if (foreseeing.valid() || !Surveys()) return;
  foreseen = LandsNow(sea.object().position().y);
  // The land's meshes are only read there, and what was foreseen holds them until the answer is taken.
  foreseeing = std::async(std::launch::async, [lands = foreseen.lands, level = foreseen.level] {
    return SurveyOf(lands, level);
  });
}

void SeaPass::Survey(float level) {
  if (!Surveys()) {
    // Foreseen for land that has since gone back to what was surveyed.
    if (foreseeing.valid()) foreseeing.get();
    return;
  }
  Lands lands = LandsNow(level);
  std::optional<Surveyed> result;
  if (foreseeing.valid()) {
    Surveyed foreseenResult = foreseeing.get();
    if (foreseen == lands) result = std::move(foreseenResult);
    foreseen = {};
  }
  if (!result) result = SurveyOf(lands.lands, level);
  surveyed = std::move(lands.shores);
  shore = std::move(result->shore);
  surface = std::make_shared<Mesh>(std::move(result->surface));
  BindTexture(ShoreUnit, shoreTexture);
  // Four bytes a texel, as a software driver reads them far faster than one.
  std::vector<glm::u8vec4> texels;
  texels.reserve(shore.cells.size());
  for (const uint8_t cell : shore.cells) texels.emplace_back(cell);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, shore.width, shore.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               texels.data());
  SetSampling(GL_LINEAR, GL_CLAMP_TO_EDGE);
  shore.cells = std::vector<uint8_t>();
  shore.dry = std::vector<bool>();
}

void SeaPass::Paint(Painter& painter, const Sea& sea) {
  const float level = sea.object().position().y;
  Survey(level);
  BindTexture(ShoreUnit, shoreTexture);
  painter.store.BindPattern();
  painter.store.Bind(surface);
  for (int kind = 0; kind < Kinds; ++kind) {
    if (surface->parts[kind].indexCount == 0) continue;
    constexpr unsigned Features[Kinds] = {0, Programs::Coast, Programs::Coast | Programs::Foam};
    painter.programs.Use(Programs::File::sea, Features[kind],
                         {WithAlpha(sea.shallowColor(), level), sea.deepColor(), sea.foamColor(),
                          Vec4(shore.origin, 1.0f / glm::max(shore.size(), 1.0f)),
                          Vec4(ShoreMap::Reach, ShoreMap::ClearReach, 0, 0)});
    // Only the see-through shallows need what is under them, and foam lies only among them.
    SetCapability(GL_BLEND, kind == Kinds - 1);
    painter.store.DrawPart(surface->parts[kind]);
  }
  painter.ResetState();
}

}  // namespace pt
