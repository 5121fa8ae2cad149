#pragma once

#include <optional>

#include "platform/base/Record.h"

namespace pt {

// Reads the data assets under assets/catalogue. An asset is a folder of JSON objects, which are merged in
// name order: lists of the same field are joined, and any other field takes its last value.
class CatalogueFiles {
 public:
  // Nothing when the asset does not exist.
  static std::optional<Json> Load(std::string_view asset);

  // Fills a record from its asset, and answers whether that exists. Errors name the asset.
  template <class T>
  static bool Read(std::string_view asset, T& record) {
    const std::optional<Json> json = Load(asset);
    if (!json) return false;
    try {
      ReadJson(*json, record);
    } catch (const JsonError& error) {
      detail::RethrowInside(asset, error);
    }
    return true;
  }

  // For tests and the playtest driver; both last through restarts of the game. An overlay's fields replace
  // those of the files, except that its rows are merged into the rows with the same key. A substitute is used
  // in place of the files.
  static void SetOverlay(std::string_view asset, Json overlay);
  static void SetSubstitute(std::string_view asset, Json substitute);
  static void ClearOverrides();
};

}  // namespace pt
