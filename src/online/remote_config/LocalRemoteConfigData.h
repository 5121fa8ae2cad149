#pragma once

// A second list of the remote keys with their defaults written as text, for authoring. The game builds its
// map at start-up, but reads its values from the remote configuration only.

#include <string>
#include <vector>

#include "foundation/singletons/ScriptableSingleton.h"
#include "platform/base/OrderedMap.h"

namespace pt {

enum class RemoteConfigType { type_long, type_bool, type_string, type_double };

struct LocalRemoteConfigInfo {
  std::string key;
  std::string value;
  RemoteConfigType type = RemoteConfigType::type_bool;
};

class LocalRemoteConfigData : public ScriptableSingleton<LocalRemoteConfigData> {
 public:
  static constexpr std::string_view FileName = "LocalRemoteConfigData";

  std::vector<LocalRemoteConfigInfo> localRemoteConfigInfos;
  OrderedMap<std::string, LocalRemoteConfigInfo> localRemoteConfigDic;

  bool Load();
  void ConvertToDic();
  void InitConfig();
  void ClearConfig() { localRemoteConfigInfos.clear(); }
};

}  // namespace pt
