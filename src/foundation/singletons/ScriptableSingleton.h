#pragma once

#include <memory>
#include <string_view>

#include "platform/base/ProcessState.h"

namespace pt {

void LogMissingDataAsset(std::string_view fileName);

// A data asset that is loaded on first use and shared for the rest of the process. T supplies its `FileName`
// and `bool Load()`, which answers whether the asset exists.
template <class T>
class ScriptableSingleton {
 public:
  ScriptableSingleton& operator=(const ScriptableSingleton&) = delete;

  static T& Instance() {
    static ProcessState<std::unique_ptr<T>> slot;
    std::unique_ptr<T>& cachedInstance = *slot;
    if (cachedInstance) return *cachedInstance;

    auto asset = std::make_unique<T>();
    if (!asset->Load()) {
      LogMissingDataAsset(T::FileName);
      asset->OnCreate();
    }
    cachedInstance = std::move(asset);
    return *cachedInstance;
  }

  // Runs only on the default instance that stands in for a missing asset.
  void OnCreate() {}

 private:
  // Only the asset itself derives from its own base.
  ScriptableSingleton() = default;
  ScriptableSingleton(const ScriptableSingleton&) = delete;
  friend T;
};

}  // namespace pt
