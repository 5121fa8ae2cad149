/*
 * Loads particle effects by name from JSON files and keeps each one, so that later callers share
 * the same object.
 */
#include "platform/render/ParticleEffect.h"

#include <map>

#include "platform/base/Assets.h"
#include "platform/base/ProcessState.h"
#include "platform/base/Record.h"

namespace pt {
namespace {

ProcessState<std::map<std::string, std::shared_ptr<const ParticleEffect>>> effectFiles;

}  // namespace

void ParticleEffect::Range::ReadFrom(const Json& json) {
  // A plain 3 gives 3 to 3, and [1, 2] gives 1 to 2.
  least = (json.isArray() ? json.items().at(0) : json).AsFloat();
  most = json.isArray() ? json.items().back().AsFloat() : least;
}

std::shared_ptr<const ParticleEffect> ParticleEffect::Load(std::string_view name) {
  const std::string file = "effects/" + std::string(name) + ".json";
  // A missing file leaves a null entry, so a later call looks for the file again.
  auto& effect = (*effectFiles)[file];
  if (!effect && Assets::Exists(file))
    effect = FromJson<std::shared_ptr<ParticleEffect>>(Json::Load(Assets::Path(file)));
  return effect;
}

}  // namespace pt
