// Every model that the recipes declare, ready to be built one by one on any thread.
#pragma once

#include "model/ModelBuilder.h"

namespace pt {

struct ModelSource {
  std::string path;
  std::shared_ptr<const Recipe> recipe;
  const Statement* statement = nullptr;
  std::shared_ptr<Scope> scope;
  /// Set for a `picture`, which makes this portrait and no model file.
  std::optional<PortraitRequest> picture;
  float detail = 1;
  float portraitDetail = 1;
  /// Patterns for the templates of other files that its portraits show.
  std::vector<std::string> uses;

  BuiltModel Build(bool forPortraits = false) const;
};

class ModelLibrary {
 public:
  /// Reads the recipes under `assets`/models and `assets`/clips.
  explicit ModelLibrary(const std::filesystem::path& assets);

  const ModelSource* Find(const std::string& path) const;
  /// The models whose paths match, in the order they were declared. `*` stands for any run of characters.
  std::vector<const ModelSource*> Match(std::string_view pattern) const;

  std::vector<ModelSource> sources;
  std::vector<std::string> faults;
};

/// Adds to a model, for drawing it, those of `sources` that its nodes name as their templates.
void AddTemplates(Model& model, const std::vector<const ModelSource*>& sources);

bool MatchesPattern(std::string_view pattern, std::string_view text);

}  // namespace pt
